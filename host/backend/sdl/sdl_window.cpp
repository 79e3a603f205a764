#include "host/backend/sdl/sdl_window.h"

#include <algorithm>

#include "host/backend/sdl/sdl_enlarge.h"
#include "host/backend/sdl/sdl_scale.h"
#include "host/backend/sdl/sdl_surface_copy.h"
#include "host/backend/sdl/x11_errors.h"
#include "host/backend/sdl/x11_window_kind.h"
#include "host/gfx/canvas.h"

namespace host {
namespace {

// The screen size of a host length: at least one host pixel.
int ScreenSide(std::int32_t side, int scale) {
    return std::max(side, 1) * scale;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, Rect clientRect,
                                             const SdlWindow* owner, int scale) {
    const Rect screen = ToScreenPixels(clientRect, scale);
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), screen.Left, screen.Top, ScreenSide(clientRect.Width(), scale),
        ScreenSide(clientRect.Height(), scale), SDL_WINDOW_HIDDEN);
    if (window == nullptr) return nullptr;
    // Where the system has no such notion (SDL's in-memory displays) the window is just not kept
    // in front.
    if (owner != nullptr) SDL_SetWindowModalFor(window, owner->window_);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, scale));
}

SdlWindow::~SdlWindow() {
    NoteWindowDestroyed(window_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::Show(bool visible) {
    if (visible) {
        SDL_ShowWindow(window_);
    } else {
        SDL_HideWindow(window_);
    }
}

void SdlWindow::Move(Rect clientRect) {
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(window_, &left, &top);
    if (ToHostPixels(left, scale_) != clientRect.Left ||
        ToHostPixels(top, scale_) != clientRect.Top) {
        const Rect screen = ToScreenPixels(clientRect, scale_);
        SDL_SetWindowPosition(window_, screen.Left, screen.Top);
    }
    const int width = ScreenSide(clientRect.Width(), scale_);
    const int height = ScreenSide(clientRect.Height(), scale_);
    int oldWidth = 0;
    int oldHeight = 0;
    SDL_GetWindowSize(window_, &oldWidth, &oldHeight);
    // A resize throws the surface away; a move alone must not.
    if (width != oldWidth || height != oldHeight) SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::SetFrame(WindowFrame frame) {
    frame_ = frame;
    SetX11WindowKind(window_, frame);
    const bool resizable = frame == WindowFrame::ResizableDialog;
    if (resizable) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        SDL_SetWindowMinimumSize(window_, width, height);
    }
    SDL_SetWindowResizable(window_, resizable ? SDL_TRUE : SDL_FALSE);
}

void SdlWindow::Raise() {
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
}

void SdlWindow::Present(const Bitmap& backBuffer, Rect area) {
    if (picture_.Width() != backBuffer.Width() || picture_.Height() != backBuffer.Height()) {
        picture_ = backBuffer;
        area = picture_.Bounds();
    } else {
        Canvas(picture_).CopyRect(area.Left, area.Top, area.Width(), area.Height(), backBuffer,
                                  area.Left, area.Top);
    }
    PutOnScreen(area);
}

void SdlWindow::Represent() {
    PutOnScreen(picture_.Bounds());
}

void SdlWindow::PutOnScreen(Rect area) {
    // SDL makes a new surface after a resize; asking every time never uses a stale one.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    const Bitmap& shown = ScreenPicture(area);
    const Rect copied = CopyToSurface(shown, area, *surface);
    if (copied.IsEmpty()) return;
    const SDL_Rect rect{copied.Left, copied.Top, copied.Width(), copied.Height()};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

const Bitmap& SdlWindow::ScreenPicture(Rect& area) {
    if (scale_ == 1) return picture_;
    const Rect size = ToScreenPixels(picture_.Bounds(), scale_);
    if (enlarged_.Width() != size.Width() || enlarged_.Height() != size.Height()) {
        enlarged_ = Bitmap(size.Width(), size.Height());
        area = picture_.Bounds();
    }
    area = EnlargeInto(picture_, area, scale_, enlarged_);
    return enlarged_;
}

}  // namespace host
