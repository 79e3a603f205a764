// The public face of the text engine: metrics, extents, the chosen file and DrawText on a
// bitmap without an origin.
#include "host/gfx/text.h"

#include <algorithm>
#include <limits>

#include "host/gfx/draw_text.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text_flags.h"

namespace host {

TextMetrics GetTextMetrics(const Font& font) {
    return ScaleFont(font).Metrics;
}

Size MeasureText(const Font& font, std::string_view text) {
    const std::int64_t width = ShapeText(font, text, DT_SINGLELINE | DT_NOPREFIX).WidestLine();
    const std::int64_t widest = std::numeric_limits<std::int32_t>::max();
    return Size{static_cast<std::int32_t>(std::min(width, widest)), GetTextMetrics(font).Height};
}

std::string ResolvedFontFile(const Font& font) {
    const ScaledFont scaled = ScaleFont(font);
    return scaled.Face ? scaled.Face->File().Choice().File : std::string();
}

std::int32_t DrawTextOnBitmap(Bitmap& bitmap, Rect clip, const Font& font, std::string_view text,
                              Rect& r, std::uint32_t flags) {
    return DrawTextAt(bitmap, clip, Point{}, font, text, r, flags);
}

}  // namespace host
