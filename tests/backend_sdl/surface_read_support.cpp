/*
 * Turns surface pixels into host colours and back by way of SDL's own mapping, so the tests have a
 * reference apart from the copying code they check. Reading fetches the raw pixel value and lets
 * SDL split it into channels. Filling and KeptColor share one mapping from colour to pixel value,
 * so both round a colour alike.
 */
#include "tests/backend_sdl/surface_read_support.h"

#include <cstring>

namespace host_test {
namespace {

std::uint32_t RawPixel(const SDL_Surface& surface, std::int32_t x, std::int32_t y) {
    // pitch is the row length in bytes and may exceed width times pixel size, so rows are stepped
    // by it.
    const auto* at = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch +
                     x * surface.format->BytesPerPixel;
    // SDL's packed pixels are native integers; its 3-byte ones are read as little-endian.
    switch (surface.format->BytesPerPixel) {
        case 4: {
            std::uint32_t value;
            // memcpy reads the value without requiring an aligned address.
            std::memcpy(&value, at, 4);
            return value;
        }
        case 2: {
            std::uint16_t value;
            std::memcpy(&value, at, 2);
            return value;
        }
        case 3:
            return at[0] | (at[1] << 8) | (at[2] << 16);
        default:
            return at[0];
    }
}

host::Color FromRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return host::Color{r} | (host::Color{g} << 8) | (host::Color{b} << 16);
}

std::uint32_t Mapped(const SDL_PixelFormat& format, host::Color color) {
    return SDL_MapRGB(&format, color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

host::Color SurfaceColor(const SDL_Surface& surface, std::int32_t x, std::int32_t y) {
    std::uint8_t r, g, b;
    SDL_GetRGB(RawPixel(surface, x, y), surface.format, &r, &g, &b);
    return FromRgb(r, g, b);
}

host::Color KeptColor(const SDL_PixelFormat& format, host::Color color) {
    std::uint8_t r, g, b;
    // Maps to the format and straight back, so what comes out has lost just the bits the format
    // lacks.
    SDL_GetRGB(Mapped(format, color), &format, &r, &g, &b);
    return FromRgb(r, g, b);
}

void FillSurface(SDL_Surface& surface, host::Color color) {
    SDL_FillRect(&surface, nullptr, Mapped(*surface.format, color));
}

}  // namespace host_test
