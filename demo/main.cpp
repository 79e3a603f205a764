// VIRErEzid: shows the controls of the pack on a main form and a second form, and restyles ten
// of them from a style file. Takes no arguments and reads no settings; ends with status 0 when
// its main form is closed or the session ends, and with 1 when there is no display.

#include <cstdio>
#include <memory>
#include <string>

#include "demo/demo_forms.h"
#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"

int main() {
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
