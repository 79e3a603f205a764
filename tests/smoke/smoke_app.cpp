// The program the smoke test drives on a real X server: one form titled "Zova smoke" with one
// box. A click on the box turns it from red to blue and back; every character typed lengthens a
// black bar along its bottom by 10 pixels. With no display it prints why and exits with 1.
//
// smoke_app --box-when PATH also looks for the file PATH every 100 ms; when it appears, the
// program deletes it and opens a message box "Zova box" over the form (titled "Zova smoke box"),
// whatever state the form's window is in.
//
// smoke_app --flood fills SDL's event queue before the loop starts and then hands the loop a task
// that turns the box blue, whose wake-up the full queue refuses.
#include <SDL2/SDL_events.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"
#include "host/ui/dialogs.h"
#include "host/ui/form.h"
#include "host/ui/paint.h"
#include "host/ui/window_api.h"

namespace {

constexpr host::Color kRed = 0x000000FF;
constexpr host::Color kBlue = 0x00FF0000;
constexpr host::Color kBlack = 0x00000000;
constexpr std::int32_t kBarStep = 10;
constexpr std::int32_t kBarHeight = 20;
constexpr std::uint32_t kBoxTimer = 1;
constexpr std::uint32_t kBoxPollMs = 100;

struct BoxState {
    bool Blue = false;
    std::int32_t Characters = 0;
};

void PaintBox(host::Control& box, const BoxState& state) {
    const std::uint32_t dc = host::BeginPaint(box);
    if (host::Canvas* canvas = host::CanvasFromDC(dc)) {
        const host::Rect client = box.ClientRect();
        canvas->FillRect(client, state.Blue ? kBlue : kRed);
        const std::int32_t bar = std::min(state.Characters * kBarStep, client.Width());
        canvas->FillRect(host::Rect{0, client.Bottom - kBarHeight, bar, client.Bottom}, kBlack);
    }
    host::EndPaint(box, dc);
}

host::Control& BuildBox(host::Form& form, BoxState& state) {
    host::Control& box =
        host::NewControl(form, "SmokeBox", host::WS_CHILD | host::WS_VISIBLE | host::WS_TABSTOP);
    box.SetBounds(host::Rect{20, 20, 300, 180});
    box.SetTakesChars(true);
    box.AddHandler([&state](host::Control& control, host::Message& message, host::LResult& result) {
        switch (message.Msg) {
            case host::WM_LBUTTONUP:  // the end of a click
                state.Blue = !state.Blue;
                control.Invalidate(false);
                result = 0;
                return true;
            case host::WM_CHAR:
                ++state.Characters;
                control.Invalidate(false);
                result = 0;
                return true;
            case host::WM_PAINT:
                PaintBox(control, state);
                result = 0;
                return true;
            default:
                return false;
        }
    });
    return box;
}

// Opens the message box once the file at path appears (see the top of the file).
void OpenBoxWhenFileAppears(host::Application& app, host::Form& form, const std::string& path) {
    host::SetTimer(form.GetHandle(), kBoxTimer, kBoxPollMs);
    form.AddHandler([&app, &form, path](host::Control&, host::Message& message, host::LResult&) {
        if (message.Msg != host::WM_TIMER || message.WParam != kBoxTimer) return false;
        if (unlink(path.c_str()) == 0) app.GetDialogs().ShowMessage(&form, "Zova box");
        return true;
    });
}

void FloodThenTurnBlue(host::Application& app, host::Control& box, BoxState& state) {
    SDL_Event filler{};
    filler.type = SDL_LASTEVENT - 1;  // a user event type nobody registered
    while (SDL_PushEvent(&filler) == 1) {
    }
    app.Mailbox()->Post([&box, &state] {
        state.Blue = true;
        box.Invalidate(false);
    });
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "smoke_app: %s\n", error.c_str());
        return 1;
    }
    host::Application app(*backend, "Zova smoke box");
    host::Form& form = app.NewForm("Zova smoke");
    form.SetScreenPosition(100, 80);
    form.SetClientSize(320, 200);
    BoxState state;
    host::Control& box = BuildBox(form, state);
    if (argc == 3 && std::strcmp(argv[1], "--box-when") == 0)
        OpenBoxWhenFileAppears(app, form, argv[2]);
    // Focus goes only to a control that can be seen, so the form is shown first.
    form.Show();
    box.SetFocus();
    if (argc == 2 && std::strcmp(argv[1], "--flood") == 0) FloodThenTurnBlue(app, box, state);
    app.Run();
    return 0;
}
