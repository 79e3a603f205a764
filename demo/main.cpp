// VIRErEzid: shows the controls of the pack on a main form and a second form, and restyles ten
// of them from a style file. Takes no arguments beyond --help and --version and reads no
// settings; ends with status 0 when its main form is closed or the session ends, with 1 when
// there is no display and with 2 on any other argument.

#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include "demo/demo_forms.h"
#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"
#include "host/ui/command_line.h"
#include "zova_version.h"

namespace {

const host::ProgramUsage kUsage = {
    "VIRErEzid",
    "",
    "Shows the controls of ZOVAzOdazuruv on two forms; \"Load Style\" restyles ten of them from\n"
    "a style file (.tzs). Needs a display (X11 or Wayland).\n",
    ZOVA_PACKAGE_NAME,
    ZOVA_VERSION_STRING,
};

}  // namespace

int main(int argc, char** argv) {
    const auto line = host::ReadCommandLine(argc, argv, kUsage, host::CommandLineRules{});
    if (const int* status = std::get_if<int>(&line)) return *status;
    std::string error;
    const std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "VIRErEzid: %s\n", error.c_str());
        return 1;
    }
    // Declared after the backend, so it goes first: it destroys both forms and every control.
    host::Application app(*backend, "VIRErEzid");
    demo::NewDemoForms(app);
    app.Run();
    return 0;
}
