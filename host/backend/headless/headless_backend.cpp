/*
 * Runs the host's windows and input from memory. Window calls edit the table windows_, and
 * PresentAreas copies pixels into a window's Screen for Window and SavePng to read back. Input
 * calls build a BackendEvent and queue it through Inject; WaitEvent hands the queue out in order,
 * a pending wake first. Clearing a resized screen is put off: MoveWindow marks it in
 * staleScreens_, and the next PresentAreas or Window settles the mark. Only the wake flag is
 * guarded by a mutex, so the other calls belong on the loop's thread.
 */
#include "host/backend/headless/headless_backend.h"

#include <algorithm>
#include <utility>

#include "host/dialogs/host_dialogs.h"
#include "host/gfx/bmp.h"
#include "host/gfx/device_scale.h"

namespace host {

Bitmap HeadlessBackend::ScreenFor(Rect clientRect) const {
    return Bitmap::Covering(clientRect.Width(), clientRect.Height(), scale_);
}

WindowId HeadlessBackend::CreateWindow(const std::string& title, Rect clientRect, WindowId owner) {
    // Ids count up from 1, which leaves 0 free to mean no window. A destroyed window's id is not
    // reused, so an event still queued for it cannot reach a newer window.
    const WindowId id = nextWindow_++;
    WindowState& state = windows_[id];
    state.Title = title;
    state.ClientRect = clientRect;
    state.Owner = owner;
    state.Screen = ScreenFor(clientRect);
    return id;
}

void HeadlessBackend::DestroyWindow(WindowId window) {
    windows_.erase(window);
    staleScreens_.erase(window);
}

void HeadlessBackend::ShowWindow(WindowId window, bool visible) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return;
    found->second.Visible = visible;
    if (visible) found->second.RaisedAt = ++raiseCounter_;
}

void HeadlessBackend::MoveWindow(WindowId window, Rect clientRect) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return;
    WindowState& state = found->second;
    // Only a new size touches the pixels; a plain move keeps the picture. The comparison has to
    // come before ClientRect is overwritten below.
    if (clientRect.Width() != state.ClientRect.Width() ||
        clientRect.Height() != state.ClientRect.Height()) {
        const DeviceScale scale(scale_);
        state.Screen.ResizeUncleared(scale.ToDevice(clientRect.Width()),
                                     scale.ToDevice(clientRect.Height()));
        state.Screen.SetDensity(scale.Factor());
        staleScreens_.insert(window);
    }
    state.ClientRect = clientRect;
}

void HeadlessBackend::SetTitle(WindowId window, const std::string& title) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) found->second.Title = title;
}

void HeadlessBackend::SetWindowFrame(WindowId window, WindowFrame frame) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) found->second.Frame = frame;
}

void HeadlessBackend::SetScale(double factor) {
    // Clamped before the comparison, so a factor that clamps to the current one changes nothing
    // and the pictures stay.
    factor = ClampedScale(factor);
    if (factor == scale_) return;
    scale_ = factor;
    for (auto& [id, state] : windows_) state.Screen = ScreenFor(state.ClientRect);
    staleScreens_.clear();
}

void HeadlessBackend::RaiseWindow(WindowId window) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) found->second.RaisedAt = ++raiseCounter_;
}

void HeadlessBackend::PresentAreas(WindowId window, const Bitmap& backBuffer,
                                   std::span<const Rect> areas) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return;
    WindowState& state = found->second;
    const Rect whole = IntersectRect(state.Screen.Bounds(), backBuffer.Bounds());
    // One single area must contain the whole screen for the clear to be skipped. On a 100 by 80
    // screen, two areas of 100 by 40 that together cover it do not count and cost a fill. A back
    // buffer smaller than the screen does not count either.
    const bool coversAll =
        whole == state.Screen.Bounds() && std::any_of(areas.begin(), areas.end(), [&](Rect area) {
            return IntersectRect(area, whole) == whole;
        });
    // The erase stands first so that the mark goes on either path. Were coversAll tested first, a
    // full present would leave the mark set, and the next Window call would blank the new picture.
    if (staleScreens_.erase(window) != 0 && !coversAll) state.Screen.Fill(0);
    for (const Rect& area : areas) state.Screen.CopyArea(backBuffer, area);
    ++state.PresentCount;
}

std::optional<BackendEvent> HeadlessBackend::WaitEvent(std::optional<std::uint64_t> deadlineMs) {
    if (TakeWake()) {
        BackendEvent wake;
        wake.EventType = BackendEvent::Type::Wake;
        return wake;
    }
    if (!events_.empty()) {
        BackendEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }
    // Reached only when no wake or event is left, so input is served before time passes. With now_
    // at 200, a deadline of 500 moves the clock to 500, while one of 100 leaves it at 200.
    if (deadlineMs && *deadlineMs > now_) now_ = *deadlineMs;
    return std::nullopt;
}

void HeadlessBackend::Wake() {
    {
        // Setting the flag under the lock keeps AwaitWake from finding it false and then missing
        // the notification before it sleeps.
        const std::lock_guard<std::mutex> lock(wakeMutex_);
        wakePending_ = true;
    }
    wakeSignal_.notify_all();
}

