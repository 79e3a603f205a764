// Writes pictures of VIRErEzid's two forms, built exactly as the program builds them, without
// a display.
//
//   screenshot [--style FILE] OUTDIR
//
// Writes OUTDIR/main_form.png and OUTDIR/form2.png. With --style, the style file is loaded
// into the main form's style and applied first (what its "Load Style" button does), and the
// pictures are named after the file: main_form_NAME.png and form2_NAME.png for NAME.tzs.
// Exits with 1 when the style file cannot be read or a picture cannot be written, with 2 on
// a wrong command line.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "demo/demo_forms.h"
#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "pack/style/style_file.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
// Long enough for every fade the first paint starts to finish.
constexpr std::uint64_t kSettleMs = 2000;

struct Arguments {
    std::optional<std::string> StyleFile;
    std::string OutputFolder;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    int next = 1;
    if (argc == 4 && std::string_view(argv[1]) == "--style") {
        arguments.StyleFile = argv[2];
        next = 3;
    }
    // An option where the folder should be is a mistyped command line, not a folder name.
    if (next != argc - 1 || std::string_view(argv[next]).starts_with("--")) return std::nullopt;
    arguments.OutputFolder = argv[next];
    return arguments;
}

// "" without a style, "_blue" for blue.tzs.
std::string NameSuffix(const Arguments& arguments) {
    std::string suffix;
    if (arguments.StyleFile) {
        suffix = "_";
        suffix += std::filesystem::path(*arguments.StyleFile).stem().string();
    }
    return suffix;
}

bool Save(host::HeadlessBackend& backend, host::Form& form, const std::string& path) {
    if (backend.SavePng(form.Window(), path)) return true;
    std::fprintf(stderr, "screenshot: cannot write %s\n", path.c_str());
    return false;
}

int TakeScreenshots(const Arguments& arguments) {
    host::HeadlessBackend backend;
    host::Application app(backend, "VIRErEzid");
    const demo::DemoForms forms = demo::NewDemoForms(app);
    if (arguments.StyleFile) {
        if (!SaveLoadStyle(*forms.Main.Style, *arguments.StyleFile, false)) {
            std::fprintf(stderr, "screenshot: cannot read %s\n", arguments.StyleFile->c_str());
            return kExitFailure;
        }
        ApplyStyle(*forms.Main.Style);
    }
    forms.Main.Form->Show();
    forms.Second.Form->Show();
    host::RunFor(app, backend, kSettleMs);

    std::error_code error;
    std::filesystem::create_directories(arguments.OutputFolder, error);
    const std::string stem = arguments.OutputFolder + "/";
    const std::string suffix = NameSuffix(arguments);
    const bool saved = Save(backend, *forms.Main.Form, stem + "main_form" + suffix + ".png") &&
                       Save(backend, *forms.Second.Form, stem + "form2" + suffix + ".png");
    return saved ? kExitOk : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::fprintf(stderr, "usage: screenshot [--style FILE] OUTDIR\n");
        return kExitUsage;
    }
    return TakeScreenshots(*arguments);
}
