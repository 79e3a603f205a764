#pragma once
// A backend without a display, for tests, tools and screenshots: a virtual clock that only the
// caller moves, input that the caller injects, and every window's presented picture readable
// and savable as PNG.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "host/ui/application.h"
#include "host/ui/backend.h"

namespace host {

class HeadlessBackend : public Backend {
public:
    struct WindowState {
        std::string Title;
        Rect ClientRect;      // on the virtual screen
        bool Visible = false;
        Bitmap Screen;        // what was presented, at the client size
        int PresentCount = 0;
        std::uint64_t RaisedAt = 0;  // order of RaiseWindow/ShowWindow calls
    };

    // Backend interface.
    WindowId CreateWindow(const std::string& title, Rect clientRect) override;
    void DestroyWindow(WindowId window) override;
    void ShowWindow(WindowId window, bool visible) override;
    void MoveWindow(WindowId window, Rect clientRect) override;
    void SetTitle(WindowId window, const std::string& title) override;
    void RaiseWindow(WindowId window) override;
    void Present(WindowId window, const Bitmap& backBuffer, Rect area) override;
    void SetCursor(CursorShape cursor) override { cursor_ = cursor; }
    void CapturePointer(bool capture) override { pointerCaptured_ = capture; }
    std::optional<BackendEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) override;
    std::uint64_t NowMs() const override { return now_; }
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }

    // The clock.
    void SetTime(std::uint64_t ms) { now_ = ms; }

    // Input, queued for the loop.
    void Inject(BackendEvent event);
    void MovePointer(WindowId window, std::int32_t x, std::int32_t y);
    void PressButton(WindowId window, std::int32_t x, std::int32_t y, std::int32_t button = 1);
    void ReleaseButton(WindowId window, std::int32_t x, std::int32_t y, std::int32_t button = 1);
    void PointerLeavesWindow(WindowId window);
    void KeyDown(WindowId window, std::uint32_t key, bool repeat = false);
    void KeyUp(WindowId window, std::uint32_t key);
    void TypeText(WindowId window, const std::string& utf8);
    void RequestClose(WindowId window);
    void EndSession();

    // What the windows show.
    const WindowState* Window(WindowId window) const;
    CursorShape Cursor() const { return cursor_; }
    bool PointerCaptured() const { return pointerCaptured_; }
    bool SavePng(WindowId window, const std::string& path) const;
    // The visible window raised last, or 0.
    WindowId FrontWindow() const;

private:
    std::uint64_t now_ = 0;
    std::uint64_t raiseCounter_ = 0;
    WindowId nextWindow_ = 1;
    std::map<WindowId, WindowState> windows_;
    std::deque<BackendEvent> events_;
    CursorShape cursor_ = CursorShape::Arrow;
    bool pointerCaptured_ = false;
    std::string clipboard_;
};

// Test driving on virtual time: serves everything pending, then moves the clock to each timer
// deadline in turn up to now + ms, serving everything at every step, so that every tick of every
// timer happens at its own time.
void RunFor(Application& app, HeadlessBackend& backend, std::uint64_t ms);

// A left click at form client coordinates: move, press, release, each followed by
// ProcessPending.
void ClickAt(Application& app, HeadlessBackend& backend, Form& form, std::int32_t x,
             std::int32_t y);

// A key pressed and released on the form's window, each followed by ProcessPending.
void TapKey(Application& app, HeadlessBackend& backend, Form& form, std::uint32_t key);

}  // namespace host
