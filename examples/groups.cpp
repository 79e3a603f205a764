// A toggle group of buttons, a toggle button that can be released, and a group of radio
// buttons, with click handlers that show the choice in the window's title.
//
// A button with a group index above 0 is a toggle button: a click puts it down, and it stays
// down until another button of its group (under the same parent) goes down. Radio buttons
// under one parent exclude each other. Click handlers run after the click has changed the
// state, so they read the new one.
//
//   groups

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/input/groups.h"

namespace {

struct Choices {
    host::Form* Form = nullptr;
    std::array<host::Control*, 3> Alignment{};  // toggle group 1
    host::Control* Wrap = nullptr;              // toggle group 2, alone: may be released
    std::array<host::Control*, 3> Size{};       // radio buttons
};

void ShowChoices(const Choices& c) {
    std::string title;
    for (host::Control* button : c.Alignment) {
        if (zova::GetDown(*button)) title += button->Caption();
    }
    for (host::Control* radio : c.Size) {
        if (radio->Checked()) title += ", " + radio->Caption();
    }
    title += zova::GetDown(*c.Wrap) ? ", wrapped" : "";
    c.Form->SetCaption(title);  // a form's caption is its window title
}

void BuildAlignment(host::Form& form, Choices& c) {
    const char* captions[] = {"Left", "Centre", "Right"};
    for (int i = 0; i < 3; ++i) {
        host::Control& button = NewTzButton(form, captions[i]);
        button.SetBounds({16 + i * 80, 16, 90 + i * 80, 42});
        SetGroupIndex(button, 1);
        c.Alignment[i] = &button;
    }
    SetDown(*c.Alignment[0], true);  // a program may put a toggle button down itself

    host::Control& wrap = NewTzButton(form, "Wrap");
    wrap.SetBounds({272, 16, 346, 42});
    SetGroupIndex(wrap, 2);
    // The only button of its group could never come up again; AllowAllUp lets a click release
    // it. No setter changes it, so the record itself is written.
    zova::GetControlData(wrap)->AllowAllUp = 1;
    c.Wrap = &wrap;
}

void BuildSize(host::Form& form, Choices& c) {
    const char* captions[] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i) {
        host::Control& radio = NewTzRadioButton(form, captions[i]);
        radio.SetBounds({16 + i * 100, 60, 106 + i * 100, 82});
        c.Size[i] = &radio;
    }
    SetChecked(*c.Size[1], true);
}

}  // namespace

int main() {
    std::string error;
    std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "groups: %s\n", error.c_str());
        return 1;
    }
    host::Application app(*backend, "Groups");
    host::Form& form = app.NewForm("Groups");
    form.SetClientSize(362, 100);

    Choices choices;
    choices.Form = &form;
    BuildAlignment(form, choices);
    BuildSize(form, choices);
    // One handler for all seven controls. The form, and with it every control, outlives the
    // loop, so the handler may hold the record of choices by reference.
    for (host::Control* control : form.Children()) {
        control->OnClick = [&choices](host::Control&) { ShowChoices(choices); };
    }
    ShowChoices(choices);

    app.Run();
    return 0;
}
