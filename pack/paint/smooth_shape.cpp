// The radio circle's outline, anti-aliased by drawing it four times as large and averaging
// each 4 x 4 block back into one pixel. The enlarged picture is drawn tile by tile, so a circle
// of any size gets its outline. The bitmap holds device pixels at its density, and the outline
// is one logical pixel (of the length unit) wide at that density.
#include <cmath>

#include "pack/core/control_data.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/device_frame.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

constexpr std::int32_t kScale = 4;
// At density 1: the pen's width and how far the outline's path keeps from the picture's edge,
// in pixels of the enlarged picture.
constexpr double kPenWidth = 4.0;
constexpr double kInset = 3.0;

}  // namespace

}  // namespace zova

using namespace zova;

void DrawSmoothShape(host::Control& control, host::Bitmap& bitmap) {
    const TzControlData* data = GetControlData(control);
    if (data == nullptr || data->Scheme == nullptr || bitmap.IsEmpty()) return;
    const double lengths = bitmap.Density() * PackLengthUnit();
    const auto pen = static_cast<std::int32_t>(std::nearbyint(kPenWidth * lengths));
    const auto inset = static_cast<std::int32_t>(std::nearbyint(kInset * lengths));
    // The reduction writes into bitmap while later tiles still enlarge it.
    host::Bitmap original = bitmap;
    original.SetDensity(1.0);
    const host::Color border = data->Scheme->BorderColor;
    const auto picture = [&original, border, pen, inset](host::Bitmap& tile, host::Point origin) {
        host::Canvas canvas(tile, host::Point{-origin.X, -origin.Y}, tile.Bounds());
        const std::int32_t w = kScale * original.Width(), h = kScale * original.Height();
        // Every pixel becomes an exact 4 x 4 block, so where the outline does not pass the
        // reduction gives back the bitmap's own colours.
        canvas.StretchDraw(0, 0, w, h, original, 0, 0, original.Width(), original.Height());
        canvas.SetBrushStyle(host::BrushStyle::Clear);
        canvas.SetPenColor(border);
        canvas.SetPenWidth(pen);
        canvas.Ellipse(host::Rect{inset, inset, w - inset, h - inset});
    };
    ReduceSupersampledTiles(picture, bitmap, kScale, kScale * kScale, bitmap.Bounds());
}
