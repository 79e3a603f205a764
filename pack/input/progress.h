#pragma once
// The value of a progress bar: a position clamped to Min..Max and its whole percentage.

#include <cstdint>

#include "host/ui/control.h"
#include "host/ui/messages.h"

// Sent by a progress bar to itself with its new position in wParam.
constexpr std::uint32_t TZ_POSITION_CHANGED = host::WM_USER + 2;

void SetPosition(host::Control& control, std::int32_t value);
std::int32_t GetPosition(host::Control& control);
std::int32_t GetPercent(host::Control& control);
std::int32_t GetMax(host::Control& control);
std::int32_t GetMin(host::Control& control);
