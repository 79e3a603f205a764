// A program that follows its style file: save the file in any editor (or with tzstyle set) and
// the window restyles itself at once, redrawing only the controls that change. The window's
// title says what the style check finds.
//
//   follow_style [FILE.tzs]      (default: look.tzs; the default style is written first when
//                                 the file does not exist)

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/input/progress.h"
#include "pack/style/style.h"
#include "pack/style/style_check.h"
#include "pack/style/style_file.h"
#include "pack/style/style_follow.h"

namespace {

void RegisterControls(host::Form& form, TzStyle& style) {
    host::Control& button = NewTzButton(form, "Button");
    button.SetBounds({16, 16, 116, 42});
    host::Control& check = NewTzCheckBox(form, "Check box");
    check.SetBounds({16, 56, 160, 73});
    host::Control& bar = NewTzProgressBar(form);
    bar.SetBounds({16, 90, 244, 106});
    SetPosition(bar, 60);
    for (host::Control* control : {&button, &check, &bar}) RegisterControl(style, *control);
}

std::string Title(const TzStyle& style) {
    const std::size_t findings = zova::CheckStyle(style).size();
    if (findings == 0) return "Follow style: the check finds nothing";
    return "Follow style: " + std::to_string(findings) +
           (findings == 1 ? " finding" : " findings") + " (tzstyle check)";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "look.tzs";
    // The display first: a program that cannot show anything leaves no file behind either.
    std::string error;
    std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "follow_style: %s\n", error.c_str());
        return 1;
    }
    if (!std::filesystem::exists(path) && !SaveLoadStyle(*NewTzStyle(), path, true)) {
        std::fprintf(stderr, "follow_style: cannot write %s\n", path.c_str());
        return 1;
    }
    host::Application app(*backend, "Follow style");
    host::Form& form = app.NewForm("Follow style");
    form.SetClientSize(260, 122);
    // The form owns the style, and the style what follows its file: both end with the form.
    TzStyle& style = form.Own(NewTzStyle());
    RegisterControls(form, style);
    // Loads and applies the file now, then again at every save; the callback runs after each.
    const auto retitle = [&form, &style] { form.SetCaption(Title(style)); };
    // What keeps the file from being followed, or a save from loading, is said as it comes.
    const auto tell = [](const std::string& problem) {
        if (!problem.empty()) std::fprintf(stderr, "follow_style: %s\n", problem.c_str());
    };
    if (!zova::FollowStyleFile(style, path, retitle, tell)) {
        std::fprintf(stderr, "follow_style: cannot follow %s\n", path.c_str());
        return 1;
    }
    app.Run();
    return 0;
}
