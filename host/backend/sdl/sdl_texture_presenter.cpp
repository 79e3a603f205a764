/*
 * Shows pictures by keeping one streaming texture the size of the last picture, uploading the
 * changed areas into it and drawing it over the whole window. The texture lasts from one Show to
 * the next, so callers need to pass only what changed; a change of size forces a full upload.
 */
#include "host/backend/sdl/sdl_texture_presenter.h"

#include <cstddef>
#include <cstring>

namespace host {

bool NeedsTexturePresenter(const char* driver) {
    if (driver == nullptr) return true;
    for (const char* name : {"x11", "windows", "offscreen", "dummy"}) {
        if (std::strcmp(driver, name) == 0) return false;
    }
    return true;
}

std::unique_ptr<SdlTexturePresenter> SdlTexturePresenter::Create(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) return nullptr;
    return std::unique_ptr<SdlTexturePresenter>(new SdlTexturePresenter(renderer));
}

SdlTexturePresenter::~SdlTexturePresenter() {
    // The texture goes first: destroying a renderer also frees its textures, which would leave
    // texture_ dangling.
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

Size SdlTexturePresenter::DrawableSize() const {
    Size size;
    if (SDL_GetRendererOutputSize(renderer_, &size.Width, &size.Height) != 0) return Size{};
    return size;
}

bool SdlTexturePresenter::Show(const Bitmap& picture, std::span<const Rect> areas) {
    if (picture.IsEmpty()) return false;
    const Size size{picture.Width(), picture.Height()};
    if (texture_ == nullptr || !(size == textureSize_)) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        // The bitmap's byte order (blue, green, red) is SDL's BGR24 array format.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGR24, SDL_TEXTUREACCESS_STREAMING,
                                     size.Width, size.Height);
        // texture_ is null after a failure, so the next Show tries to create it again.
        if (texture_ == nullptr) return false;
        textureSize_ = size;
        // A new texture has no defined contents, so the whole picture is uploaded whatever areas
        // were asked for. The nested call finds the size matching and does not recurse again.
        const Rect whole = picture.Bounds();
        return Show(picture, std::span<const Rect>(&whole, 1));
    }
    for (const Rect& area : areas) {
        const Rect cut = IntersectRect(area, picture.Bounds());
        if (cut.IsEmpty()) continue;
        const SDL_Rect rect{cut.Left, cut.Top, cut.Width(), cut.Height()};
        const std::uint8_t* first = picture.Row(cut.Top) + std::size_t{3} * cut.Left;
        // The stride lets SDL step over the rest of each bitmap row when the cut is narrower than
        // the picture.
        if (SDL_UpdateTexture(texture_, &rect, first, static_cast<int>(picture.Stride())) != 0) {
            return false;
        }
    }
    // A renderer's back buffer holds nothing certain after a present, so all of it is drawn.
    if (SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return false;
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace host
