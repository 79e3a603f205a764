#pragma once
// The one real-to-integer conversion of the pack: to the nearest integer, halves to the even
// neighbour (127.5 -> 128, 0.5 -> 0, 1.5 -> 2, -2.5 -> -2).

#include <cmath>
#include <cstdint>

namespace zova {

inline std::int32_t RoundHalfEven(double value) {
    // std::nearbyint rounds in the current mode, which the program never changes from
    // to-nearest-even.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace zova
