/*
 * Draws an edge as nested one-pixel rings, outermost first, with light and dark swapping sides
 * between the sunken and the raised look.
 */
#include "host/ui/edge_paint.h"

#include "host/gfx/canvas.h"
#include "host/gfx/device_scale.h"
#include "host/gfx/system_colors.h"

namespace host {
namespace {

// One ring of an edge: the top row and left column in one colour, the bottom row and right
// column in the other.
void DrawRing(Canvas& canvas, Rect r, Color topLeft, Color bottomRight) {
    // Inner rings can vanish: at width 2 the middle ring spans 1 to 1, and its right column would
    // land on the outer ring.
    if (r.IsEmpty()) return;
    // Stopping one pixel short leaves the top-right and bottom-left corners to the bottomRight
    // colour.
    canvas.FillRect(Rect{r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
    canvas.FillRect(Rect{r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
    canvas.FillRect(Rect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    canvas.FillRect(Rect{r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

}  // namespace

void PaintEdge(const Control& control, std::int32_t edge, Bitmap& backBuffer, Rect clip) {
    if (edge != 2 && edge != 3) return;
    const Point client = control.ClientOriginInForm();
    // Puts (0, 0) at the edge's outer corner: client (12, 22) with edge 2 gives (10, 20). The
    // clip, unlike the origin, is in device pixels.
    Canvas canvas(backBuffer, Point{client.X - edge, client.Y - edge},
                  DeviceScale(backBuffer.Density()).ToDevice(clip));
    const Rect outer = RectOfSize(control.Width(), control.Height());
    const Rect middle = InflateRect(outer, -1, -1);
    if (edge == 2) {
        DrawRing(canvas, outer, SystemColor(COLOR_BTNSHADOW), SystemColor(COLOR_BTNHIGHLIGHT));
        DrawRing(canvas, middle, SystemColor(COLOR_3DDKSHADOW), SystemColor(COLOR_3DLIGHT));
        return;
    }
    DrawRing(canvas, outer, SystemColor(COLOR_3DLIGHT), SystemColor(COLOR_3DDKSHADOW));
    DrawRing(canvas, middle, SystemColor(COLOR_BTNHIGHLIGHT), SystemColor(COLOR_BTNSHADOW));
    // The third pixel is flat, the same colour on all four sides.
    DrawRing(canvas, InflateRect(middle, -1, -1), SystemColor(COLOR_BTNFACE),
             SystemColor(COLOR_BTNFACE));
}

}  // namespace host
