/*
 * Gives text tests a fixed font, a drawing of text on a fresh white bitmap, and checks of where it
 * lies and how wide it measures.
 */
#include "tests/gfx/text_picture_support.h"

#include <algorithm>

#include "host/gfx/text.h"

namespace host_test {

host::Font DejaVu11() {
    host::Font font;
    font.Face = "DejaVu Sans";
    // Negative means character height; a positive value would set the whole line height.
    font.Height = -11;
    font.FontColor = 0x000000;
    return font;
}

DrawnText DrawText(std::string_view text, host::Rect r, std::uint32_t flags, host::Size size,
                   const host::Font& font, std::optional<host::Rect> clip) {
    DrawnText drawn{host::Bitmap(size.Width, size.Height), 0, r};
    drawn.Picture.Fill(0xFFFFFF);
    // drawn.R is passed itself, so a rectangle changed by the call, as with DT_CALCRECT, reaches
    // the caller.
    drawn.Result = host::DrawTextOnBitmap(drawn.Picture, clip.value_or(drawn.Picture.Bounds()),
                                          font, text, drawn.R, flags);
    return drawn;
}

bool Inside(host::Rect a, host::Rect b) {
    return a.IsEmpty() ||
           (a.Left >= b.Left && a.Top >= b.Top && a.Right <= b.Right && a.Bottom <= b.Bottom);
}

std::int32_t TextWidth(std::string_view text, const host::Font& font) {
    return host::MeasureText(font, text).Width;
}

}  // namespace host_test
