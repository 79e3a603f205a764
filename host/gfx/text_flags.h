#pragma once
// The DrawText flag bits the library understands, with their Win32 values.

#include <cstdint>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// Where the text goes in its rectangle, how it breaks, and what DrawText measures or cuts, as in
// Win32.
constexpr std::uint32_t DT_TOP = 0x0;
constexpr std::uint32_t DT_LEFT = 0x0;
constexpr std::uint32_t DT_CENTER = 0x1;
constexpr std::uint32_t DT_RIGHT = 0x2;
constexpr std::uint32_t DT_VCENTER = 0x4;
constexpr std::uint32_t DT_BOTTOM = 0x8;
constexpr std::uint32_t DT_WORDBREAK = 0x10;
constexpr std::uint32_t DT_SINGLELINE = 0x20;
constexpr std::uint32_t DT_NOCLIP = 0x100;
constexpr std::uint32_t DT_CALCRECT = 0x400;
constexpr std::uint32_t DT_NOPREFIX = 0x800;
constexpr std::uint32_t DT_END_ELLIPSIS = 0x8000;

}  // namespace host

ZOVA_PUBLIC_END
