#pragma once
// The value of a progress bar: a position clamped to Min..Max and its whole percentage.

#include <cstdint>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

// Sent by a progress bar to itself with its new position in wParam.
constexpr std::uint32_t TZ_POSITION_CHANGED = host::WM_USER + 2;

// Moves the bar: the value clamped to Min..Max becomes the position, the percentage follows
// (the position's distance from Min over the range, rounded; 0 when Min equals Max), the bar
// sends itself TZ_POSITION_CHANGED and invalidates. For a value outside the range the message
// comes twice, both times with the clamped position. Nothing on a control without a record.
void SetPosition(host::Control& control, std::int32_t value);

namespace zova {

// The position, and the whole percentage 0..100 the bar shows; 0 without a record.
std::int32_t GetPosition(host::Control& control);
std::int32_t GetPercent(host::Control& control);
// The range, 0..100 for a new bar. It has no setters: a program that wants another range
// writes the record's Min and Max and then calls SetPosition, which works the percentage out.
std::int32_t GetMax(host::Control& control);
std::int32_t GetMin(host::Control& control);

}  // namespace zova

ZOVA_PUBLIC_END
