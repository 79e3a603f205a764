#include "host/backend/sdl/sdl_scale.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace host {
namespace {

// Screen coordinates beyond what a window can have are kept inside the int32 range.
std::int32_t Clamped(double value) {
    return static_cast<std::int32_t>(std::clamp(value, double{INT32_MIN}, double{INT32_MAX}));
}

}  // namespace

std::int32_t ToScreenPixels(std::int32_t host, double scale) {
    if (scale == 1.0) return host;
    // nearbyint rounds halves to even in the default rounding mode.
    return Clamped(std::nearbyint(static_cast<double>(host) * scale));
}

std::int32_t ToHostPixels(std::int32_t screen, double scale) {
    if (scale == 1.0) return screen;
    if (!(scale > 0.0)) return screen;
    // The quotient is within one of the answer; the edge rule settles it.
    auto host = static_cast<std::int64_t>(std::floor(static_cast<double>(screen) / scale));
    const auto edge = [scale](std::int64_t x) { return std::nearbyint(static_cast<double>(x) * scale); };
    while (host > INT32_MIN && edge(host) > screen) --host;
    while (host < INT32_MAX && edge(host + 1) <= screen) ++host;
    return static_cast<std::int32_t>(host);
}

Rect ToScreenPixels(Rect host, double scale) {
    return Rect{ToScreenPixels(host.Left, scale), ToScreenPixels(host.Top, scale),
                ToScreenPixels(host.Right, scale), ToScreenPixels(host.Bottom, scale)};
}

BackendEvent ToHostPixels(BackendEvent event, double scale) {
    switch (event.EventType) {
        case BackendEvent::Type::PointerMove:
        case BackendEvent::Type::ButtonDown:
        case BackendEvent::Type::ButtonUp:
        case BackendEvent::Type::Wheel:
        case BackendEvent::Type::Moved:
        case BackendEvent::Type::Resized:
            event.X = ToHostPixels(event.X, scale);
            event.Y = ToHostPixels(event.Y, scale);
            return event;
        default:
            return event;
    }
}

}  // namespace host
