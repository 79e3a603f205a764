#pragma once
// The lines DrawText shows: line breaks, prefix characters, word breaks and end ellipses, worked
// out on advances alone so that the result does not depend on how glyphs are drawn.
//
// Rules, in the order they apply:
// - Without DT_SINGLELINE, "\r\n", "\n" and "\r" each end a line; a break at the very end adds
//   no line; empty text is one empty line. With DT_SINGLELINE there is one line.
// - Without DT_NOPREFIX, "&x" shows x underlined, "&&" shows one '&' (not underlined) and a
//   lone '&' at the end of a line shows as '&'. With DT_NOPREFIX every '&' is literal.
// - Control characters show nothing and take no room.
// - DT_WORDBREAK (without DT_SINGLELINE) breaks a line after the last word that fits in width;
//   the spaces at a break are dropped. A word wider than the line is broken where it must (one
//   character per line at the least), except under DT_END_ELLIPSIS, which keeps the word whole
//   and shortens it instead.
// - DT_END_ELLIPSIS: a line wider than width keeps its longest leading part p for which
//   width(p + "...") <= width, followed by "..."; just "..." when no character fits.

#include <cstdint>
#include <functional>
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

std::vector<TextLine> LayOutText(std::u32string_view text, std::uint32_t flags, std::int64_t width,
                                 const AdvanceOf& advance);

}  // namespace host
