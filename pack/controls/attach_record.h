#pragma once
// How the creation functions attach a record: AttachControlData (pack/core/control_data.h) with
// the release step of a pack control, which kills timers 1 (fade) and 2 (double click) before
// the record's bitmaps are freed, so no tick can reach a freed record.

#include <cstdint>

#include "pack/core/control_data.h"

namespace zova {

TzControlData& AttachRecord(host::Control& control, TzControlKind kind, std::int32_t width,
                            std::int32_t height, std::uint8_t showCaption);

}  // namespace zova
