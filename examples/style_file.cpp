// A style built in code, saved to a style file (.tzs), read back and applied to the controls
// registered with it. A style restyles many controls at once: colours, the four caption and
// focus flags, the mark colour, the fade speed, the panel colours and the font.
//
//   style_file [FILE.tzs]      (default: warm.tzs; written first, then read by "Load style")

#include <cstdio>
#include <memory>
#include <string>

#include "host/backend/sdl/sdl_backend.h"
#include "host/gfx/color.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/input/groups.h"
#include "pack/input/progress.h"
#include "pack/style/style.h"
#include "pack/style/style_file.h"

namespace {

// A style needs no window: it is a plain object until it is applied.
std::unique_ptr<TzStyle> WarmStyle() {
    std::unique_ptr<TzStyle> style = NewTzStyle();
    TzColorScheme& scheme = *style->ControlScheme;
    zova::SetNormalStartColor(scheme, host::MakeRgb(255, 250, 235));
    zova::SetNormalEndColor(scheme, host::MakeRgb(240, 200, 140));
    zova::SetHotStartColor(scheme, host::MakeRgb(255, 245, 220));
    zova::SetHotEndColor(scheme, host::MakeRgb(250, 170, 80));
    zova::SetDownStartColor(scheme, host::MakeRgb(230, 150, 70));
    zova::SetDownEndColor(scheme, host::MakeRgb(250, 215, 170));
    zova::SetBorderColor(scheme, host::MakeRgb(150, 90, 40));
    style->HotTrack = 1;  // captions turn HotTextColor under the pointer
    zova::SetHotTextColor(scheme, host::MakeRgb(160, 40, 0));
    style->MarkColor = host::MakeRgb(200, 80, 0);
    style->AnimSpeed = 3;  // the fastest fade: a tick every 8 ms
    style->Font.Face = "DejaVu Serif";
    style->Font.Height = -13;  // negative: the character height in pixels
    return style;
}

// Returns the button that loads the style.
host::Control& BuildControls(host::Form& form, TzStyle& style) {
    host::Control& load = NewTzButton(form, "Load style");
    load.SetBounds({16, 16, 116, 42});
    host::Control& check = NewTzCheckBox(form, "Check box");
    check.SetBounds({16, 56, 160, 78});
    SetChecked(check, true);
    host::Control& bar = NewTzProgressBar(form);
    bar.SetBounds({16, 90, 244, 110});
    SetPosition(bar, 40);
    // A style holds its controls by handle; one destroyed later is skipped when applied.
    for (host::Control* control : {&load, &check, &bar}) RegisterControl(style, *control);
    return load;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "warm.tzs";
    // The display first: a program that cannot show anything leaves no file behind either.
    std::string error;
    std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "style_file: %s\n", error.c_str());
        return 1;
    }
    // The file is replaced whole or not at all: a failed save leaves an old file as it was.
    if (!SaveLoadStyle(*WarmStyle(), path, true)) {
        std::fprintf(stderr, "style_file: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("style_file: wrote %s\n", path.c_str());

    host::Application app(*backend, "Style file");
    host::Form& form = app.NewForm("Style file");
    form.SetClientSize(260, 126);
    // The form releases what it owns together with its controls.
    TzStyle& style = form.Own(NewTzStyle());
    host::Control& load = BuildControls(form, style);

    load.OnClick = [&style, path](host::Control&) {
        // Loading changes only the style; applying it restyles and repaints the registered
        // controls.
        if (!SaveLoadStyle(style, path, false)) return;
        ApplyStyle(style);
    };
    app.Run();
    return 0;
}
