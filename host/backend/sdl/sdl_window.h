#pragma once
// One real top-level window and the last picture the host gave it.
//
// The window keeps a copy of every pixel presented to it, so that when the system loses the
// window's pixels (the window was covered, moved off screen, resized) it puts them back by
// itself, without a round trip to the host. Presentation is software only: the pixels go into
// the window's surface and from there to the screen, no GPU involved.

#include <SDL2/SDL_video.h>

#include <memory>
#include <string>

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"
#include "host/ui/backend.h"

namespace host {

class SdlWindow {
  public:
    // A hidden window whose client area is clientRect on the screen (at least 1 x 1); null when
    // the system refuses it.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, Rect clientRect);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // SDL's window id, which SDL's events name; never 0.
    WindowId Id() const { return SDL_GetWindowID(window_); }

    void Show(bool visible);
    void Move(Rect clientRect);
    void SetTitle(const std::string& title);
    void Raise();

    // Takes the area of the back buffer into the kept picture and onto the screen. A back buffer
    // of another size than the kept picture replaces all of it and is shown whole.
    void Present(const Bitmap& backBuffer, Rect area);
    // Shows the whole kept picture again, on a surface fetched anew (the old one is gone after a
    // resize).
    void Represent();

    const Bitmap& Picture() const { return picture_; }
    SDL_Window* Native() const { return window_; }

  private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    void PutOnScreen(Rect area);

    SDL_Window* window_;
    Bitmap picture_;
};

}  // namespace host
