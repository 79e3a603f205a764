/*
 * Shared painting helpers for controls: one obtains a canvas, has the background erased and then
 * runs the control's own drawing; the others draw captions and one-pixel frames on such a canvas.
 */
#include "host/ui/control_paint.h"

#include "host/gfx/system_colors.h"
#include "host/ui/paint.h"
#include "host/ui/window_api.h"

namespace host {

void PaintControl(Control& control, std::uint32_t wParam,
                  const std::function<void(Canvas&)>& draw) {
    const Handle self = control.GetHandle();
    Canvas* canvas = CanvasFromDC(wParam);
    std::uint32_t dc = 0;
    if (canvas != nullptr) {
        SendMessage(self, WM_ERASEBKGND, wParam, 0);
    } else {
        dc = BeginPaint(control);
        canvas = CanvasFromDC(dc);
    }
    // Erasing can run handlers that destroy the control, so its handle is looked up again before
    // drawing.
    if (canvas != nullptr && ControlFromHandle(self) == &control) draw(*canvas);
    // dc stays 0 on a canvas passed in; only a BeginPaint made here is ended here, even when
    // drawing was skipped.
    if (dc != 0) EndPaint(control, dc);
}

void DrawCaption(Canvas& canvas, std::string_view text, Rect r, std::uint32_t flags, bool enabled) {
    if (enabled) {
        canvas.DrawText(text, r, flags);
        return;
    }
    const Color own = canvas.GetFont().FontColor;
    Rect below = OffsetRect(r, 1, 1);
    canvas.SetFontColor(SystemColor(COLOR_BTNHIGHLIGHT));
    canvas.DrawText(text, below, flags);
    canvas.SetFontColor(SystemColor(COLOR_BTNSHADOW));
    canvas.DrawText(text, r, flags);
    canvas.SetFontColor(own);
}

// The corners at top right and bottom left belong to the bottom and right sides, as in the
// system's 3-D edges.
void DrawFrame(Canvas& canvas, Rect r, Color topLeft, Color bottomRight) {
    if (r.IsEmpty()) return;
    // For a 10 by 5 rectangle at (0, 0) the top row covers x 0 to 8 and the bottom row x 0 to 9.
    canvas.FillRect(Rect{r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
    canvas.FillRect(Rect{r.Left, r.Top + 1, r.Left + 1, r.Bottom - 1}, topLeft);
    canvas.FillRect(Rect{r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
    canvas.FillRect(Rect{r.Right - 1, r.Top, r.Right, r.Bottom - 1}, bottomRight);
}

}  // namespace host
