/*
 * Works out where the parts of a vertical scroll bar lie and draws them. Set stores the area and a
 * clamped scroll state, and each rectangle is computed from those four fields on demand, so
 * painting and hit testing agree. HitTest turns a point into a part, and TopForThumb turns a
 * dragged thumb edge back into a row. A new row takes effect only through another call of Set.
 */
#include "host/widgets/scroll_bar.h"

#include <algorithm>

#include "host/gfx/system_colors.h"
#include "host/ui/control_paint.h"

namespace host {
namespace {

constexpr std::int32_t kArrowRows = 4;

// The raised face of an arrow button or the thumb; pushed in, a flat shadow frame.
void DrawRaisedBox(Canvas& canvas, Rect r, bool pushed) {
    canvas.FillRect(r, SystemColor(COLOR_BTNFACE));
    if (pushed) {
        DrawFrame(canvas, r, SystemColor(COLOR_BTNSHADOW), SystemColor(COLOR_BTNSHADOW));
        return;
    }
    DrawFrame(canvas, r, SystemColor(COLOR_3DLIGHT), SystemColor(COLOR_3DDKSHADOW));
    DrawFrame(canvas, InflateRect(r, -1, -1), SystemColor(COLOR_BTNHIGHLIGHT),
              SystemColor(COLOR_BTNSHADOW));
}

// A filled triangle of kArrowRows rows, 1, 3, 5 and 7 pixels wide, pointing up or down.
void DrawArrow(Canvas& canvas, Rect box, bool up, bool pushed) {
    const std::int32_t shift = pushed ? 1 : 0;
    const std::int32_t centre = box.Left + box.Width() / 2 + shift;
    const std::int32_t first = box.Top + (box.Height() - kArrowRows) / 2 + shift;
    for (std::int32_t row = 0; row < kArrowRows; ++row) {
        const std::int32_t half = up ? row : kArrowRows - 1 - row;
        // The right edge is exclusive, so the row is 2 * half + 1 wide: half 0 fills the one pixel
        // left of centre, half 3 fills seven.
        canvas.FillRect(Rect{centre - half - 1, first + row, centre + half, first + row + 1},
                        SystemColor(COLOR_BTNTEXT));
    }
}

// The track's classic 50% dither of the highlight and the face colour.
void DrawTrack(Canvas& canvas, Rect track) {
    canvas.FillRect(track, SystemColor(COLOR_BTNFACE));
    const Color light = SystemColor(COLOR_BTNHIGHLIGHT);
    for (std::int32_t y = track.Top; y < track.Bottom; ++y) {
        // The start is shifted so that the lit pixels are those where x + y is even, wherever the
        // track begins.
        for (std::int32_t x = track.Left + ((track.Left + y) & 1); x < track.Right; x += 2) {
            canvas.SetPixel(x, y, light);
        }
    }
}

}  // namespace

void VerticalScrollBar::Set(Rect area, std::int32_t count, std::int32_t visible, std::int32_t top) {
    area_ = area;
    count_ = std::max(0, count);
    // The order matters: visible is limited by the new count, and MaxTop reads both, so top comes
    // last. With 50 rows and 10 visible, a top of 45 becomes 40.
    visible_ = std::clamp(visible, 0, count_);
    top_ = std::clamp(top, 0, MaxTop());
}

std::int32_t VerticalScrollBar::MaxTop() const {
    return std::max(0, count_ - visible_);
}

// Arrows share a bar too short for two full ones.
std::int32_t VerticalScrollBar::ArrowHeight() const {
    return std::min(kWidth, std::max(0, area_.Height()) / 2);
}

Rect VerticalScrollBar::UpArrow() const {
    return Rect{area_.Left, area_.Top, area_.Right, area_.Top + ArrowHeight()};
}

Rect VerticalScrollBar::DownArrow() const {
    return Rect{area_.Left, area_.Bottom - ArrowHeight(), area_.Right, area_.Bottom};
}

Rect VerticalScrollBar::Track() const {
    return Rect{area_.Left, area_.Top + ArrowHeight(), area_.Right, area_.Bottom - ArrowHeight()};
}

std::int32_t VerticalScrollBar::ThumbLength() const {
    const std::int32_t track = std::max(0, Track().Height());
    if (count_ == 0) return track;
    // The product is 64-bit so that large row counts cannot overflow it. A 100 pixel track showing
    // 10 of 50 rows gets a 20 pixel thumb.
    const std::int64_t share = std::int64_t{track} * visible_ / count_;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(share, kMinThumb, track));
}

Rect VerticalScrollBar::Thumb() const {
    const Rect track = Track();
    const std::int32_t length = ThumbLength();
    // MaxTop is 0 when all rows fit; leaving here also keeps the division below from dividing by
    // zero.
    if (track.Height() < kMinThumb || MaxTop() == 0) return Rect{};
    const std::int64_t room = track.Height() - length;
    // With 80 pixels of room and a MaxTop of 40, row 10 puts the thumb 20 pixels down the track.
    const std::int32_t offset = static_cast<std::int32_t>(room * top_ / MaxTop());
    return Rect{track.Left, track.Top + offset, track.Right, track.Top + offset + length};
}

VerticalScrollBar::Part VerticalScrollBar::HitTest(Point p) const {
    if (!area_.Contains(p.X, p.Y)) return Part::None;
    if (UpArrow().Contains(p.X, p.Y)) return Part::Up;
    if (DownArrow().Contains(p.X, p.Y)) return Part::Down;
    const Rect thumb = Thumb();
    // Without a thumb there is no above or below, so a point on the bare track hits nothing.
    if (thumb.IsEmpty()) return Part::None;
    if (thumb.Contains(p.X, p.Y)) return Part::Thumb;
    return p.Y < thumb.Top ? Part::PageUp : Part::PageDown;
}

std::int32_t VerticalScrollBar::TopForThumb(std::int32_t thumbTop) const {
    const Rect track = Track();
    const std::int64_t room = track.Height() - ThumbLength();
    if (room <= 0) return 0;
    const std::int64_t offset = std::clamp<std::int64_t>(thumbTop - track.Top, 0, room);
    // Adding half of room rounds to the nearest row. With room 80 and MaxTop 40, offset 21 gives
    // (840 + 40) / 80 = 11.
    return static_cast<std::int32_t>((offset * MaxTop() + room / 2) / room);
}

void VerticalScrollBar::Paint(Canvas& canvas, Part pressed) const {
    if (area_.IsEmpty()) return;
    DrawTrack(canvas, Track());
    for (const bool up : {true, false}) {
        const Rect box = up ? UpArrow() : DownArrow();
        const bool pushed = pressed == (up ? Part::Up : Part::Down);
        DrawRaisedBox(canvas, box, pushed);
        DrawArrow(canvas, box, up, pushed);
    }
    const Rect thumb = Thumb();
    if (!thumb.IsEmpty()) DrawRaisedBox(canvas, thumb, false);
}

}  // namespace host
