/*
 * Sends a window one _NET_WM_PING on a display connection of its own and waits for the answer at
 * the root window. PingWindow selects root events before it sends, so the answer cannot slip by,
 * then alternates between emptying Xlib's queue and sleeping until a fixed deadline. IsAnswer
 * picks the answer out of the other root events.
 */
#include "tests/smoke/window_ping.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace smoke {
namespace {

bool IsAnswer(const XEvent& event, Atom protocols, Atom ping, long stamp) {
    return event.type == ClientMessage && event.xclient.message_type == protocols &&
           event.xclient.format == 32 && static_cast<Atom>(event.xclient.data.l[0]) == ping &&
           event.xclient.data.l[1] == stamp;
}

}  // namespace

std::optional<bool> PingWindow(std::uint64_t window, int timeoutMs, std::string* error) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        *error = "cannot open the X display";
        return std::nullopt;
    }
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, for whoever listens there; the stamp tells ours from
    // the window manager's own pings.
    XSelectInput(display, root, SubstructureNotifyMask);
    // The low 24 bits of the process id under a fixed top byte: process 4660 (0x1234) gives
    // 0x5A001234. Bit 31 stays clear, so sign extension to a 64-bit long leaves it equal.
    const long stamp = 0x5A000000L | (getpid() & 0xFFFFFF);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool answered = false;
    while (!answered) {
        // Xlib may already hold events it has read, which poll cannot see on the socket, so the
        // queue is emptied before each sleep.
        while (!answered && XPending(display) > 0) {
            XNextEvent(display, &event);
            answered = IsAnswer(event, protocols, ping, stamp);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (answered || left.count() <= 0) break;
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left.count()));
    }
    XCloseDisplay(display);
    return answered;
}

}  // namespace smoke
