#include "host/ui/default_paint.h"

#include "host/ui/paint.h"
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

}  // namespace

LResult DefaultErase(Control& control, std::uint32_t dc) {
    Canvas* canvas = CanvasFromDC(dc);
    if (canvas == nullptr) return 0;
    if (control.Transparent() && control.Parent() != nullptr) {
        PaintParentBeneath(control, *canvas);
    } else {
        canvas->FillRect(control.ClientRect(), control.GetColor());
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
