#pragma once
// What every painter starts from: the record of a control that can be painted, the control's
// off-screen picture and the canvas of the paint device context that the picture goes to.
//
// A painter builds the whole look in Picture through Canvas, then copies it to Window with
// OutputAndFreeBitmap, which frees the picture; the focus rectangle is drawn on Window after
// the copy. The picture lives for one paint. A painter whose look covers the control opaquely
// may draw the same look straight on a copy of Window instead, sparing the picture.
//
// The picture holds the device pixels of the control on Window (device_frame.h): at factor 1
// the control's size. Its canvas draws in the control's logical coordinates; the compositing
// operations, which work in bitmap pixels, take rectangles through Frame.Pixels.

#include <cstdint>
#include <memory>
#include <optional>

#include "host/gfx/bitmap.h"
#include "host/gfx/canvas.h"
#include "host/ui/control.h"
#include "pack/core/control_data.h"
#include "pack/paint/device_frame.h"

namespace zova {

struct TzPicture {
    TzControlData& Data;
    host::Canvas& Window;                   // the canvas of the paint device context
    std::unique_ptr<host::Bitmap> Picture;  // the control's device pixels, all black when made
    host::Canvas Canvas;                    // on Picture
    TzDeviceFrame Frame;                    // of the control on Window
};

// The record of a control that can be painted: nullptr when the control has no record (or one
// without its scheme) or a width or height of 0 or less.
TzControlData* PaintableData(host::Control& control);

// The picture of one paint of control on dc; none when the control cannot be painted
// (PaintableData) or dc names no canvas. Away from factor 1, cached backgrounds that were not
// made for the control's device pixels on dc are made again first.
std::optional<TzPicture> BeginPicture(host::Control& control, std::uint32_t dc);

// A cached background, or an empty bitmap for a missing one, which the compositing operations
// leave alone.
const host::Bitmap& CachedOrEmpty(const std::unique_ptr<host::Bitmap>& bitmap);

// A length or offset read from the record, bounded to the coordinate range of controls
// (+-2^20): anything beyond it draws nothing visible, and the painters' sums stay in 32 bits.
std::int32_t BoundedLength(std::int32_t value);

// BackNormal laid at rect's top-left corner, with BackHot mixed into rect by HoverLevel: the
// normal and hot looks of every kind that fades under the pointer (rect is logical).
void ComposeHoverLook(TzPicture& p, host::Rect rect);

}  // namespace zova
