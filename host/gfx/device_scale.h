#pragma once
// Between logical pixels (every position and size the host and the pack use) and device pixels
// (a screen's, or a back buffer drawn for it) at a factor from 1 to 4, whole or not.
//
// One rounding rule serves every mapping: logical coordinate x lies at device coordinate
// round(x * factor), halves to even. So the device edges of two logical rectangles that meet
// still meet, logical pixel x covers the device pixels round(x * factor) up to
// round((x + 1) * factor) - 1 (at least one), and a device pixel belongs to exactly one logical
// pixel.

#include <cstdint>

#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The nearest factor from 1 to 4 (1 for a value that is not a number).
double ClampedScale(double factor);

// A factor between logical and device pixels, with the one rounding rule above.
class DeviceScale {
  public:
    // The largest factor there is.
    static constexpr double kMax = 4.0;

    // Factor 1; any factor outside 1..4 (or not a number) counts as 1.
    DeviceScale() = default;
    explicit DeviceScale(double factor);

    // Device pixels per logical pixel, across and down.
    double Factor() const { return factor_; }
    // Factor 1: device and logical pixels are the same.
    bool IsOne() const { return factor_ == 1.0; }

    // The device coordinate of a logical coordinate, kept inside the int32 range.
    std::int32_t ToDevice(std::int64_t logical) const;
    // Each edge mapped alone.
    Rect ToDevice(Rect logical) const;
    // The logical pixel that covers a device pixel: the largest x with ToDevice(x) <= device
    // (so a device point left of or above a logical rectangle stays outside it).
    std::int32_t ToLogical(std::int32_t device) const;
    // The shortest logical length from 0 whose device length is at least device pixels (0 for
    // none): what a measurement made in device pixels is worth in logical ones.
    std::int32_t ToLogicalLength(std::int32_t device) const;
    // A pen's drawn width at this factor: max(1, round(width * factor)).
    std::int32_t PenWidth(std::int64_t width) const;

    // The same factor.
    friend bool operator==(const DeviceScale&, const DeviceScale&) = default;

  private:
    double factor_ = 1.0;
};

}  // namespace host

ZOVA_PUBLIC_END
