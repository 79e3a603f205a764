#pragma once
// Small ornaments the painters draw on off-screen canvases: one-pixel border lines along chosen
// edges of a rectangle, and the splitter's grip, a row or column of raised 3 x 3 dots. All are
// clipped by the canvas.

#include <cstdint>

#include "host/gfx/canvas.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

// Side bits of DrawBorderLines; kBorderAll draws the closed frame.
constexpr std::uint8_t kBorderTop = 1;
constexpr std::uint8_t kBorderBottom = 2;
constexpr std::uint8_t kBorderLeft = 4;
constexpr std::uint8_t kBorderRight = 8;
constexpr std::uint8_t kBorderAll = 15;

}  // namespace zova

// Sets the pen colour to color and draws, with the canvas's current pen, each edge whose bit is
// set: top, bottom, left, right, in that order, along rect's outermost pixels (corners
// included). The pen colour stays color, even when no side is drawn.
void DrawBorderLines(host::Canvas& canvas, host::Rect rect, std::uint8_t sides, host::Color color);

// A raised dot in the 3 x 3 pixels from (x, y), row by row (W white, G grey 0x808080,
// S silver 0xC0C0C0, . untouched):  W G .  /  G G W  /  . S W.  The brush colour is left white.
void Draw3DDot(host::Canvas& canvas, std::int32_t x, std::int32_t y);

// 27 dots every 3 pixels, from 40 pixels before (x, y) to 40 after it: a column (dots at
// y - 40, y -37, ..., y + 38) or, when horizontal, a row. Nothing when x or y is 0 or less.
void DrawGrip(host::Canvas& canvas, std::int32_t x, std::int32_t y, bool horizontal);

namespace zova {

// DrawBorderLines with lines unit pixels thick: at 1 on a canvas of factor 1 exactly that;
// otherwise each line fills the unit-thick band of rect's edge it stands for, so that it covers
// the device pixels of those logical ones and stays inside rect at any factor.
void DrawBorderLinesOfUnit(host::Canvas& canvas, host::Rect rect, std::uint8_t sides,
                           host::Color color, std::int32_t unit);

// Draw3DDot and DrawGrip with every length (the dot's pixels, the spacing, the reach) unit
// times as long; at 1 exactly those.
void Draw3DDotOfUnit(host::Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t unit);
void DrawGripOfUnit(host::Canvas& canvas, std::int32_t x, std::int32_t y, bool horizontal,
                    std::int32_t unit);

}  // namespace zova

ZOVA_PUBLIC_END
