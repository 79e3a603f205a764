#include "host/backend/sdl/sdl_scale.h"

#include <climits>

namespace host {
namespace {

// Screen coordinates beyond what a window can have are kept inside the int32 range.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

std::int32_t ToHostPixels(std::int32_t screen, int scale) {
    if (scale <= 1) return screen;
    const std::int32_t quotient = screen / scale;
    return screen % scale < 0 ? quotient - 1 : quotient;
}

Rect ToScreenPixels(Rect host, int scale) {
    if (scale <= 1) return host;
    const auto times = [scale](std::int32_t value) { return Clamped(std::int64_t{value} * scale); };
    return Rect{times(host.Left), times(host.Top), times(host.Right), times(host.Bottom)};
}

BackendEvent ToHostPixels(BackendEvent event, int scale) {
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
