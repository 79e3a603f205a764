#pragma once
// A backend without a display, for tests, tools and screenshots: a virtual clock that only the
// caller moves, input that the caller injects, and every window's presented picture readable
// and savable as PNG.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "host/gfx/public_api.h"
#include "host/ui/application.h"
#include "host/ui/backend.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The backend without a display, as the top of this file describes.
class HeadlessBackend : public Backend {
  public:
    // What the backend knows of one window, for a test to look at.
    struct WindowState {
        // Its title.
        std::string Title;
        Rect ClientRect;     // on the virtual screen
        WindowId Owner = 0;  // the window it stays in front of; 0 for none
        // How the system would frame it (Form::SetFrame).
        WindowFrame Frame = WindowFrame::Normal;
        // Whether it is shown.
        bool Visible = false;
        Bitmap Screen;  // what was presented: the client size in device pixels at the factor
        // How many times pixels were presented to it.
        int PresentCount = 0;
        std::uint64_t RaisedAt = 0;  // order of RaiseWindow/ShowWindow calls
    };

    // Backend interface.
    WindowId CreateWindow(const std::string& title, Rect clientRect, WindowId owner) override;
    void DestroyWindow(WindowId window) override;
    void ShowWindow(WindowId window, bool visible) override;
    void MoveWindow(WindowId window, Rect clientRect) override;
    void SetTitle(WindowId window, const std::string& title) override;
    void SetWindowFrame(WindowId window, WindowFrame frame) override;
    void RaiseWindow(WindowId window) override;
    void PresentAreas(WindowId window, const Bitmap& backBuffer,
                      std::span<const Rect> areas) override;
    void SetCursor(CursorShape cursor) override { cursor_ = cursor; }
    void CapturePointer(bool capture) override { pointerCaptured_ = capture; }
    // Never blocks: the next injected event, or, with none left, nothing at once after moving
    // the clock forward to deadlineMs (when there is one). So Application::Run on this backend
    // runs its timers on virtual time and returns once the input is used up and no timer runs.
    std::optional<BackendEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) override;
    // Safe on any thread: the next WaitEvent returns one Wake event, ahead of injected input,
    // for however many calls came before it.
    void Wake() override;
    std::uint64_t NowMs() const override { return now_; }
    // The factor the screens are at: a window's Screen has the device size of its client area
    // at the factor (black again after a change), and back buffers drawn at it are shown pixel
    // for pixel.
    double Scale() const override { return scale_; }
    double DesktopScale() const override { return 1.0; }
    void SetScale(double factor) override;
    std::string ClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string PrimarySelectionText() override { return primary_; }
    void SetPrimarySelectionText(const std::string& text) override { primary_ = text; }
    void SetTextInput(WindowId window, std::optional<Rect> caret) override;
    std::unique_ptr<Dialogs> MakeDialogs(Application& app) override;

    // Where text input is on, as the host last asked for it.
    struct TextInputState {
        WindowId Window = 0;  // the window whose control takes characters
        Rect Caret;           // the caret, in the window's client pixels, for a candidate list
    };
    // Where text input is on, or nothing while no control that takes characters has the focus.
    std::optional<TextInputState> TextInput() const { return textInput_; }

    // The clock, in milliseconds from 0. Timers that fall due by the new time tick at the
    // loop's next pass (ProcessPending); a clock moved back leaves every timer waiting until
    // it reaches the timer's deadline again.
    void SetTime(std::uint64_t ms) { now_ = ms; }

    // Input, queued for the loop: nothing happens until the loop serves it (ProcessPending,
    // RunFor, Run). window is the form's Form::Window(), which exists once the form is shown;
    // events for any other window are dropped by the application. x and y are in the window's
    // client coordinates and may lie outside it (the pointer left it, or a drag goes on
    // beyond it). Buttons: 1 left, 2 right, 3 middle. Keys are virtual-key codes (messages.h);
    // text is UTF-8.
    void Inject(BackendEvent event);
    void MovePointer(WindowId window, std::int32_t x, std::int32_t y);
    void PressButton(WindowId window, std::int32_t x, std::int32_t y, std::int32_t button = 1);
    void ReleaseButton(WindowId window, std::int32_t x, std::int32_t y, std::int32_t button = 1);
    void PointerLeavesWindow(WindowId window);
    void KeyDown(WindowId window, std::uint32_t key, bool repeat = false);
    void KeyUp(WindowId window, std::uint32_t key);
    void TypeText(WindowId window, const std::string& utf8);
    // An input method's composition, as it changes (empty text: it ended); cursor in code points.
    void Compose(WindowId window, const std::string& utf8, std::int32_t cursor);
    void RequestClose(WindowId window);
    // The user drags the window's frame to a new client size (any window: the frame is not
    // checked, so a test can also try what a system would refuse).
    void ResizeWindow(WindowId window, std::int32_t width, std::int32_t height);
    void EndSession();

    // For tests that hand work to the loop from another thread: blocks until a Wake is pending
    // (true) or the limit passes in real time (false). The limit only bounds a test that would
    // otherwise hang; it measures nothing.
    bool AwaitWake(std::chrono::milliseconds limit);

    // What the windows show. Window answers nullptr for a window that does not exist (never
    // made, or destroyed with its form); Screen holds what was last presented: black until the
    // first present and after a size change (a resized screen is made black when Window is
    // asked, so read it through a call made after the resize, not an older pointer).
    const WindowState* Window(WindowId window) const;
    CursorShape Cursor() const { return cursor_; }
    bool PointerCaptured() const { return pointerCaptured_; }
    // The window's Screen as a PNG; false for a window that does not exist or a file that
    // cannot be written.
    bool SavePng(WindowId window, const std::string& path) const;
    // The visible window raised last, or 0.
    WindowId FrontWindow() const;

  private:
    bool TakeWake();
    // A black screen for a client area at the factor.
    Bitmap ScreenFor(Rect clientRect) const;

    std::uint64_t now_ = 0;
    std::uint64_t raiseCounter_ = 0;
    WindowId nextWindow_ = 1;
    // Mutable for Window(), which makes a stale screen black before anyone sees it.
    mutable std::map<WindowId, WindowState> windows_;
    // Screens resized since their last present: their pixels are left as the storage held them
    // until a present covers them or Window() is asked, so a resized window that is painted
    // whole at once (the usual case) costs no fill of its screen.
    mutable std::set<WindowId> staleScreens_;
    std::deque<BackendEvent> events_;
    std::mutex wakeMutex_;
    std::condition_variable wakeSignal_;
    bool wakePending_ = false;  // guarded by wakeMutex_
    CursorShape cursor_ = CursorShape::Arrow;
    bool pointerCaptured_ = false;
    std::string clipboard_;
    double scale_ = 1.0;
    std::string primary_;
    std::optional<TextInputState> textInput_;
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

ZOVA_PUBLIC_END