bool HeadlessBackend::AwaitWake(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(wakeMutex_);
    // The predicate is tested before sleeping, so an earlier Wake returns true at once. The flag
    // stays set, and the next WaitEvent still delivers the event.
    return wakeSignal_.wait_for(lock, limit, [this] { return wakePending_; });
}

bool HeadlessBackend::TakeWake() {
    const std::lock_guard<std::mutex> lock(wakeMutex_);
    return std::exchange(wakePending_, false);
}

void HeadlessBackend::Inject(BackendEvent event) {
    events_.push_back(std::move(event));
}

namespace {

// An event of the window with X and Y: a position, or for a resize a size.
BackendEvent EventAt(BackendEvent::Type type, WindowId window, std::int32_t x, std::int32_t y,
                     std::int32_t button = 0) {
    BackendEvent event;
    event.EventType = type;
    event.Window = window;
    event.X = x;
    event.Y = y;
    event.Button = button;
    return event;
}

}  // namespace

void HeadlessBackend::MovePointer(WindowId window, std::int32_t x, std::int32_t y) {
    Inject(EventAt(BackendEvent::Type::PointerMove, window, x, y));
}

void HeadlessBackend::PressButton(WindowId window, std::int32_t x, std::int32_t y,
                                  std::int32_t button) {
    Inject(EventAt(BackendEvent::Type::ButtonDown, window, x, y, button));
}

void HeadlessBackend::ReleaseButton(WindowId window, std::int32_t x, std::int32_t y,
                                    std::int32_t button) {
    Inject(EventAt(BackendEvent::Type::ButtonUp, window, x, y, button));
}

void HeadlessBackend::PointerLeavesWindow(WindowId window) {
    BackendEvent event;
    event.EventType = BackendEvent::Type::PointerLeft;
    event.Window = window;
    Inject(std::move(event));
}

void HeadlessBackend::KeyDown(WindowId window, std::uint32_t key, bool repeat) {
    BackendEvent event;
    event.EventType = BackendEvent::Type::KeyDown;
    event.Window = window;
    event.Key = key;
    event.Repeat = repeat;
    Inject(std::move(event));
}

void HeadlessBackend::KeyUp(WindowId window, std::uint32_t key) {
    BackendEvent event;
    event.EventType = BackendEvent::Type::KeyUp;
    event.Window = window;
    event.Key = key;
    Inject(std::move(event));
}

void HeadlessBackend::TypeText(WindowId window, const std::string& utf8) {
    BackendEvent event;
    event.EventType = BackendEvent::Type::Text;
    event.Window = window;
    event.Text = utf8;
    Inject(std::move(event));
}

void HeadlessBackend::Compose(WindowId window, const std::string& utf8, std::int32_t cursor) {
    BackendEvent event;
    event.EventType = BackendEvent::Type::Composition;
    event.Window = window;
    event.Text = utf8;
    event.X = cursor;
    Inject(std::move(event));
}

void HeadlessBackend::SetTextInput(WindowId window, std::optional<Rect> caret) {
    if (caret) {
        textInput_ = TextInputState{window, *caret};
    } else {
        textInput_.reset();
    }
}

void HeadlessBackend::RequestClose(WindowId window) {
    BackendEvent event;
    event.EventType = BackendEvent::Type::CloseRequest;
    event.Window = window;
    Inject(std::move(event));
}

void HeadlessBackend::ResizeWindow(WindowId window, std::int32_t width, std::int32_t height) {
    // Leaves ClientRect and Screen as they are; they follow only when MoveWindow is called with
    // the new size.
    Inject(EventAt(BackendEvent::Type::Resized, window, width, height));
}

void HeadlessBackend::EndSession() {
    BackendEvent event;
    event.EventType = BackendEvent::Type::SessionEnd;
    Inject(std::move(event));
}

const HeadlessBackend::WindowState* HeadlessBackend::Window(WindowId window) const {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return nullptr;
    // Possible in a const method because both members are mutable. Removing the mark limits the
    // fill to one per resize, so later calls keep what was presented since.
    if (staleScreens_.erase(window) != 0) found->second.Screen.Fill(0);
    return &found->second;
}

bool HeadlessBackend::SavePng(WindowId window, const std::string& path) const {
    const WindowState* state = Window(window);
    return state != nullptr && WritePng(state->Screen, path);
}

WindowId HeadlessBackend::FrontWindow() const {
    WindowId front = 0;
    std::uint64_t raisedAt = 0;
    for (const auto& [id, state] : windows_) {
        // ShowWindow gives a visible window a RaisedAt of at least 1, so the starting 0 shuts none
        // out. If A is shown (1), then B (2), and A is raised (3), A is in front; hiding A makes
        // it B.
        if (state.Visible && state.RaisedAt >= raisedAt) {
            front = id;
            raisedAt = state.RaisedAt;
        }
    }
    return front;
}

std::unique_ptr<Dialogs> HeadlessBackend::MakeDialogs(Application& app) {
    return std::make_unique<HostDialogs>(app);
}

}  // namespace host
