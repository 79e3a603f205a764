// Writes pictures of VIRErEzid's two forms, built exactly as the program builds them, without
// a display.
//
//   screenshot [--style FILE] [--scale FACTOR] OUTDIR
//
// Writes OUTDIR/main_form.png and OUTDIR/form2.png. With --style, the style file is loaded
// into the main form's style and applied first (what its "Load Style" button does), and the
// pictures are named after the file: main_form_NAME.png and form2_NAME.png for NAME.tzs. With
// --scale, the forms are drawn for a screen of FACTOR (1 to 4) pixels per pixel, as the program
// draws them there. Exits with 1 when the style file cannot be read or a picture cannot be
// written, with 2 on a wrong command line or a factor outside 1 to 4.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "demo/demo_forms.h"
#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/command_line.h"
#include "pack/style/style_file.h"
#include "zova_version.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
// Long enough for every fade the first paint starts to finish.
constexpr std::uint64_t kSettleMs = 2000;

const host::ProgramUsage kUsage = {
    "screenshot",
    "[--style FILE] [--scale FACTOR] OUTDIR",
    "Writes OUTDIR/main_form.png and OUTDIR/form2.png, pictures of VIRErEzid's two forms drawn\n"
    "without a display. With --style FILE the main form's style is loaded from FILE and applied\n"
    "first, and the pictures are named main_form_NAME.png and form2_NAME.png for NAME.tzs.\n"
    "With --scale FACTOR (1 to 4, such as 1.5) the forms are drawn for a screen of FACTOR\n"
    "pixels per pixel.\n",
    ZOVA_PACKAGE_NAME,
    ZOVA_VERSION_STRING,
};
const host::CommandLineRules kRules = {{{"--style", true}, {"--scale", true}}, 1, 1};

struct Arguments {
    std::optional<std::string> StyleFile;
    double Scale = 1.0;
    std::string OutputFolder;
};

// The factor of --scale, or nothing for a value that is not a number from 1 to 4.
std::optional<double> ReadScale(const std::string& text) {
    char* end = nullptr;
    const double factor = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(factor) || factor < 1.0 || factor > 4.0) {
        return std::nullopt;
    }
    return factor;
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
    backend.SetScale(arguments.Scale);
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
    const std::variant<host::CommandLine, int> line =
        host::ReadCommandLine(argc, argv, kUsage, kRules);
    if (const int* status = std::get_if<int>(&line)) return *status;
    const host::CommandLine& given = std::get<host::CommandLine>(line);
    std::optional<double> scale = 1.0;
    if (const std::optional<std::string> text = given.Value("--scale")) scale = ReadScale(*text);
    if (!scale) {
        std::fprintf(stderr, "screenshot: --scale takes a factor from 1 to 4\n");
        return 2;
    }
    return TakeScreenshots({given.Value("--style"), *scale, given.Operands()[0]});
}
