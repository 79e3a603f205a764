// Closes message boxes while SDL's wake-up messages to them are still on their way, on a real
// X server: dialog_race_app BOXES.
//
// When the loop waits and an X event comes in, SDL wakes the loop by sending a message to its
// newest window (a dialog) over a second connection, and a moment later the program may destroy
// that window over the main one. The server may take the two out of order; then the message
// names a window that is gone and the server answers BadWindow. This program forces that order
// every time: it takes SDL's calls that send those messages (XSendEvent, which SDL calls through
// the dynamic linker, so a definition here comes first) and holds the messages back until the
// box and its window are gone, then sends them and waits for the server's answers. Each box is
// closed as a window manager would close it, by a close request from another X client.
//
// Exits 0 after BOXES boxes when at least half of them drew a late wake-up and the program lived
// through all of those; 1 otherwise (Xlib's own error handler would have ended it with 1 at the
// first one). At the end it sends two messages to a window that never existed, which the
// program must report once and live through; and last, a wake-up to the last box's window that
// the server answers only while SDL stops, which must not end the program either.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/backend/sdl/sdl_backend.h"
#include "host/ui/application.h"
#include "host/ui/dialogs.h"
#include "host/ui/form.h"
#include "host/ui/window_api.h"
#include "tests/smoke/close_request.h"

// Last: Xlib's macros (None, Status, ...) would clash with the host's names.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

using SendEventFunction = Status (*)(Display*, Window, Bool, long, XEvent*);

struct HeldMessage {
    Display* Connection;
    Window Target;
    long Mask;
    XEvent Event;
};

struct WakeUps {
    std::mutex Lock;
    Atom Type = None;  // SDL's wake-up message type, interned before SDL starts
    std::vector<HeldMessage> Held;
    Display* Connection = nullptr;  // the one SDL sends them over
};

WakeUps& TheWakeUps() {
    static WakeUps wakeUps;
    return wakeUps;
}

SendEventFunction RealSendEvent() {
    static const auto real = reinterpret_cast<SendEventFunction>(dlsym(RTLD_NEXT, "XSendEvent"));
    return real;
}

// Sends the held messages and waits until the server has answered each, so that any error they
// draw reaches the error handler now. The count of messages sent.
std::size_t SendHeldWakeUps() {
    WakeUps& wakeUps = TheWakeUps();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> hold(wakeUps.Lock);
        held.swap(wakeUps.Held);
    }
    std::set<Display*> connections;
    for (HeldMessage& message : held) {
        RealSendEvent()(message.Connection, message.Target, False, message.Mask, &message.Event);
        connections.insert(message.Connection);
    }
    for (Display* connection : connections) XSync(connection, False);
    return held.size();
}

std::optional<std::uint64_t> XWindowOf(host::WindowId window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* sdlWindow = SDL_GetWindowFromID(window);
    if (sdlWindow == nullptr || SDL_GetWindowWMInfo(sdlWindow, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info.info.x11.window;
}

// Asks the newest dialog to close, once it is shown, the way a window manager would: from
// another connection, a moment later, so that the request comes in while the loop waits.
class DialogCloser {
  public:
    DialogCloser(host::Application& app, host::Form& main) : app_(app), main_(main) {
        host::Control& ticker = host::NewControl(main, "TICKER", host::WS_CHILD);
        ticker.AddHandler([this](host::Control&, host::Message& message, host::LResult&) {
            if (message.Msg == host::WM_TIMER) Tick();
            return message.Msg == host::WM_TIMER;
        });
        host::SetTimer(ticker.GetHandle(), 1, kTickMs);
    }
    ~DialogCloser() { Join(); }

    // Waits for the request of the last dialog to be sent.
    void Join() {
        if (sender_.joinable()) sender_.join();
    }
    // The X window of the last dialog asked to close; 0 before the first.
    std::uint64_t LastWindow() const { return lastWindow_; }

  private:
    static constexpr std::uint32_t kTickMs = 20;
    static constexpr auto kDelay = std::chrono::milliseconds(3);

    void Tick() {
        host::Form* top = app_.Forms().back();
        if (top == &main_ || !top->Visible() || top->GetHandle() == asked_) return;
        const std::optional<std::uint64_t> window = XWindowOf(top->Window());
        if (!window) Fail("the box has no X window");
        asked_ = top->GetHandle();
        lastWindow_ = *window;
        Join();
        sender_ = std::thread([xwindow = *window] {
            std::this_thread::sleep_for(kDelay);
            std::string error;
            if (!smoke::SendCloseRequest(xwindow, &error)) Fail(error);
        });
    }

    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "dialog_race_app: cannot ask the box to close: %s\n", why.c_str());
        std::_Exit(1);
    }

    host::Application& app_;
    host::Form& main_;
    host::Handle asked_ = 0;
    std::uint64_t lastWindow_ = 0;
    std::thread sender_;
};

