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

}  // namespace

}  // namespace zova

using namespace zova;

void DrawBorderLines(host::Canvas& canvas, host::Rect rect, std::uint8_t sides, host::Color color) {
    canvas.SetPenColor(color);
    const auto [left, top, right, bottom] = rect;
    if ((sides & kBorderTop) != 0) Line(canvas, left, top, right, top);
    if ((sides & kBorderBottom) != 0) Line(canvas, left, Before(bottom), right, Before(bottom));
    if ((sides & kBorderLeft) != 0) Line(canvas, left, top, left, bottom);
    if ((sides & kBorderRight) != 0) Line(canvas, Before(right), top, Before(right), bottom);
}

void Draw3DDot(host::Canvas& canvas, std::int32_t x, std::int32_t y) {
    if (x > kMaxCoordinate - 3 || y > kMaxCoordinate - 3) return;  // beyond every bitmap
    canvas.SetBrushColor(kDotGrey);
    canvas.FillRect(host::Rect{x, y, x + 2, y + 2});
    canvas.SetBrushColor(kDotWhite);
    canvas.FillRect(host::Rect{x + 1, y + 1, x + 3, y + 3});
    canvas.SetPixel(x + 1, y + 2, kDotSilver);
    canvas.SetPixel(x + 1, y + 1, kDotGrey);
    canvas.SetPixel(x, y, kDotWhite);
}

void DrawGrip(host::Canvas& canvas, std::int32_t x, std::int32_t y, bool horizontal) {
    if (x <= 0 || y <= 0) return;
    const std::int64_t along = horizontal ? x : y;
    for (std::int64_t p = along - 40; p <= along + 38 && p <= kMaxCoordinate; p += 3) {
        const auto position = static_cast<std::int32_t>(p);
        if (horizontal) {
            Draw3DDot(canvas, position, y);
        } else {
            Draw3DDot(canvas, x, position);
        }
    }
}
