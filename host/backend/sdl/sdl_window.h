#pragma once
// One real top-level window and the last picture the host gave it.
//
// The window keeps a copy of every pixel presented to it, so that when the system loses the
// window's pixels (the window was covered, moved off screen, resized) it puts them back by
// itself, without a round trip to the host. The pixels go into the window's surface and from
// there straight to the system where its driver has a framebuffer (X11); elsewhere (Wayland)
// into a texture of the drawable's own size (sdl_texture_presenter.h), so that a compositor's
// dense output shows them without enlarging them again.
//
// At a scale above 1 (sdl_scale.h) the window is that many times larger on the screen than the
// host's sizes and places say. The pictures it is given are device pixels of that density (the
// host draws its back buffers at the factor, host/ui/form.h), so they go to the screen pixel for
// pixel; a picture of another density (one drawn before a change of factor) is enlarged by the
// factor over its density, every pixel a block of screen pixels. On a dense Wayland output the
// picture is also enlarged by as many device pixels as the compositor gives each point. A window
// that would run off its display is placed back on it.

#include <SDL2/SDL_video.h>

#include <memory>
#include <span>
#include <string>

#include "host/backend/sdl/sdl_texture_presenter.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"
#include "host/ui/backend.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// One top-level SDL window and the surface its pixels are copied to.
class SdlWindow {
  public:
    // A hidden window whose client area is clientRect on the screen (at least 1 x 1), in host
    // pixels, scale screen pixels each, moved as far as needed to stay on the display; kept in
    // front of owner when there is one (on X11 the
    // window names the owner's in WM_TRANSIENT_FOR, which window managers follow). Null when
    // the system refuses it.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, Rect clientRect,
                                             const SdlWindow* owner, double scale);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // SDL's window id, which SDL's events name; never 0.
    WindowId Id() const { return SDL_GetWindowID(window_); }

    // Shows or hides the window, never waiting for the window manager (x11_window_map.h): a
    // window it keeps unmapped (on another desktop, say) shows once the manager maps it.
    void Show(bool visible);
    // A window that sits between two host pixels (a window manager placed it) stays where it is
    // while it is asked for the place it already has.
    void Move(Rect clientRect);
    void SetTitle(const std::string& title);
    // A dialog is typed as one for the window manager (x11_window_kind.h); a fixed window keeps
    // equal minimum and maximum sizes (SDL gives a window that is not resizable those), and a
    // resizable dialog its present size as the smallest.
    void SetFrame(WindowFrame frame);
    // Shows the window at another factor, keeping its place and size in host pixels (and, when
    // resizable, its smallest size).
    void SetScale(double scale);
    // Whether the user may resize the window, so that its size changes are the host's news.
    bool Resizable() const { return frame_ == WindowFrame::ResizableDialog; }
    // To the front, with the keyboard focus: without a window manager nobody else would give it
    // back when a dialog in front of the window goes. A window not shown yet (the window
    // manager has still to map it) is raised again once it is (Shown).
    void Raise();
    // SDL says that the window is shown now.
    void Shown();

    // Takes the areas of the back buffer into the kept picture and onto the screen in one
    // update. A back buffer of another size than the kept picture replaces all of it and is
    // shown whole.
    void Present(const Bitmap& backBuffer, std::span<const Rect> areas);
    // Shows the whole kept picture again, on a surface fetched anew (the old one is gone after a
    // resize).
    void Represent();

    // The kept picture, as the host drew it (of its own density).
    const Bitmap& Picture() const { return picture_; }
    SDL_Window* Native() const { return window_; }

  private:
    SdlWindow(SDL_Window* window, double scale, std::unique_ptr<SdlTexturePresenter> presenter)
        : window_(window), scale_(scale), presenter_(std::move(presenter)) {}
    void PutOnScreen(std::span<const Rect> areas);
    // The picture's area as it goes to the screen: itself at factor 1, else enlarged into
    // enlarged_. Returns the bitmap and sets area to the part of it to show.
    const Bitmap& ScreenPicture(Rect& area, double factor);
    // With a presenter: device pixels per point of the window, as the compositor gives them.
    double DrawableDensity() const;

    SDL_Window* window_;
    double scale_;
    std::unique_ptr<SdlTexturePresenter> presenter_;  // where the system has no framebuffer
    WindowFrame frame_ = WindowFrame::Normal;
    Bitmap picture_;
    Bitmap enlarged_;
    bool raiseWhenShown_ = false;
};

}  // namespace host

ZOVA_PUBLIC_END
