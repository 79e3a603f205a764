// The six kinds of control on one form in a real window: a panel of options (a check box and
// two radio buttons), a splitter that resizes it, and a panel with a button that moves a
// progress bar. Shows the creation functions, alignment, transparent controls on a panel, a
// click handler, and what a program does when there is no display to open a window on. With
// --png the same form is drawn on the headless backend instead, after three clicks of "Step",
// and its picture written to FILE (the one docs/getting-started.md shows).
//
//   six_controls [--png FILE]

#include <cstdio>
#include <memory>
#include <string>

#include "host/backend/headless/headless_backend.h"
#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/input/groups.h"
#include "pack/input/progress.h"

namespace {

// Check boxes and radio buttons fill their rectangle with their own colour unless they are
// transparent, and on a panel the panel's gradient should show around them.
host::Control& OnPanel(host::Control& control, host::Rect bounds) {
    control.SetBounds(bounds);
    control.SetTransparent(true);
    return control;
}

// Aligned to the form's left edge, so the splitter made right after it can resize it.
void BuildOptions(host::Form& form) {
    host::Control& panel = NewTzPanel(form);
    panel.SetAlign(host::Align::Left);
    panel.SetWidth(200);
    panel.SetCaption("Options");
    zova::SetCaptionPlacement(panel, 0);  // on the frame's top edge
    zova::SetShowCaption(panel, true);

    OnPanel(NewTzCheckBox(panel, "Show hidden files"), {16, 28, 184, 50});
    host::Control& list = OnPanel(NewTzRadioButton(panel, "List"), {16, 60, 184, 82});
    OnPanel(NewTzRadioButton(panel, "Icons"), {16, 86, 184, 108});
    SetChecked(list, true);  // radio buttons under one parent exclude each other
}

// Fills what the panel and the splitter leave of the form. Returns the "Step" button.
host::Control& BuildProgress(host::Form& form) {
    host::Control& panel = NewTzPanel(form);
    panel.SetAlign(host::Align::Client);
    panel.SetCaption("Progress");
    zova::SetCaptionPlacement(panel, 2);  // top centre, inside the frame

    host::Control& bar = NewTzProgressBar(panel);
    bar.SetBounds({16, 36, 176, 56});
    host::Control& step = NewTzButton(panel, "Step");
    step.SetBounds({16, 72, 96, 98});
    // The bar outlives every click of its sibling, so the handler may hold it by reference.
    // Positions beyond the bar's range (0..100 by default) are clamped.
    step.OnClick = [&bar](host::Control&) {
        SetPosition(bar, zova::GetPosition(bar) == 100 ? 0 : zova::GetPosition(bar) + 10);
    };
    return step;
}

// The whole form. Returns the "Step" button.
host::Control& BuildForm(host::Form& form) {
    form.SetClientSize(400, 130);
    form.SetChildSpacing(4);
    BuildOptions(form);
    // A splitter resizes the control made just before it and takes its alignment. It keeps
    // that control at least 120 pixels wide and leaves at least 150 for the rest.
    NewTzSplitter(form, 120, 150, 2);
    return BuildProgress(form);
}

// The form on the headless backend after "Step" was clicked three times, the pointer left on
// it, as a PNG file.
int DrawPicture(const std::string& path) {
    host::HeadlessBackend backend;
    host::Application app(backend, "Six controls");
    host::Form& form = app.NewForm("Six controls");
    host::Control& step = BuildForm(form);
    form.Show();
    app.ProcessPending();
    const host::Rect r = step.VisibleRectInForm();
    const std::int32_t x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    backend.MovePointer(form.Window(), x, y);
    for (int click = 0; click < 3; ++click) {
        backend.PressButton(form.Window(), x, y);
        backend.ReleaseButton(form.Window(), x, y);
        host::RunFor(app, backend, 1000);  // every fade ends
    }
    if (backend.SavePng(form.Window(), path)) return 0;
    std::fprintf(stderr, "six_controls: cannot write %s\n", path.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--png") return DrawPicture(argv[2]);
    std::string error;
    std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "six_controls: %s\n", error.c_str());
        return 1;
    }
    host::Application app(*backend, "Six controls");
    host::Form& form = app.NewForm("Six controls");
    BuildForm(form);
    app.Run();  // shows the main form; returns when it is closed
    return 0;
}
