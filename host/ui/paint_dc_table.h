#pragma once
// The table behind paint device context handles (paint.h): which canvas a handle names, and
// which control began painting with it, so that a canvas nobody ended is released with its
// paint message or its control.

#include <cstdint>
#include <memory>

#include "host/gfx/bitmap.h"
#include "host/gfx/canvas.h"
#include "host/ui/messages.h"

namespace host {

// Registers a canvas; owned is the canvas itself when the table is to keep it (BeginPaint),
// empty for a canvas that lives elsewhere (ScopedDC). Handles are never 0.
std::uint32_t AddDC(Canvas& canvas, std::unique_ptr<Canvas> owned, Handle painter);
void RemoveDC(std::uint32_t dc);
// True when dc was made by BeginPaint (and is still registered).
bool IsPaintDC(std::uint32_t dc);
// Releases every canvas BeginPaint gave to painter and nobody ended.
void ReleaseDCsOf(Handle painter);
// True while a registered canvas draws on bitmap.
bool AnyDCOn(const Bitmap& bitmap);

}  // namespace host
