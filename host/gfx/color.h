#pragma once
// Colour values as the whole library uses them.
//
// A colour is a 32-bit value. With the top bit clear it is a 24-bit colour stored as 0x00BBGGRR
// (red in the low byte). With the top bit set it names a system colour whose index is in the low
// bits (0x8000000F is the button face); ResolveColor turns it into RGB through the host's
// system-colour table before any pixel is touched.

#include <cstdint>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A colour: 0x00BBGGRR with the top bit clear, or a system colour's index with it set.
using Color = std::uint32_t;

// The bit that marks a system colour.
constexpr Color kSystemColorFlag = 0x80000000u;

// The colour of red, green and blue (RGB()).
constexpr Color MakeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Color{red} | (Color{green} << 8) | (Color{blue} << 16);
}
// The red, green and blue bytes of a colour (GetRValue() and its siblings).
constexpr std::uint8_t RedOf(Color c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t GreenOf(Color c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(Color c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}
// Whether c names a system colour, and the colour that names system colour index.
constexpr bool IsSystemColor(Color c) {
    return (c & kSystemColorFlag) != 0;
}
constexpr Color SystemColor(int index) {
    return kSystemColorFlag | static_cast<Color>(index);
}

}  // namespace host

ZOVA_PUBLIC_END
