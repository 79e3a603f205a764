/*
 * Clips one rectangle of host pixels to both sides, then has SDL convert it into the surface in a
 * single call made between lock and unlock.
 */
#include "host/backend/sdl/sdl_surface_copy.h"

#include <cstddef>
#include <cstdint>

namespace host {

Rect CopyToSurface(const Bitmap& source, Rect area, SDL_Surface& surface) {
    const Rect cut =
        IntersectRect(IntersectRect(area, source.Bounds()), RectOfSize(surface.w, surface.h));
    if (cut.IsEmpty()) return Rect{};
    // The pixels of such a surface may be touched only while it is locked, so this precedes the
    // pointer arithmetic below.
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return Rect{};

    // Both pointers name the top-left pixel of cut: for Left 10, the source starts 30 bytes into
    // its row.
    const std::uint8_t* from = source.Row(cut.Top) + std::size_t{3} * cut.Left;
    auto* to = static_cast<std::uint8_t*>(surface.pixels) +
               static_cast<std::ptrdiff_t>(cut.Top) * surface.pitch +
               static_cast<std::ptrdiff_t>(cut.Left) * surface.format->BytesPerPixel;
    // The bitmap's byte order (blue, green, red) is SDL's BGR24 array format.
    const int result = SDL_ConvertPixels(cut.Width(), cut.Height(), SDL_PIXELFORMAT_BGR24, from,
                                         static_cast<int>(source.Stride()), surface.format->format,
                                         to, surface.pitch);

    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return result == 0 ? cut : Rect{};
}

}  // namespace host
