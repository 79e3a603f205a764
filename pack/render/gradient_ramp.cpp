#include "pack/render/gradient_ramp.h"

#include <algorithm>

#include "pack/render/rounding.h"

namespace zova {

TzRamp::TzRamp(host::Color startRgb, host::Color endRgb, std::int64_t length) {
    const std::array<std::int32_t, 3> end{host::RedOf(endRgb), host::GreenOf(endRgb),
                                          host::BlueOf(endRgb)};
    start_ = {host::RedOf(startRgb), host::GreenOf(startRgb), host::BlueOf(startRgb)};
    for (int c = 0; c < 3; ++c) {
        step_[c] = length != 0
                       ? static_cast<double>(end[c] - start_[c]) / static_cast<double>(length)
                       : 255.0;
    }
}

std::uint8_t TzRamp::Channel(int channel, double distance) const {
    // Clamping before rounding gives the same byte as rounding first (both ends are integers)
    // and keeps the conversion in range however far the distance runs past the length.
    const double value = step_[channel] * distance + start_[channel];
    return static_cast<std::uint8_t>(RoundHalfEven(std::clamp(value, 0.0, 255.0)));
}

double TzRamp::DistanceNear(int channel, double level) const {
    return (level - start_[channel]) / step_[channel];
}

host::Color TzRamp::At(double distance) const {
    return host::MakeRgb(Channel(0, distance), Channel(1, distance), Channel(2, distance));
}

}  // namespace zova
