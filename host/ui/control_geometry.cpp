/*
 * Works out where a control and its client area lie, and changes its bounds. A child's bounds are
 * relative to its parent's client area, so form coordinates come from walking up the parent chain
 * and adding every edge on the way. SetPosition and SetSize go through SetBounds, which clamps,
 * stores, repaints and then notifies; SetBoundsDirect stops after repainting.
 */
#include <algorithm>

#include "host/ui/control.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

// Coordinates are kept within a million pixels, so that adding up the origins of a whole tree
// can never leave the 32-bit range.
constexpr std::int64_t kMaxCoordinate = 1 << 20;

std::int32_t ClampCoordinate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp(value, -kMaxCoordinate, kMaxCoordinate));
}

// Right and bottom never end up before left and top: left 50 with right 20 gives an empty
// rectangle at 50, not a negative width.
Rect ClampedRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const std::int32_t l = ClampCoordinate(left);
    const std::int32_t t = ClampCoordinate(top);
    return Rect{l, t, std::max(l, ClampCoordinate(right)), std::max(t, ClampCoordinate(bottom))};
}

// The parent repaints where a visible control was and where it is now.
void RepaintMoveInParent(const Control& control, Rect old) {
    Control* parent = control.Parent();
    if (parent == nullptr || !control.Visible()) return;
    parent->InvalidateRect(old);
    parent->InvalidateRect(control.Bounds());
}

}  // namespace

std::int32_t Control::EdgeWidth() const {
    if (IsForm()) return 0;
    if ((exStyle_ & WS_EX_CLIENTEDGE) != 0) return 2;
    if ((style_ & WS_DLGFRAME) != 0) return 3;
    // The sunken bit belongs to the static class; in other classes the same bit means
    // something else.
    if (className_ == "STATIC" && (style_ & SS_SUNKEN) != 0) return 2;
    return 0;
}

Rect Control::ClientRect() const {
    const std::int32_t edge = EdgeWidth();
    // A control 3 pixels wide with a 2-pixel edge would get -1, so the client size stops at 0.
    return RectOfSize(std::max(0, Width() - 2 * edge), std::max(0, Height() - 2 * edge));
}

Point Control::ClientOriginInForm() const {
    // A form's bounds are screen coordinates and must not be added; the recursion ends here at (0,
    // 0).
    if (IsForm()) return Point{};
    const Point parentOrigin = parent_->ClientOriginInForm();
    const std::int32_t edge = EdgeWidth();
    return Point{parentOrigin.X + bounds_.Left + edge, parentOrigin.Y + bounds_.Top + edge};
}

Rect Control::WindowRectInForm() const {
    if (IsForm()) return RectOfSize(Width(), Height());
    const Point parentOrigin = parent_->ClientOriginInForm();
    return OffsetRect(bounds_, parentOrigin.X, parentOrigin.Y);
}

Rect Control::VisibleWindowRectInForm() const {
    Rect visible = WindowRectInForm();
    for (const Control* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        const Point origin = ancestor->ClientOriginInForm();
        // Clipping to client rectangles keeps a child off its ancestors' edges as well.
        visible = IntersectRect(visible, OffsetRect(ancestor->ClientRect(), origin.X, origin.Y));
    }
    return visible;
}

Rect Control::VisibleRectInForm() const {
    const Point origin = ClientOriginInForm();
    return IntersectRect(OffsetRect(ClientRect(), origin.X, origin.Y), VisibleWindowRectInForm());
}

void Control::SetBounds(Rect requested) {
    const Rect bounds =
        ClampedRect(requested.Left, requested.Top, requested.Right, requested.Bottom);
    // Comparing after clamping makes an out-of-range request that lands on the current bounds a
    // no-op.
    if (destroyed_ || bounds == bounds_) return;
    const Rect old = bounds_;
    bounds_ = bounds;
    RepaintMoveInParent(*this, old);
    BoundsChanged(old);
    // A plain move sends no WM_SIZE: the children's bounds are relative to the client area and
    // stay valid.
    if (old.Width() != bounds_.Width() || old.Height() != bounds_.Height()) {
        const Rect client = ClientRect();
        SendMessage(handle_, WM_SIZE, 0, MakeLParam(client.Width(), client.Height()));
        AlignChildren();
    }
    RealignParent();
}

void Control::SetBoundsDirect(Rect bounds) {
    const Rect old = bounds_;
    bounds_ = ClampedRect(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    RepaintMoveInParent(*this, old);
}

void Control::SetPosition(std::int32_t left, std::int32_t top) {
    // The sums are made in 64 bits, since left plus width may exceed 32 bits before clamping.
    SetBounds(ClampedRect(left, top, std::int64_t{left} + Width(), std::int64_t{top} + Height()));
}

void Control::SetSize(std::int32_t width, std::int32_t height) {
    SetBounds(ClampedRect(Left(), Top(), std::int64_t{Left()} + std::max(0, width),
                          std::int64_t{Top()} + std::max(0, height)));
}

}  // namespace host
