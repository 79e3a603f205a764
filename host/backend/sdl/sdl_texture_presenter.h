#pragma once
// Showing a window's pictures through an SDL renderer and a streaming texture: the way to a
// window's pixels where the system gives no framebuffer of its own (Wayland). Unlike SDL's
// window surface there, which has one pixel per point of the window's size, the texture has the
// drawable's pixels, so on a compositor's dense output each device pixel is shown as it is.

#include <SDL2/SDL_render.h>

#include <memory>
#include <span>

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"

namespace host {

// Whether windows of SDL's video driver need a presenter: every driver but those whose windows
// have a framebuffer of the system's (XShm under X11, GDI under Windows, memory for the virtual
// ones), which SDL's window surface writes to directly.
bool NeedsTexturePresenter(const char* driver);

// One window's renderer and texture.
class SdlTexturePresenter {
  public:
    // A renderer for the window (SDL's GL one, drawn by Mesa's software GL where there is no
    // GPU); null when SDL offers none.
    static std::unique_ptr<SdlTexturePresenter> Create(SDL_Window* window);
    ~SdlTexturePresenter();
    SdlTexturePresenter(const SdlTexturePresenter&) = delete;
    SdlTexturePresenter& operator=(const SdlTexturePresenter&) = delete;

    // The window's drawable size in pixels (0 x 0 when unknown).
    Size DrawableSize() const;
    // Takes the areas of picture (drawn at the drawable's size) into the texture and shows the
    // whole texture over the drawable. A picture of another size than the last replaces the
    // texture. False when the system refused.
    bool Show(const Bitmap& picture, std::span<const Rect> areas);

  private:
    explicit SdlTexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    Size textureSize_;
};

}  // namespace host
