// Canvas text: DrawText through the canvas origin and clip, and the extent of one line.
#include "host/gfx/canvas.h"
#include "host/gfx/draw_text.h"
#include "host/gfx/text.h"

namespace host {

std::int32_t Canvas::DrawText(std::string_view text, Rect& r, std::uint32_t flags) {
    const Point origin = scale_.IsOne() ? origin_ : Point{DeviceX(0), DeviceY(0)};
    return DrawTextAt(*target_, clip_, origin, font_, text, r, flags);
}

Size Canvas::TextExtent(std::string_view text) const {
    return MeasureText(font_, text);
}

}  // namespace host
