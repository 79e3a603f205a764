#include "host/backend/sdl/sdl_window.h"

#include <algorithm>

#include "host/backend/sdl/sdl_surface_copy.h"
#include "host/backend/sdl/x11_errors.h"
#include "host/gfx/canvas.h"

namespace host {
namespace {

int AtLeastOne(std::int32_t side) {
    return std::max(side, 1);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, Rect clientRect) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), clientRect.Left, clientRect.Top,
                                          AtLeastOne(clientRect.Width()),
                                          AtLeastOne(clientRect.Height()), SDL_WINDOW_HIDDEN);
    if (window == nullptr) return nullptr;
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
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
    SDL_SetWindowPosition(window_, clientRect.Left, clientRect.Top);
    const int width = AtLeastOne(clientRect.Width());
    const int height = AtLeastOne(clientRect.Height());
    int oldWidth = 0;
    int oldHeight = 0;
    SDL_GetWindowSize(window_, &oldWidth, &oldHeight);
    // A resize throws the surface away; a move alone must not.
    if (width != oldWidth || height != oldHeight) SDL_SetWindowSize(window_, width, height);
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void SdlWindow::Raise() {
    SDL_RaiseWindow(window_);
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
    const Rect copied = CopyToSurface(picture_, area, *surface);
    if (copied.IsEmpty()) return;
    const SDL_Rect rect{copied.Left, copied.Top, copied.Width(), copied.Height()};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

}  // namespace host
