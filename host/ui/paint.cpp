#include "host/ui/paint.h"

#include "host/ui/paint_dc_table.h"
#include "host/ui/paint_scheduler.h"

namespace host {

std::uint32_t BeginPaint(Control& control) {
    return PaintScheduler::BeginPaintOf(control);
}

// Only a canvas BeginPaint made is released here; a ScopedDC's belongs to its owner.
void EndPaint(Control&, std::uint32_t dc) {
    if (IsPaintDC(dc)) RemoveDC(dc);
}

}  // namespace host
