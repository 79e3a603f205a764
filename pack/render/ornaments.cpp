/*
 * Draws border lines and raised grip dots on a canvas, with lengths multiplied by a unit. The
 * plain entry points at the end pass unit 1 to the OfUnit versions, which do the work. Borders are
 * pen lines at unit 1 on an unscaled canvas and filled bands otherwise; a grip is a loop of dots,
 * each built from overlapping squares. The canvas's pen and brush colours are changed and not
 * restored.
 */
#include "pack/render/ornaments.h"

#include <limits>

namespace zova {

namespace {

constexpr std::int32_t kMaxCoordinate = std::numeric_limits<std::int32_t>::max();

constexpr host::Color kDotGrey = 0x808080;
constexpr host::Color kDotWhite = 0xFFFFFF;
constexpr host::Color kDotSilver = 0xC0C0C0;

void Line(host::Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1,
          std::int32_t y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);  // the end point is left out, so every line stays inside the rect
}

// v - 1, except at the lowest coordinate, where nothing could be drawn anyway.
std::int32_t Before(std::int32_t v) {
    return v == std::numeric_limits<std::int32_t>::min() ? v : v - 1;
}

// The band of rect's edges, unit thick, in the order and with the ends of the lines.
void FillBands(host::Canvas& canvas, host::Rect rect, std::uint8_t sides, host::Color color,
               std::int32_t unit) {
    const auto [left, top, right, bottom] = rect;
    const auto inner = [](std::int32_t edge, std::int64_t by) {
        return static_cast<std::int32_t>(std::int64_t{edge} + by);
    };
    if ((sides & kBorderTop) != 0) canvas.FillRect({left, top, right, inner(top, unit)}, color);
    if ((sides & kBorderBottom) != 0) {
        // Bands grow inward from the exclusive edge: with bottom = 6 and unit 2 this fills rows 4
        // and 5.
        canvas.FillRect({left, inner(bottom, -unit), right, bottom}, color);
    }
    if ((sides & kBorderLeft) != 0) canvas.FillRect({left, top, inner(left, unit), bottom}, color);
    if ((sides & kBorderRight) != 0) {
        canvas.FillRect({inner(right, -unit), top, right, bottom}, color);
    }
}

}  // namespace

void DrawBorderLinesOfUnit(host::Canvas& canvas, host::Rect rect, std::uint8_t sides,
                           host::Color color, std::int32_t unit) {
    // Set before the branch, although the bands get their colour as an argument, so the pen colour
    // ends the same on both paths.
    canvas.SetPenColor(color);
    if (unit != 1 || !canvas.GetDeviceScale().IsOne()) {
        // A pen wider than a pixel would be centred on each line, half outside rect.
        if (rect.Left < rect.Right && rect.Top < rect.Bottom) {
            FillBands(canvas, rect, sides, color, unit);
        }
        return;
    }
    const auto [left, top, right, bottom] = rect;
    if ((sides & kBorderTop) != 0) Line(canvas, left, top, right, top);
    // Right and Bottom are exclusive, hence the step back. For the rect 0, 0, 10, 5 this line
    // covers columns 0..9 of row 4, and the right edge covers rows 0..4 of column 9.
    if ((sides & kBorderBottom) != 0) Line(canvas, left, Before(bottom), right, Before(bottom));
    if ((sides & kBorderLeft) != 0) Line(canvas, left, top, left, bottom);
    if ((sides & kBorderRight) != 0) Line(canvas, Before(right), top, Before(right), bottom);
}

void Draw3DDotOfUnit(host::Canvas& canvas, std::int32_t x, std::int32_t y, std::int32_t unit) {
    const std::int32_t u = unit;
    // Written as a subtraction because x + 3 * u, the dot's far edge, could overflow for a large
    // x.
    if (x > kMaxCoordinate - 3 * u || y > kMaxCoordinate - 3 * u) return;  // beyond every bitmap
    const auto block = [&canvas, u](std::int32_t bx, std::int32_t by, host::Color color) {
        if (u == 1) {
            canvas.SetPixel(bx, by, color);
        } else {
            canvas.FillRect(host::Rect{bx, by, bx + u, by + u}, color);
        }
    };
    // The order matters: the white square overwrites the grey one's lower right block, which is
    // then put back to grey. The single blocks come last, over both squares, and pass their own
    // colours, so the brush stays white.
    canvas.SetBrushColor(kDotGrey);
    canvas.FillRect(host::Rect{x, y, x + 2 * u, y + 2 * u});
    canvas.SetBrushColor(kDotWhite);
    canvas.FillRect(host::Rect{x + u, y + u, x + 3 * u, y + 3 * u});
    block(x + u, y + 2 * u, kDotSilver);
    block(x + u, y + u, kDotGrey);
    block(x, y, kDotWhite);
}

void DrawGripOfUnit(host::Canvas& canvas, std::int32_t x, std::int32_t y, bool horizontal,
                    std::int32_t unit) {
    // Tests the anchor only; dots before it may still have negative coordinates, as with y = 10,
    // where the first dot of a column is at -30.
    if (x <= 0 || y <= 0) return;
    const std::int64_t along = horizontal ? x : y;
    const std::int64_t u = unit;
    // The counter is 64-bit so that along + 38 * u can't wrap near the top of the range. At unit 2
    // and along = 100, the dots start at 20, 26 and so on up to 176, 27 in all.
    for (std::int64_t p = along - 40 * u; p <= along + 38 * u && p <= kMaxCoordinate; p += 3 * u) {
        const auto position = static_cast<std::int32_t>(p);
        if (horizontal) {
            Draw3DDotOfUnit(canvas, position, y, unit);
        } else {
            Draw3DDotOfUnit(canvas, x, position, unit);
        }
    }
}

}  // namespace zova

using namespace zova;

void DrawBorderLines(host::Canvas& canvas, host::Rect rect, std::uint8_t sides, host::Color color) {
    DrawBorderLinesOfUnit(canvas, rect, sides, color, 1);
}

void Draw3DDot(host::Canvas& canvas, std::int32_t x, std::int32_t y) {
    Draw3DDotOfUnit(canvas, x, y, 1);
}

void DrawGrip(host::Canvas& canvas, std::int32_t x, std::int32_t y, bool horizontal) {
    DrawGripOfUnit(canvas, x, y, horizontal, 1);
}
