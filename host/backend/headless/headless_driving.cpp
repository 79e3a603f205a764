#include "host/backend/headless/headless_backend.h"

namespace host {

void RunFor(Application& app, HeadlessBackend& backend, std::uint64_t ms) {
    const std::uint64_t end = backend.NowMs() + ms;
    app.ProcessPending();
    for (;;) {
        const std::optional<std::uint64_t> deadline = app.NextTimerDeadline();
        // A deadline not after now would mean a tick the loop could not queue; stop rather
        // than spin on it.
        if (!deadline || *deadline > end || *deadline <= backend.NowMs()) break;
        backend.SetTime(*deadline);
        app.ProcessPending();
    }
    if (end > backend.NowMs()) backend.SetTime(end);  // a handler may have moved it further
    app.ProcessPending();
}

void ClickAt(Application& app, HeadlessBackend& backend, Form& form, std::int32_t x,
             std::int32_t y) {
    backend.MovePointer(form.Window(), x, y);
    app.ProcessPending();
    backend.PressButton(form.Window(), x, y);
    app.ProcessPending();
    backend.ReleaseButton(form.Window(), x, y);
    app.ProcessPending();
}

void TapKey(Application& app, HeadlessBackend& backend, Form& form, std::uint32_t key) {
    backend.KeyDown(form.Window(), key);
    app.ProcessPending();
    backend.KeyUp(form.Window(), key);
    app.ProcessPending();
}

}  // namespace host
