#include "host/backend/sdl/x11_display_probe.h"

#ifdef ZOVA_SDL_WITH_X11

#include <X11/Xlib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace host {
namespace {

// Shared by the caller and the probing thread, which may outlive the call.
struct ProbeResult {
    std::mutex Lock;
    std::condition_variable Done;
    std::optional<bool> Answered;
};

void Probe(const std::shared_ptr<ProbeResult>& result) {
    Display* display = XOpenDisplay(nullptr);
    if (display != nullptr) XCloseDisplay(display);
    const std::lock_guard<std::mutex> hold(result->Lock);
    result->Answered = display != nullptr;
    result->Done.notify_all();
}

}  // namespace

DisplayAnswer ProbeX11Display(std::chrono::milliseconds timeLimit) {
    auto result = std::make_shared<ProbeResult>();
    try {
        std::thread([result] { Probe(result); }).detach();
    } catch (const std::system_error&) {
        return DisplayAnswer::Answered;  // no thread to wait with: SDL connects as it would
    }
    std::unique_lock<std::mutex> hold(result->Lock);
    if (!result->Done.wait_for(hold, timeLimit, [&] { return result->Answered.has_value(); })) {
        return DisplayAnswer::Silent;
    }
    return *result->Answered ? DisplayAnswer::Answered : DisplayAnswer::Refused;
}

}  // namespace host

#else  // without Xlib SDL connects by itself

namespace host {

DisplayAnswer ProbeX11Display(std::chrono::milliseconds) {
    return DisplayAnswer::Answered;
}

}  // namespace host

#endif
