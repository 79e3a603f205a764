#pragma once
// Caption drawing shared by the painters: the DrawText flag word for a control's text
// alignment, and the caption itself in one of three looks — plain, with a drop shadow, or
// embossed when the control is disabled.

#include <cstdint>
#include <string_view>

#include "host/gfx/canvas.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

// Alignment codes of CaptionDrawFlags.
constexpr std::uint8_t kCaptionAlignLeft = 0;
constexpr std::uint8_t kCaptionAlignRight = 1;
constexpr std::uint8_t kCaptionAlignCenter = 2;

}  // namespace zova

// DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS, plus DT_RIGHT for alignment 1 or DT_CENTER for 2
// (any other code stays left), plus DT_WORDBREAK with wordWrap or DT_SINGLELINE without.
// Centred single-line text is 0x8825, left single-line text 0x8824.
std::uint32_t CaptionDrawFlags(std::uint8_t alignment, bool wordWrap);

// Draws text in rect with flags (DrawText semantics) on a clear brush, which stays clear.
// Enabled: in the canvas font colour, over a copy in shadowColor one pixel down and right when
// shadow is set; the font colour is the same afterwards. Disabled (shadow is ignored): in
// COLOR_BTNSHADOW over a COLOR_BTNHIGHLIGHT copy one pixel down and right, and the font colour
// stays COLOR_BTNSHADOW.
void DrawCaptionText(host::Canvas& canvas, std::string_view text, host::Rect rect,
                     std::uint32_t flags, bool enabled, bool shadow, host::Color shadowColor);

namespace zova {

// DrawCaptionText with the shadow and the emboss copy offset pixels down and right instead of
// one.
void DrawCaptionTextOffset(host::Canvas& canvas, std::string_view text, host::Rect rect,
                           std::uint32_t flags, bool enabled, bool shadow, host::Color shadowColor,
                           std::int32_t offset);

}  // namespace zova

ZOVA_PUBLIC_END
