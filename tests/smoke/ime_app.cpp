// The program the input method test drives on a real X server: one form titled "Zova IME"
// holding one edit box, which has the focus. Each time an input method's composition changes it
// prints "composing TEXT" (TEXT empty when the composition ends), and each time the box's text
// changes "text TEXT", a line each, to standard output. With no display it prints why and exits
// with 1.
#include <cstdio>
#include <string>

#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "host/ui/text_input.h"
#include "host/ui/window_api.h"
#include "host/widgets/edit_box.h"

namespace {

void Say(const char* what, std::string_view text) {
    std::printf("%s %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::fflush(stdout);
}

}  // namespace

int main() {
    std::string error;
    std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "ime_app: %s\n", error.c_str());
        return 1;
    }
    host::Application app(*backend, "Zova IME");
    host::Form& form = app.NewForm("Zova IME");
    form.SetScreenPosition(100, 80);
    form.SetClientSize(320, 60);
    host::EditBox& box = host::NewEditBox(form);
    box.SetBounds(host::Rect{10, 10, 310, 32});
    box.OnChange = [](host::EditBox& edited) { Say("text", edited.Caption()); };
    box.AddHandler([](host::Control&, host::Message& message, host::LResult&) {
        if (message.Msg == host::WM_IME_COMPOSITION) Say("composing", host::CompositionText());
        return false;  // the box shows it as ever
    });
    form.Show();
    box.SetFocus();
    app.Run();
    return 0;
}
