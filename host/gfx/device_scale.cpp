/*
 * Rounds logical coordinates to device ones, and inverts that by testing candidates against the
 * same rounding, so both directions agree on every edge.
 */
#include "host/gfx/device_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace host {
namespace {

// nearbyint rounds halves to even in the default rounding mode.
double Edge(std::int64_t logical, double factor) {
    return std::nearbyint(static_cast<double>(logical) * factor);
}

std::int32_t Clamped(double value) {
    // Clamp before the cast: converting an out-of-range double to int32 is undefined.
    return static_cast<std::int32_t>(std::clamp(value, double{INT32_MIN}, double{INT32_MAX}));
}

}  // namespace

double ClampedScale(double factor) {
    // The negated test also catches NaN, which fails every ordered comparison.
    if (!(factor >= 1.0)) return 1.0;
    return std::min(factor, DeviceScale::kMax);
}

// Unlike ClampedScale, a factor of 5 becomes 1 here, not 4.
DeviceScale::DeviceScale(double factor) : factor_(factor >= 1.0 && factor <= kMax ? factor : 1.0) {}

std::int32_t DeviceScale::ToDevice(std::int64_t logical) const {
    if (IsOne()) return Clamped(static_cast<double>(logical));
    return Clamped(Edge(logical, factor_));
}

Rect DeviceScale::ToDevice(Rect logical) const {
    return Rect{ToDevice(logical.Left), ToDevice(logical.Top), ToDevice(logical.Right),
                ToDevice(logical.Bottom)};
}

// At factor 1.5, device 4 starts at floor(2.67) = 2, then moves to 3 because edge 4.5 rounds to 4.
std::int32_t DeviceScale::ToLogical(std::int32_t device) const {
    if (IsOne()) return device;
    // The quotient is within one of the answer; the edge rule settles it.
    auto logical = static_cast<std::int64_t>(std::floor(static_cast<double>(device) / factor_));
    while (logical > INT32_MIN && Edge(logical, factor_) > device) --logical;
    while (logical < INT32_MAX && Edge(logical + 1, factor_) <= device) ++logical;
    return static_cast<std::int32_t>(logical);
}

std::int32_t DeviceScale::ToLogicalLength(std::int32_t device) const {
    if (device <= 0) return 0;
    // The last device pixel's logical pixel must be included, hence the plus one.
    return ToLogical(device - 1) + 1;
}

std::int32_t DeviceScale::PenWidth(std::int64_t width) const {
    return std::max(ToDevice(width), 1);
}

}  // namespace host
