#pragma once
// The lines DrawText shows: prefix characters, paragraphs, word breaks and end ellipses, worked
// out on advances alone so that the result does not depend on how glyphs are drawn. W is the
// rectangle's width R - L and width(s) the sum of the advances of s.
//
// - Without DT_NOPREFIX, "&x" shows x underlined, "&&" shows one '&' (not underlined) and a lone
//   '&' at the end of the text shows as '&'. Everything below works on the shown characters.
// - With DT_SINGLELINE the text is one line; line breaks are characters like any other.
// - Otherwise "\r\n" and "\n\r" (one break each), then "\r" and "\n" split the text into
//   paragraphs. A break at the very end starts no further line; empty text has no line.
// - DT_WORDBREAK with W >= 0 breaks a paragraph that does not fit. A line starting at s ends at
//   the last break opportunity e (line_breaks.h) with width(text[s:e]) <= W, so the spaces in
//   front of the next word count. When no opportunity fits, the line keeps its first word whole,
//   however wide, running up to the first space at or after the characters that fit (or to the
//   paragraph's end); exactly one space after it is skipped, and a line break reached that way
//   leaves an empty line behind it.
// - A line that ends at an opportunity (not at its paragraph's end) loses its last trailing
//   space under DT_CENTER or DT_RIGHT. Other trailing spaces are shown and measured.
// - DT_END_ELLIPSIS with W >= 0 shortens the line that ends the last paragraph (the one followed
//   by nothing or by one final line break) when it is wider than W: it keeps its longest leading
//   part p with width(p + "...") <= W, followed by "..." (just "..." when nothing fits).
// - Control characters show nothing and take no room (TAB still is a break opportunity).
//
// lineLimit, for a drawing that stops at the rectangle's bottom, is the number of lines that are
// drawn at most. When that last line is followed by more text (a final line break included),
// DT_END_ELLIPSIS gives it an ellipsis whatever its width, worked from its shown string.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace host {

struct LaidChar {
    char32_t Code = 0;
    std::int32_t Advance = 0;
    bool Underlined = false;  // the prefix underline of "&x"
};

struct TextLine {
    std::vector<LaidChar> Chars;
    std::int64_t Width = 0;  // the sum of the advances
};

using AdvanceOf = std::function<std::int32_t(char32_t)>;

inline constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

std::vector<TextLine> LayOutText(std::u32string_view text, std::uint32_t flags, std::int64_t width,
                                 const AdvanceOf& advance, std::size_t lineLimit = kAllLines);

}  // namespace host
