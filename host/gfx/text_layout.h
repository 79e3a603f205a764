#pragma once
// The lines DrawText shows: prefix characters, paragraphs, word breaks and end ellipses, worked
// out on advances alone so that the result does not depend on how glyphs are drawn. W is the
// rectangle's width R - L and width(s) the sum of the advances of s. Lines begin and end only
// between clusters (grapheme_breaks.h), so a base keeps its marks and an ellipsis never cuts a
// cluster.
//
// - Without DT_NOPREFIX, "&x" shows x underlined, "&&" shows one '&' (not underlined) and a lone
//   '&' at the end of the text shows as '&'. Everything below works on the shown characters.
// - With DT_SINGLELINE the text is one line; line breaks are characters like any other.
// - Otherwise "\r\n" and "\n\r" (one break each), then "\r" and "\n" split the text into
//   paragraphs. A break at the very end starts no further line; empty text has no line.
// - DT_WORDBREAK with W >= 0 breaks a paragraph that does not fit. A line starting at s ends at
//   the last break opportunity e (line_breaks.h between ASCII characters, the Unicode rules next
//   to any other) with width(text[s:e]) <= W, so the spaces in front of the next word count. When
//   no opportunity fits, the line keeps its first word whole, however wide, running up to the first
//   space at or after the characters that fit (or to the paragraph's end); exactly one space after
//   it is skipped, and a line break reached that way leaves an empty line behind it.
// - A line that ends at an opportunity (not at its paragraph's end) loses its last trailing
//   space under DT_CENTER or DT_RIGHT. Other trailing spaces are shown and measured.
// - DT_END_ELLIPSIS with W >= 0 shortens the line that ends the last paragraph (the one followed
//   by nothing or by one final line break) when it is wider than W: it keeps its longest leading
//   part p with width(p + "...") <= W, followed by "..." (just "..." when nothing fits).
// - Control characters take the room their advances give them, none when shaped
//   (text_shaping.h); TAB still is a break opportunity.
//
// lineLimit, for a drawing that stops at the rectangle's bottom, is the number of lines that are
// drawn at most. When that last line is followed by more text (a final line break included),
// DT_END_ELLIPSIS gives it an ellipsis whatever its width, worked from its shown string; also
// when W < 0, where no character fits and the line becomes "..." alone.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The characters DrawText shows, after prefix processing.
struct ShownText {
    ShownText() = default;
    ShownText(std::u32string_view text, bool literal);
    // Becomes the shown characters of text, keeping its storage.
    void Assign(std::u32string_view text, bool literal);

    std::u32string Codes;
    std::vector<bool> Underlined;  // per shown character: the prefix underline of "&x"
};

// A line of the shown text: Codes[Start:End), with "..." after it when Ellipsis.
struct TextLine {
    std::size_t Start = 0;
    std::size_t End = 0;
    bool Ellipsis = false;
    std::int64_t Width = 0;  // the advances of its characters, and of the ellipsis
};

// How wide the shown characters are: advances[i] is the width of Codes[i] (a cluster's whole
// width on its first character, 0 on the others), clusterStarts[i] whether a cluster begins
// there (Codes.size() + 1 entries), ellipsis the width of "...". UnicodeBreaks, when given
// (unicode_line_breaks.h, Codes.size() + 1 entries), decides the break opportunities next to
// characters beyond ASCII; without it every character beyond ASCII counts as a letter.
struct ShownWidths {
    std::span<const std::int32_t> Advances;
    const std::vector<bool>& ClusterStarts;
    std::int32_t Ellipsis = 0;
    const std::vector<bool>* UnicodeBreaks = nullptr;
};

inline constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

std::vector<TextLine> LayOutText(const ShownText& text, const ShownWidths& widths,
                                 std::uint32_t flags, std::int64_t width,
                                 std::size_t lineLimit = kAllLines);
// The same into lines, whose storage is reused.
void LayOutText(const ShownText& text, const ShownWidths& widths, std::uint32_t flags,
                std::int64_t width, std::size_t lineLimit, std::vector<TextLine>& lines);

}  // namespace host
