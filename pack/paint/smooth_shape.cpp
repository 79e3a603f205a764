// The radio circle's outline, anti-aliased by drawing it four times as large and averaging
// each 4 x 4 block back into one pixel. The enlarged picture is drawn tile by tile, so a circle
// of any size gets its outline.
#include "pack/core/control_data.h"
#include "pack/paint/background_cache.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

constexpr std::int32_t kScale = 4;

}  // namespace

}  // namespace zova

using namespace zova;

void DrawSmoothShape(host::Control& control, host::Bitmap& bitmap) {
    const TzControlData* data = GetControlData(control);
    if (data == nullptr || data->Scheme == nullptr || bitmap.IsEmpty()) return;
    // The reduction writes into bitmap while later tiles still enlarge it.
    const host::Bitmap original = bitmap;
    const host::Color border = data->Scheme->BorderColor;
    const auto picture = [&original, border](host::Bitmap& tile, host::Point origin) {
        host::Canvas canvas(tile, host::Point{-origin.X, -origin.Y}, tile.Bounds());
        const std::int32_t w = kScale * original.Width(), h = kScale * original.Height();
        // Every pixel becomes an exact 4 x 4 block, so where the outline does not pass the
        // reduction gives back the bitmap's own colours.
        canvas.StretchDraw(0, 0, w, h, original, 0, 0, original.Width(), original.Height());
        canvas.SetBrushStyle(host::BrushStyle::Clear);
        canvas.SetPenColor(border);
        canvas.SetPenWidth(kScale);
        canvas.Ellipse(host::Rect{3, 3, w - 3, h - 3});
    };
    ReduceSupersampledTiles(picture, bitmap, kScale, kScale * kScale, bitmap.Bounds());
}
