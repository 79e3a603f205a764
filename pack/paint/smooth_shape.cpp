// The radio circle's outline, anti-aliased by drawing it four times as large and averaging
// each 4 x 4 block back into one pixel.
#include "pack/core/control_data.h"
#include "pack/paint/background_cache.h"
#include "pack/render/compositing.h"

namespace {

constexpr std::int32_t kScale = 4;

}  // namespace

void DrawSmoothShape(host::Control& control, host::Bitmap& bitmap) {
    const TzControlData* data = GetControlData(control);
    if (data == nullptr || data->Scheme == nullptr || bitmap.IsEmpty()) return;
    // Empty when the enlarged picture would be too large; the reduction then leaves the
    // bitmap as it is.
    host::Bitmap work(kScale * bitmap.Width(), kScale * bitmap.Height());
    host::Canvas canvas(work);
    // Every pixel becomes an exact 4 x 4 block, so where the outline does not pass the
    // reduction gives back the bitmap's own colours.
    canvas.StretchDraw(0, 0, work.Width(), work.Height(), bitmap, 0, 0, bitmap.Width(),
                       bitmap.Height());
    canvas.SetBrushStyle(host::BrushStyle::Clear);
    canvas.SetPenColor(data->Scheme->BorderColor);
    canvas.SetPenWidth(kScale);
    canvas.Ellipse(host::Rect{3, 3, work.Width() - 3, work.Height() - 3});
    ReduceSupersampled(work, bitmap, kScale, kScale * kScale);
}