// The connection stays open: an X server without clients starts afresh, and its atoms with it.
bool InternWakeUpType() {
    static Display* const display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    TheWakeUps().Type = XInternAtom(display, "_SDL_WAKEUP", False);
    return true;
}

}  // namespace

// SDL's wake-up messages are held back; everything else goes to the server as usual.
extern "C" Status XSendEvent(Display* display, Window window, Bool propagate, long mask,
                             XEvent* event) {
    WakeUps& wakeUps = TheWakeUps();
    if (event->type == ClientMessage && event->xclient.message_type == wakeUps.Type) {
        const std::lock_guard<std::mutex> hold(wakeUps.Lock);
        wakeUps.Held.push_back(HeldMessage{display, window, mask, *event});
        wakeUps.Connection = display;
        return 1;
    }
    return RealSendEvent()(display, window, propagate, mask, event);
}

// Two wake-ups for a window that never was, over SDL's connection: an error that is no late
// message's, so it is reported, once, and the program goes on.
void SendToNoWindowTwice() {
    constexpr Window kNeverAWindow = 0x1FFFFF;  // in the server's own range, never made
    WakeUps& wakeUps = TheWakeUps();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = wakeUps.Type;
    event.xclient.format = 8;
    for (int i = 0; i < 2; ++i) {
        RealSendEvent()(wakeUps.Connection, kNeverAWindow, False, NoEventMask, &event);
    }
    XSync(wakeUps.Connection, False);
}

// A wake-up to a window already gone, sent without waiting for the answer: Xlib reads the
// server's BadWindow only when SDL closes its connection, after it put back the error handlers
// it found when it started.
void SendWakeUpAnsweredWhileSdlStops(std::uint64_t goneWindow) {
    WakeUps& wakeUps = TheWakeUps();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = wakeUps.Type;
    event.xclient.format = 8;
    RealSendEvent()(wakeUps.Connection, goneWindow, False, NoEventMask, &event);
    XFlush(wakeUps.Connection);
}

int main(int argc, char** argv) {
    const int boxes = argc > 1 ? std::atoi(argv[1]) : 100;
    if (!InternWakeUpType()) {
        std::fprintf(stderr, "dialog_race_app: cannot open the X display\n");
        return 1;
    }
    std::string error;
    std::unique_ptr<host::SdlBackend> backend = host::SdlBackend::Create(&error);
    if (!backend) {
        std::fprintf(stderr, "dialog_race_app: %s\n", error.c_str());
        return 1;
    }
    host::Application app(*backend, "Zova race");
    host::Form& main = app.NewForm("Zova race");
    main.SetClientSize(320, 200);
    main.Show();
    DialogCloser closer(app, main);
    int late = 0;
    int boxesWithout = 0;
    for (int box = 0; box < boxes; ++box) {
        app.GetDialogs().ShowMessage(&main, "box " + std::to_string(box));
        closer.Join();
        const std::size_t sent = SendHeldWakeUps();
        late += static_cast<int>(sent);
        if (sent == 0) ++boxesWithout;
    }
    if (late > 0) SendToNoWindowTwice();
    std::printf("%d boxes closed, %d late wake-ups sent, %d boxes without one\n", boxes, late,
                boxesWithout);
    if (late > 0) SendWakeUpAnsweredWhileSdlStops(closer.LastWindow());
    // A close request that comes in while the loop is busy rather than waiting draws no
    // wake-up; a few boxes in a hundred go that way.
    return boxesWithout * 2 <= boxes ? 0 : 1;
}
