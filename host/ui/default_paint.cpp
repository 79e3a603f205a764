#include "host/ui/default_paint.h"

#include "host/ui/paint.h"
#include "host/ui/paint_dc_table.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

// The parent paints itself on a canvas over the child's area: same pixels, the parent's
// origin, clipped to what the child's canvas may touch of the child (clips are device pixels).
void PaintParentBeneath(Control& child, Canvas& childCanvas) {
    Control& parent = *child.Parent();
    const Point childOrigin = child.ClientOriginInForm();
    const Point parentOrigin = parent.ClientOriginInForm();
    const Point at = childCanvas.Origin();
    const Point origin{at.X - (childOrigin.X - parentOrigin.X),
                       at.Y - (childOrigin.Y - parentOrigin.Y)};
    const Rect childArea =
        childCanvas.GetDeviceScale().ToDevice(OffsetRect(child.ClientRect(), at.X, at.Y));
    Canvas beneath(childCanvas.Target(), origin, IntersectRect(childCanvas.Clip(), childArea));
    beneath.SetFont(parent.GetFont());
    beneath.SetBrushColor(parent.GetColor());
    const ScopedDC dc(beneath);
    SendMessage(parent.GetHandle(), WM_PAINT, dc.Get(), 0);
}

// What remains of area with covered taken out, where that is a rectangle (covered spans the
// whole of one side of area); area itself where it is not.
Rect Uncovered(Rect area, Rect covered) {
    const Rect both = IntersectRect(area, covered);
    if (both.IsEmpty()) return area;
    if (both == area) return Rect{};
    if (both.Left == area.Left && both.Right == area.Right) {
        if (both.Top == area.Top) return Rect{area.Left, both.Bottom, area.Right, area.Bottom};
        if (both.Bottom == area.Bottom) return Rect{area.Left, area.Top, area.Right, both.Top};
    }
    if (both.Top == area.Top && both.Bottom == area.Bottom) {
        if (both.Left == area.Left) return Rect{both.Right, area.Top, area.Right, area.Bottom};
        if (both.Right == area.Right) return Rect{area.Left, area.Top, both.Left, area.Bottom};
    }
    return area;
}

// The part of the control's client area (client coordinates) that its erase fills: all of it,
// less, in a paint round (dc from BeginPaint), the visible children that paint opaquely.
Rect ErasedArea(Control& control, std::uint32_t dc) {
    Rect area = control.ClientRect();
    if (!IsPaintDC(dc)) return area;
    const Point own = control.ClientOriginInForm();
    for (Control* child : control.Children()) {
        if (!child->Visible() || !child->PaintsOpaquely()) continue;
        const Point at = child->ClientOriginInForm();
        area = Uncovered(area, OffsetRect(child->ClientRect(), at.X - own.X, at.Y - own.Y));
    }
    return area;
}

}  // namespace

LResult DefaultErase(Control& control, std::uint32_t dc) {
    Canvas* canvas = CanvasFromDC(dc);
    if (canvas == nullptr) return 0;
    if (control.Transparent() && control.Parent() != nullptr) {
        PaintParentBeneath(control, *canvas);
    } else if (!control.PaintsOpaquely()) {
        const Rect area = ErasedArea(control, dc);
        if (!area.IsEmpty()) canvas->FillRect(area, control.GetColor());
    }
    return 1;
}

LResult DefaultPaint(Control& control, std::uint32_t wParam) {
    if (CanvasFromDC(wParam) != nullptr) {
        SendMessage(control.GetHandle(), WM_ERASEBKGND, wParam, 0);
        return 0;
    }
    const std::uint32_t dc = BeginPaint(control);
    EndPaint(control, dc);
    return 0;
}

}  // namespace host
