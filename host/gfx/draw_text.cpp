#include "host/gfx/draw_text.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "host/gfx/canvas_clip.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/text_paint.h"

namespace host {
namespace {

std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Floor division by two, also for negative values (an arithmetic shift).
std::int64_t HalfFloor(std::int64_t v) {
    // Turns -3 into -2, where a division would give -1.
    return v >> 1;
}

std::int64_t LineLeft(const Rect& r, std::int64_t lineWidth, std::uint32_t flags) {
    // C++ division rounds toward zero, as the centring does.
    if (flags & DT_CENTER) return (std::int64_t{r.Left} + r.Right - lineWidth) / 2;
    if (flags & DT_RIGHT) return r.Right - lineWidth;
    return r.Left;
}

std::int64_t FirstLineTop(const Rect& r, std::int64_t lineHeight, std::uint32_t flags) {
    if (!(flags & DT_SINGLELINE)) return r.Top;
    // Half the rectangle's height rounds toward zero (down, but up when the height is negative:
    // B < T), half the line's height down.
    if (flags & DT_VCENTER) {
        return r.Top + (std::int64_t{r.Bottom} - r.Top) / 2 - HalfFloor(lineHeight);
    }
    if (flags & DT_BOTTOM) return std::int64_t{r.Bottom} - lineHeight;
    return r.Top;
}

void PaintLines(Bitmap& bitmap, Rect area, Point origin, const Font& font, const ScaledFont& scaled,
                const ShapedText& text, const Rect& r, std::int64_t top, std::uint32_t flags) {
    const std::vector<ShapedLine>& lines = text.Lines;
    const LineStyle style{ResolveColor(font.FontColor), font.Underline, font.StrikeOut};
    const std::int64_t h = scaled.Metrics.Height;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::int64_t y = top + static_cast<std::int64_t>(i) * h + origin.Y;
        if (y >= area.Bottom) break;
        if (y + h <= area.Top) continue;
        const std::int64_t x = LineLeft(r, lines[i].Width, flags) + origin.X;
        PaintShapedLine(bitmap, area, scaled, text, lines[i], x, y, style);
    }
}

// How many lines a drawing shows: those whose top lies at or above the bottom, and at least one.
std::size_t LineLimit(const Rect& r, std::int64_t lineHeight, std::uint32_t flags) {
    // The height test also protects the division below from a zero divisor.
    if (flags & (DT_SINGLELINE | DT_CALCRECT | DT_NOCLIP) || lineHeight <= 0) return kAllLines;
    const std::int64_t room = std::int64_t{r.Bottom} - r.Top;
    // Covers a negative room too, where the formula below could give 0 lines.
    if (room < lineHeight) return 1;
    // A room of 32 with lines of 16 gives 3: the tops are at 0, 16 and 32, and the last one,
    // exactly at the bottom, still counts.
    return static_cast<std::size_t>(room / lineHeight + 1);
}

}  // namespace

std::int32_t DrawTextAt(Bitmap& bitmap, Rect clip, Point origin, const Font& font,
                        std::string_view text, Rect& r, std::uint32_t flags) {
    const ScaledFont& scaled = ScaleFont(font);
    const std::int64_t h = scaled.Metrics.Height;
    const ShapedText& shaped =
        ShapeText(font, text, flags, std::int64_t{r.Right} - r.Left, LineLimit(r, h, flags));
    const std::vector<ShapedLine>& lines = shaped.Lines;
    const std::int64_t top = FirstLineTop(r, h, flags);
    const std::int64_t height = (top - r.Top) + static_cast<std::int64_t>(lines.size()) * h;
    const std::int32_t result = Saturate(lines.empty() ? h : height);
    if (flags & DT_CALCRECT) {
        r.Right = Saturate(r.Left + shaped.WidestLine());
        r.Bottom = Saturate(r.Top + height);
        return result;
    }
    const Rect bounds = IntersectRect(clip, bitmap.Bounds());
    // An inverted rectangle lays the text out against its edges as given and clips to the same
    // rectangle set right.
    const Rect area = flags & DT_NOCLIP
                          ? bounds
                          : IntersectRect(ClipLogicalRect(NormalizeRect(r), origin, clip), bounds);
    if (!area.IsEmpty()) PaintLines(bitmap, area, origin, font, scaled, shaped, r, top, flags);
    return result;
}

}  // namespace host
