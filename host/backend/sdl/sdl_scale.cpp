/*
 * Converts coordinates, rectangles and events between host and screen pixels by handing the
 * arithmetic to a DeviceScale built for each call, so both directions follow one rounding rule.
 */
#include "host/backend/sdl/sdl_scale.h"

#include "host/gfx/device_scale.h"

namespace host {

std::int32_t ToScreenPixels(std::int32_t host, double scale) {
    return DeviceScale(scale).ToDevice(host);
}

std::int32_t ToHostPixels(std::int32_t screen, double scale) {
    return DeviceScale(scale).ToLogical(screen);
}

Rect ToScreenPixels(Rect host, double scale) {
    return DeviceScale(scale).ToDevice(host);
}

BackendEvent ToHostPixels(BackendEvent event, double scale) {
    switch (event.EventType) {
        case BackendEvent::Type::PointerMove:
        case BackendEvent::Type::ButtonDown:
        case BackendEvent::Type::ButtonUp:
        case BackendEvent::Type::Wheel:
        case BackendEvent::Type::Moved:
        // A size is mapped like a position: at scale 2, a width of 801 becomes 400, leaving out
        // the half-covered host column.
        case BackendEvent::Type::Resized:
            event.X = ToHostPixels(event.X, scale);
            event.Y = ToHostPixels(event.Y, scale);
            return event;
        default:
            return event;
    }
}

}  // namespace host
