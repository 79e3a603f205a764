#pragma once
// What the host needs from the system: top-level windows, their pixels, input events, the
// clock and the clipboard. One interface; sdl/ and headless/ implement it.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class AccessObserver;
class Application;
class Dialogs;

// A backend's name for one of its top-level windows; 0 is none.
using WindowId = std::uint32_t;

// How the system frames a top-level window. None lets the user make the window smaller than
// the program made it.
enum class WindowFrame : std::uint8_t {
    Normal,           // a program's window of the size the program gives it
    FixedDialog,      // a dialog of the size the program gives it: no minimise, no maximise
    ResizableDialog,  // a dialog the user may enlarge from the size it has when framed so
};

// An input or window event, as WaitEvent reports it: the fields its Type names are set.
struct BackendEvent {
    // What happened; the comments name the fields that say more.
    enum class Type : std::uint8_t {
        PointerMove,  // X, Y in the window's client coordinates
        ButtonDown,   // Button: 1 left, 2 right, 3 middle
        ButtonUp,
        Wheel,        // Delta: 120 per notch, positive away from the user
        PointerLeft,  // the pointer left the window (for another window or the desktop)
        KeyDown,      // Key: virtual-key code; Repeat for auto-repeat
        KeyUp,
        Text,          // Text: UTF-8 typed by the user
        Composition,   // Text: what an input method composes (empty: none any more); X: the
                       // cursor in it, in code points
        CloseRequest,  // the user asked to close the window
        Exposed,       // the window's pixels must be presented again
        Moved,         // X, Y: new screen position of the client area
        Resized,       // X, Y: the client area's new width and height (the user resized it)
        FocusGained,
        FocusLost,
        SessionEnd,  // logout, shutdown, terminate or interrupt signal
        Wake,        // Wake() was called: work was handed to the loop from another thread
    };
    // What happened, to which window, and the fields of the event's kind.
    Type EventType = Type::PointerMove;
    WindowId Window = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Button = 0;
    std::int32_t Delta = 0;
    std::uint32_t Key = 0;
    bool Repeat = false;
    std::string Text;
};

// Where windows, pixels, events, time and the clipboard come from (see the top of this file).
class Backend {
  public:
    virtual ~Backend() = default;

    // A hidden top-level window whose client area is clientRect in screen coordinates. A window
    // with an owner (0: none) stays in front of its owner's window, as a dialog does.
    virtual WindowId CreateWindow(const std::string& title, Rect clientRect, WindowId owner) = 0;
    virtual void DestroyWindow(WindowId window) = 0;
    virtual void ShowWindow(WindowId window, bool visible) = 0;
    virtual void MoveWindow(WindowId window, Rect clientRect) = 0;
    virtual void SetTitle(WindowId window, const std::string& title) = 0;
    // Before the window is first shown (window managers read it then); windows are Normal when
    // made.
    virtual void SetWindowFrame(WindowId window, WindowFrame frame) = 0;
    virtual void RaiseWindow(WindowId window) = 0;
    // Puts the given areas of the window's back buffer on screen in one step: the back buffer
    // is the client area in device pixels at the factor (Scale), with the factor as its
    // density, and the areas are in its pixels (they may overlap; each is cut to the buffer).
    virtual void PresentAreas(WindowId window, const Bitmap& backBuffer,
                              std::span<const Rect> areas) = 0;
    // PresentAreas of one area.
    void Present(WindowId window, const Bitmap& backBuffer, Rect area) {
        PresentAreas(window, backBuffer, std::span<const Rect>(&area, 1));
    }
    virtual void SetCursor(CursorShape cursor) = 0;
    // Keeps pointer events coming to the window while a button is held outside it.
    virtual void CapturePointer(bool capture) = 0;

    // The next event; waits until one comes or the clock reaches deadlineMs (forever when
    // none). Waiting blocks in the system: it never polls.
    virtual std::optional<BackendEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) = 0;
    // Callable from any thread: a Wake event comes from WaitEvent soon, ending a wait that is
    // under way. Several calls before the event is taken may come as one event.
    virtual void Wake() = 0;
    // Milliseconds on the backend's clock (virtual for the headless backend).
    virtual std::uint64_t NowMs() const = 0;

    // Screen pixels per host pixel of every window: 1 to 4, whole or not, and so the density the
    // host draws back buffers at. The factor the backend starts with is the desktop's
    // (DesktopScale); SetScale changes it while running, and every window keeps its place and
    // size in host pixels and is shown anew at the new factor (programs call
    // Application::SetScale, which re-makes the back buffers too). A factor outside 1 to 4 is
    // taken as the nearest of them.
    virtual double Scale() const = 0;
    virtual double DesktopScale() const = 0;
    virtual void SetScale(double factor) = 0;

    // The system clipboard's text (empty when it holds none), and text put on it.
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // The selection a middle click pastes (X11's PRIMARY), where the system has one; a backend
    // without it keeps nothing.
    virtual std::string PrimarySelectionText() { return {}; }
    virtual void SetPrimarySelectionText(const std::string& /*text*/) {}

    // Typed text and input-method composition for window on, with an input method's candidate
    // window placed at caret (client coordinates), or off (nullopt). Off until asked for, so
    // that an input method takes no keys while no text field has the focus.
    virtual void SetTextInput(WindowId /*window*/, std::optional<Rect> /*caret*/) {}

    // The message box and open-file dialog an application uses unless the program sets others;
    // made on first use. Both backends give the host's own (host/dialogs/host_dialogs.h).
    virtual std::unique_ptr<Dialogs> MakeDialogs(Application& app) = 0;

    // Connects the application to the desktop's accessibility bus, when there is one to reach;
    // called once, as Application::Run begins (once the main form shows). Null (the default):
    // nothing is connected, and the program runs as it would without.
    virtual std::unique_ptr<AccessObserver> StartAccessibility(Application&) { return nullptr; }
    // The desktop's choice about animations, when the backend can read it (none: no choice).
    virtual std::optional<bool> AnimationsEnabled() { return std::nullopt; }
};

}  // namespace host

ZOVA_PUBLIC_END
