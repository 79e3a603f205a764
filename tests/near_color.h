#pragma once
// Colour comparison for pictures of anti-aliased text: the stems of the narrow default face at
// its small default size seldom cover a pixel whole, so text shows in about its colour.

#include <cstdlib>

#include "host/gfx/color.h"

namespace host_test {

// Whether every channel of a lies within tolerance of b's.
inline bool NearColor(host::Color a, host::Color b, int tolerance = 0x28) {
    return std::abs(host::RedOf(a) - host::RedOf(b)) <= tolerance &&
           std::abs(host::GreenOf(a) - host::GreenOf(b)) <= tolerance &&
           std::abs(host::BlueOf(a) - host::BlueOf(b)) <= tolerance;
}

}  // namespace host_test
