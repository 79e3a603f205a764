/*
 * Maps logical rectangles to device pixels counted from a frame's origin. A frame copies the
 * length unit when it is made, so a ScopedLengthUnit affects frames made during its life and
 * leaves earlier ones alone.
 */
#include "pack/paint/device_frame.h"

#include <algorithm>

#include "host/ui/form.h"

namespace zova {

namespace {

std::int32_t lengthUnit = 1;

}  // namespace

host::Rect TzDeviceFrame::Pixels(host::Rect logical) const {
    if (Scale.IsOne()) return logical;
    const std::int32_t x = Scale.ToDevice(Origin.X);
    const std::int32_t y = Scale.ToDevice(Origin.Y);
    // Edges are scaled from the form's origin, not as lengths, so rectangles that share an edge
    // still meet after rounding. At factor 1.5 and origin 2, an edge at 4 gives 9 - 3 = 6.
    return host::Rect{Scale.ToDevice(std::int64_t{Origin.X} + logical.Left) - x,
                      Scale.ToDevice(std::int64_t{Origin.Y} + logical.Top) - y,
                      Scale.ToDevice(std::int64_t{Origin.X} + logical.Right) - x,
                      Scale.ToDevice(std::int64_t{Origin.Y} + logical.Bottom) - y};
}

host::Canvas TzDeviceFrame::CanvasOver(host::Bitmap& bitmap, host::Point at) const {
    bitmap.SetDensity(Scale.Factor());
    const host::Point origin{Origin.X + at.X, Origin.Y + at.Y};
    return host::Canvas(bitmap, origin, bitmap.Bounds(),
                        host::Point{Scale.ToDevice(origin.X), Scale.ToDevice(origin.Y)});
}

TzDeviceFrame FormFrame(host::Control& control) {
    const host::Form* form = control.GetForm();
    const double density = form != nullptr ? form->BackBuffer().Density() : 1.0;
    return TzDeviceFrame{host::DeviceScale(density), control.ClientOriginInForm(),
                         PackLengthUnit()};
}

TzDeviceFrame CanvasFrame(const host::Canvas& canvas) {
    return TzDeviceFrame{canvas.GetDeviceScale(), canvas.Origin(), PackLengthUnit()};
}

std::int32_t PackLengthUnit() {
    return lengthUnit;
}

ScopedLengthUnit::ScopedLengthUnit(std::int32_t unit) : saved_(lengthUnit) {
    // A unit of 0 or less counts as 1.
    lengthUnit = std::max(unit, 1);
}

// Nested scopes must end in reverse order, or a stale unit comes back.
ScopedLengthUnit::~ScopedLengthUnit() {
    lengthUnit = saved_;
}

}  // namespace zova
