// Feeds arbitrary text (bad UTF-8 included), DrawText flags and rectangles to the shaped layout
// step and draws the result, in Noto Mono, a face that lacks most scripts, so that fallback,
// bidi, shaping, breaking and ellipses all run. Every line must hold a range of the shown text
// in order, every glyph must exist in its face and every pen position lie on its line. The same
// text as an edit box's line: every caret and character lies on the line, and stepping right
// from the left end reaches every cluster boundary once.
//
// Input: 4 bytes of flags, 2 of the rectangle's width and 2 of its height (signed, little
// endian), then the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "host/gfx/bitmap.h"
#include "host/gfx/line_carets.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"

namespace {

template <class T>
T Read(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

void Check(bool holds) {
    if (!holds) std::abort();
}

void CheckCarets(const host::Font& font, std::string_view text) {
    const host::ShapedText& shaped =
        host::ShapeText(font, text, host::DT_SINGLELINE | host::DT_NOPREFIX);
    const host::LineCarets carets(shaped, host::DecodeUtf8(text));
    std::size_t boundaries = 0;
    for (std::size_t p = 0; p <= carets.Length(); ++p) {
        boundaries += shaped.ClusterStarts[p] ? 1 : 0;
        Check(carets.CaretX(p) >= 0 && carets.CaretX(p) <= carets.Width());
        const host::ColumnSpan columns = carets.ClusterColumns(p);
        Check(0 <= columns.Left && columns.Left <= columns.Right &&
              columns.Right <= carets.Width());
    }
    std::size_t at = carets.PositionAt(-1), steps = 1;
    for (std::size_t next = carets.NextPosition(at, true); next != at && steps <= boundaries;
         next = carets.NextPosition(at, true)) {
        Check(carets.CaretX(next) >= carets.CaretX(at));
        at = next;
        ++steps;
    }
    Check(steps == boundaries);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto flags = Read<std::uint32_t>(data, size);
    const auto width = Read<std::int16_t>(data, size);
    const auto height = Read<std::int16_t>(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    host::Font font;
    font.Face = "Noto Mono";
    font.Height = -11 - static_cast<std::int32_t>(flags >> 28);
    const host::ShapedText& shaped = host::ShapeText(font, text, flags, width);
    std::size_t previousEnd = 0;
    for (const host::ShapedLine& line : shaped.Lines) {
        Check(line.Start <= line.End && line.End <= shaped.Advances.size());
        Check(line.Start >= previousEnd || line.Start == line.End);
        previousEnd = line.End;
        for (const host::PlacedGlyph& g : line.Glyphs) {
            Check(g.Face < shaped.Faces.size());
            if (const auto face = shaped.Faces[g.Face].Get()) {
                Check(g.Index < static_cast<std::uint32_t>(face->File().Face()->num_glyphs));
            }
            Check(g.Pen >= 0 && g.Pen + g.Advance <= line.Width + 0);
            Check(g.Char == host::PlacedGlyph::kEllipsisChar ||
                  (g.Char >= line.Start && g.Char < line.End));
        }
    }
    CheckCarets(font, text);
    host::Bitmap bitmap(64, 32);
    host::Rect r{-4, -2, -4 + width, -2 + height};
    host::DrawTextOnBitmap(bitmap, bitmap.Bounds(), font, text, r, flags & ~host::DT_CALCRECT);
    return 0;
}
