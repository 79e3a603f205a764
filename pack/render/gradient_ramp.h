#pragma once
// The colour of a gradient at a distance from its start colour, computed the one way every
// part of the engine must agree on: per channel Round(step * d + start) in double precision,
// clamped to 0..255.

#include <array>
#include <cstdint>

#include "host/gfx/color.h"

namespace zova {

class TzRamp {
  public:
    // startRgb and endRgb are resolved colours (0x00BBGGRR); length is L (0 gives steps of 255).
    TzRamp(host::Color startRgb, host::Color endRgb, std::int64_t length);

    // Channel 0 is red, 1 green, 2 blue.
    std::uint8_t Channel(int channel, double distance) const;
    // About where the channel's value before rounding is level: (level - start) / step, for a
    // channel that changes (a first guess that an exact search then checks).
    double DistanceNear(int channel, double level) const;
    // The colour at a distance, as 0x00BBGGRR.
    host::Color At(double distance) const;

  private:
    std::array<std::int32_t, 3> start_{};
    std::array<double, 3> step_{};
};

}  // namespace zova
