#pragma once
// The classic vertical scroll bar a host control draws inside its own client area (the list
// box's): arrow buttons at both ends, a dithered track, and a thumb whose length shows the
// visible share of the rows and whose place shows the first visible row.

#include <cstdint>

#include "host/gfx/canvas.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The geometry and hit testing of a vertical scroll bar that a control draws and drives.
class VerticalScrollBar {
  public:
    // The bar's width and the thumb's least height.
    static constexpr std::int32_t kWidth = 16;
    static constexpr std::int32_t kMinThumb = 8;

    // The parts a point can hit.
    enum class Part : std::uint8_t { None, Up, Down, PageUp, PageDown, Thumb };

    // area: where the bar lies; count rows in all, visible of them shown from top on.
    void Set(Rect area, std::int32_t count, std::int32_t visible, std::int32_t top);

    // Where the arrows, the track and the thumb lie, and the part at a point.
    Rect UpArrow() const;
    Rect DownArrow() const;
    Rect Track() const;  // between the arrows
    Rect Thumb() const;  // empty when the track has no room for it
    Part HitTest(Point point) const;
    // The first visible row that puts the thumb's top edge nearest to thumbTop.
    std::int32_t TopForThumb(std::int32_t thumbTop) const;

    // pressed: the part held down (drawn pushed in), or None.
    void Paint(Canvas& canvas, Part pressed) const;

  private:
    std::int32_t ArrowHeight() const;
    std::int32_t ThumbLength() const;
    std::int32_t MaxTop() const;

    Rect area_{};
    std::int32_t count_ = 0;
    std::int32_t visible_ = 0;
    std::int32_t top_ = 0;
};

}  // namespace host

ZOVA_PUBLIC_END
