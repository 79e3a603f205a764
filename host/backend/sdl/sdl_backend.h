#pragma once
// The backend of real windows: SDL2 on X11, Wayland or anything else SDL drives, with no GPU
// needed, so it also runs under Xvfb and nested compositors.
//
// Window ids are SDL's window ids. Several windows may be open at once; each keeps its last
// picture and restores it by itself when the system loses it. Waiting for events blocks in the
// system until an event comes or the deadline passes. The clock is SDL's millisecond tick.
//
// Every window is shown Scale() times larger than the host's sizes say (sdl_scale_choice.h says
// how the factor is chosen); places, sizes and pointer positions are the host's on the way in
// and out, so the host never sees the screen's pixels.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/backend/sdl/sdl_cursors.h"
#include "host/backend/sdl/sdl_video.h"
#include "host/backend/sdl/sdl_window.h"
#include "host/gfx/public_api.h"
#include "host/ui/backend.h"

ZOVA_PUBLIC_BEGIN

union SDL_Event;

namespace host {

// The backend of real windows through SDL2, as the top of this file describes.
class SdlBackend final : public Backend {
  public:
    // The backend on the user's display; null with a plain sentence for the user in error when
    // there is no display (see SdlVideo::Start). One backend exists at a time.
    static std::unique_ptr<SdlBackend> Create(std::string* error);
    ~SdlBackend() override;

    // 0 when the system refuses the window; calls naming an unknown window do nothing.
    WindowId CreateWindow(const std::string& title, Rect clientRect, WindowId owner) override;
    void DestroyWindow(WindowId window) override;
    void ShowWindow(WindowId window, bool visible) override;
    void MoveWindow(WindowId window, Rect clientRect) override;
    void SetTitle(WindowId window, const std::string& title) override;
    void SetWindowFrame(WindowId window, WindowFrame frame) override;
    // Also gives the window the keyboard focus (SdlWindow::Raise).
    void RaiseWindow(WindowId window) override;
    void PresentAreas(WindowId window, const Bitmap& backBuffer,
                      std::span<const Rect> areas) override;
    void SetCursor(CursorShape cursor) override { cursors_.Set(cursor); }
    void CapturePointer(bool capture) override;

    // Events of windows that no longer exist are dropped; exposure and size changes are served
    // here (the window shows its kept picture again) and never reach the host.
    std::optional<BackendEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) override;
    // Pushes a user event of the backend's own type (SDL_PushEvent is safe on any thread). When
    // SDL refuses it (its queue is full), the wake is remembered and the next WaitEvent returns
    // it: a full queue ends the wait anyway, so the Wake comes no later than it would have.
    void Wake() override;
    std::uint64_t NowMs() const override;

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    std::string PrimarySelectionText() override;
    void SetPrimarySelectionText(const std::string& text) override;
    void SetTextInput(WindowId window, std::optional<Rect> caret) override;
    std::unique_ptr<Dialogs> MakeDialogs(Application& app) override;
    // The AT-SPI2 bridge (host/access/atspi_bridge.h).
    std::unique_ptr<AccessObserver> StartAccessibility(Application& app) override;
    // Under X11, XSETTINGS Gtk/EnableAnimations (xsettings.h), read once.
    std::optional<bool> AnimationsEnabled() override;

    // The window of an id, or nullptr; for tests and tools that look at what is shown.
    const SdlWindow* Window(WindowId window) const { return Find(window); }
    // Screen pixels per host pixel, across and down (on Wayland, per point of the compositor's,
    // which adds its own density): from ChooseScale when the backend starts.
    double Scale() const override { return scale_; }
    double DesktopScale() const override { return desktopScale_; }
    void SetScale(double factor) override;

  private:
    SdlBackend(std::unique_ptr<SdlVideo> video, double scale, std::uint32_t wakeEventType)
        : video_(std::move(video)),
          scale_(scale),
          desktopScale_(scale),
          wakeEventType_(wakeEventType) {}
    SdlWindow* Find(WindowId window) const;
    std::optional<BackendEvent> Serve(const SDL_Event& event);

    // Declared first so that SDL stops after the windows and cursors are gone.
    std::unique_ptr<SdlVideo> video_;
    double scale_;
    double desktopScale_;
    std::uint32_t wakeEventType_;           // registered with SDL when the backend starts
    std::atomic<bool> wakeRefused_{false};  // a Wake that SDL's queue had no room for
    SdlCursors cursors_;
    std::map<WindowId, std::unique_ptr<SdlWindow>> windows_;
};

}  // namespace host

ZOVA_PUBLIC_END
