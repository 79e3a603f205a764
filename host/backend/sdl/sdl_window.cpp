#include "host/backend/sdl/sdl_window.h"

#include <algorithm>
#include <vector>

#include "host/backend/sdl/sdl_enlarge.h"
#include "host/backend/sdl/sdl_scale.h"
#include "host/backend/sdl/sdl_surface_copy.h"
#include "host/backend/sdl/sdl_texture_presenter.h"
#include "host/backend/sdl/x11_errors.h"
#include "host/backend/sdl/x11_window_kind.h"
#include "host/backend/sdl/x11_window_map.h"
#include "host/gfx/device_scale.h"

namespace host {
namespace {

// The screen size of a host length: at least one host pixel.
int ScreenSide(std::int32_t side, double scale) {
    return std::max(ToScreenPixels(std::max(side, 1), scale), 1);
}

// Where a window of that screen size starting at place is kept inside the usable part of the
// display place is on (the first display when none): the host places its forms on a screen of
// its own pixels, and at a large factor a form placed for that would run off the real one.
SDL_Point OnDisplay(SDL_Point place, int width, int height) {
    int display = 0;
    SDL_Rect bounds;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        if (SDL_GetDisplayUsableBounds(index, &bounds) == 0 && SDL_PointInRect(&place, &bounds)) {
            display = index;
            break;
        }
    }
    if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) return place;
    place.x = std::max(bounds.x, std::min(place.x, bounds.x + bounds.w - width));
    place.y = std::max(bounds.y, std::min(place.y, bounds.y + bounds.h - height));
    return place;
}

SDL_Point ScreenPlace(Rect clientRect, double scale, int width, int height) {
    return OnDisplay(
        SDL_Point{ToScreenPixels(clientRect.Left, scale), ToScreenPixels(clientRect.Top, scale)},
        width, height);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, Rect clientRect,
                                             const SdlWindow* owner, double scale) {
    const int width = ScreenSide(clientRect.Width(), scale);
    const int height = ScreenSide(clientRect.Height(), scale);
    const SDL_Point place = ScreenPlace(clientRect, scale, width, height);
    const bool presented = NeedsTexturePresenter(SDL_GetCurrentVideoDriver());
    // A presenter shows the drawable's own pixels, so the window asks for all of them.
    const Uint32 flags = SDL_WINDOW_HIDDEN | (presented ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, width, height, flags);
    if (window == nullptr) return nullptr;
    // Made before anything else refers to the window: SDL may make the window anew for a
    // renderer.
    std::unique_ptr<SdlTexturePresenter> presenter;
    if (presented) presenter = SdlTexturePresenter::Create(window);
    // Where the system has no such notion (SDL's in-memory displays) the window is just not kept
    // in front.
    if (owner != nullptr) SDL_SetWindowModalFor(window, owner->window_);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, scale, std::move(presenter)));
}

SdlWindow::~SdlWindow() {
    presenter_.reset();  // the renderer goes before its window
    NoteWindowDestroyed(window_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::Show(bool visible) {
    if (visible) {
        if (!MapX11WindowWithoutWaiting(window_)) SDL_ShowWindow(window_);
    } else {
        if (!WithdrawX11WindowWithoutWaiting(window_)) SDL_HideWindow(window_);
    }
}

void SdlWindow::Move(Rect clientRect) {
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(window_, &left, &top);
    const int width = ScreenSide(clientRect.Width(), scale_);
    const int height = ScreenSide(clientRect.Height(), scale_);
    if (ToHostPixels(left, scale_) != clientRect.Left ||
        ToHostPixels(top, scale_) != clientRect.Top) {
        const SDL_Point place = ScreenPlace(clientRect, scale_, width, height);
        SDL_SetWindowPosition(window_, place.x, place.y);
    }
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

void SdlWindow::SetScale(double scale) {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int minimumWidth = 0;
    int minimumHeight = 0;
    SDL_GetWindowPosition(window_, &left, &top);
    SDL_GetWindowSize(window_, &width, &height);
    SDL_GetWindowMinimumSize(window_, &minimumWidth, &minimumHeight);
    const Point place{ToHostPixels(left, scale_), ToHostPixels(top, scale_)};
    const DeviceScale density(picture_.Density());
    const Size size = picture_.IsEmpty()
                          ? Size{ToHostPixels(width, scale_), ToHostPixels(height, scale_)}
                          : Size{density.ToLogicalLength(picture_.Width()),
                                 density.ToLogicalLength(picture_.Height())};
    if (Resizable()) {
        SDL_SetWindowMinimumSize(window_, ScreenSide(ToHostPixels(minimumWidth, scale_), scale),
                                 ScreenSide(ToHostPixels(minimumHeight, scale_), scale));
    }
    scale_ = scale;
    Move(Rect{place.X, place.Y, place.X + size.Width, place.Y + size.Height});
    Represent();
}

void SdlWindow::Raise() {
    raiseWhenShown_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) == 0;
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
}

void SdlWindow::Shown() {
    if (raiseWhenShown_) Raise();
}

void SdlWindow::Present(const Bitmap& backBuffer, std::span<const Rect> areas) {
    if (picture_.Width() != backBuffer.Width() || picture_.Height() != backBuffer.Height() ||
        picture_.Density() != backBuffer.Density()) {
        picture_ = backBuffer;
        Represent();
        return;
    }
    for (const Rect& area : areas) picture_.CopyArea(backBuffer, area);
    PutOnScreen(areas);
}

void SdlWindow::Represent() {
    const Rect whole = picture_.Bounds();
    PutOnScreen(std::span<const Rect>(&whole, 1));
}

// ScreenPicture remakes its enlargement whole when the size changes, which only the first area
// can meet: the others are then enlarged again, at no harm.
void SdlWindow::PutOnScreen(std::span<const Rect> areas) {
    if (presenter_) {
        const double factor = scale_ * DrawableDensity() / picture_.Density();
        std::vector<Rect> shownAreas;
        const Bitmap* shown = &picture_;
        for (Rect area : areas) {
            shown = &ScreenPicture(area, factor);
            shownAreas.push_back(area);
        }
        presenter_->Show(*shown, shownAreas);
        return;
    }
    // SDL makes a new surface after a resize; asking every time never uses a stale one.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    std::vector<SDL_Rect> rects;
    for (Rect area : areas) {
        const Bitmap& shown = ScreenPicture(area, scale_ / picture_.Density());
        const Rect copied = CopyToSurface(shown, area, *surface);
        if (!copied.IsEmpty()) {
            rects.push_back(SDL_Rect{copied.Left, copied.Top, copied.Width(), copied.Height()});
        }
    }
    if (rects.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

double SdlWindow::DrawableDensity() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Size drawable = presenter_->DrawableSize();
    if (width <= 0 || drawable.Width <= width) return 1.0;
    return std::min(static_cast<double>(drawable.Width) / width, DeviceScale::kMax);
}

const Bitmap& SdlWindow::ScreenPicture(Rect& area, double factor) {
    if (factor == 1.0) return picture_;
    const int width = ScreenSide(picture_.Width(), factor);
    const int height = ScreenSide(picture_.Height(), factor);
    if (enlarged_.Width() != width || enlarged_.Height() != height) {
        enlarged_ = Bitmap(width, height);
        area = picture_.Bounds();
    }
    area = EnlargeInto(picture_, area, factor, enlarged_);
    return enlarged_;
}

}  // namespace host
