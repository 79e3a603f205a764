// Canvas text: DrawText through the canvas origin and clip, and the extent of one line; at a
// device scale, laid out and drawn at the device's size.
#include <cstdlib>

#include "host/gfx/canvas.h"
#include "host/gfx/draw_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"

namespace host {
namespace {

// The font at the device's size: its height (the default one too) times the factor, rounded,
// in the same convention (character or cell height).
Font DeviceFont(const Font& font, const DeviceScale& scale) {
    Font device = font;
    const std::int64_t height = font.Height == 0 ? -Font::kDefaultCharacterHeight : font.Height;
    const std::int32_t scaled = std::max(scale.ToDevice(height < 0 ? -height : height), 1);
    device.Height = height < 0 ? -scaled : scaled;
    return device;
}

}  // namespace

std::int32_t Canvas::DrawText(std::string_view text, Rect& r, std::uint32_t flags) {
    if (scale_.IsOne()) return DrawTextAt(*target_, clip_, origin_, font_, text, r, flags);
    Rect device = DeviceRect(r);
    const std::int32_t height =
        DrawTextAt(*target_, clip_, Point{}, DeviceFont(font_, scale_), text, device, flags);
    if ((flags & DT_CALCRECT) != 0) {
        r = Rect{r.Left, r.Top, r.Left + scale_.ToLogicalLength(device.Width()),
                 r.Top + scale_.ToLogicalLength(device.Height())};
    }
    return scale_.ToLogicalLength(height);
}

Size MeasureTextAt(const Font& font, std::string_view text, const DeviceScale& scale) {
    return scale.IsOne() ? MeasureText(font, text) : MeasureText(DeviceFont(font, scale), text);
}

Size Canvas::TextExtent(std::string_view text) const {
    if (scale_.IsOne()) return MeasureText(font_, text);
    const Size device = MeasureTextAt(font_, text, scale_);
    return Size{scale_.ToLogicalLength(device.Width), scale_.ToLogicalLength(device.Height)};
}

}  // namespace host
