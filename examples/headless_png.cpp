// Draws a form on the headless backend and saves it as a PNG: no display, a clock that only the
// program moves, and input the program injects. This is how a program takes screenshots of its
// forms or checks their looks in its own tests.
//
//   headless_png [OUT.png]      (default: form.png)

#include <cstdio>
#include <string>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/input/groups.h"
#include "pack/input/progress.h"
#include "pack/render/gradient.h"

namespace {

// A card of settings: a panel with its caption on the frame, holding a checked check box, a
// progress bar and a button. The form is 320 x 160; the card fills it but for an 8-pixel margin.
void BuildCard(host::Form& form) {
    host::Control& card = NewTzPanel(form);
    card.SetBounds({8, 8, 312, 152});
    card.SetCaption("Download");
    zova::SetCaptionPlacement(card, 0);  // on the frame, like a group box
    zova::SetShowCaption(card, true);    // and the frame cut beneath it

    host::Control& check = NewTzCheckBox(card, "Verify when done");
    check.SetBounds({16, 28, 200, 50});
    check.SetTransparent(true);  // painted over the panel's gradient, not its own colour
    SetChecked(check, true);

    host::Control& bar = NewTzProgressBar(card);
    bar.SetBounds({16, 60, 288, 80});
    zova::SetGradientKind(bar, gkVerticalMirror);
    SetPosition(bar, 60);  // of the default range 0..100: 60 %

    host::Control& button = NewTzButton(card, "Pause");
    button.SetBounds({16, 96, 116, 124});
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "form.png";

    host::HeadlessBackend backend;
    host::Application app(backend, "headless_png");
    host::Form& form = app.NewForm("headless_png");
    form.SetClientSize(320, 160);
    BuildCard(form);
    form.Show();

    // The pointer goes over the button (form coordinates: card origin + button centre); the
    // button fades to its hot look on timer 1. RunFor moves the virtual clock through every
    // tick, so the fade has finished after it, at once and the same on every run.
    backend.MovePointer(form.Window(), 8 + 66, 8 + 110);
    host::RunFor(app, backend, 1000);

    // What the backend was last given to show: the whole form, every paint finished.
    if (!backend.SavePng(form.Window(), path)) {
        std::fprintf(stderr, "headless_png: cannot write %s\n", path.c_str());
        return 1;
    }
    const host::Bitmap& screen = backend.Window(form.Window())->Screen;
    std::printf("%s: %d x %d\n", path.c_str(), screen.Width(), screen.Height());
    return 0;
}
