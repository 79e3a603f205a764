#include "host/gfx/text_layout.h"

#include <cstddef>
#include <utility>

#include "host/gfx/scaled_font.h"
#include "host/gfx/text_flags.h"

namespace host {
namespace {

constexpr char32_t kSpace = U' ';

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

std::vector<std::u32string_view> SplitLines(std::u32string_view text, bool singleLine) {
    if (singleLine) return {text};
    std::vector<std::u32string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsLineBreak(text[i])) continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        start = i + 1;
    }
    if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

void Append(TextLine& line, LaidChar c) {
    line.Chars.push_back(c);
    line.Width += c.Advance;
}

TextLine StripPrefixes(std::u32string_view raw, bool literal, const AdvanceOf& advance) {
    TextLine line;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char32_t c = raw[i];
        bool underlined = false;
        if (!literal && c == U'&' && i + 1 < raw.size()) {
            c = raw[++i];
            underlined = c != U'&';
        }
        if (!IsInvisibleControl(c)) Append(line, LaidChar{c, advance(c), underlined});
    }
    return line;
}

TextLine Slice(const TextLine& line, std::size_t begin, std::size_t end) {
    TextLine part;
    for (std::size_t i = begin; i < end; ++i) Append(part, line.Chars[i]);
    return part;
}

// The end of the longest run from start that fits in width; at least one character.
std::size_t FittingEnd(const TextLine& line, std::size_t start, std::int64_t width) {
    std::int64_t used = 0;
    std::size_t end = start;
    while (end < line.Chars.size() && (end == start || used + line.Chars[end].Advance <= width)) {
        used += line.Chars[end++].Advance;
    }
    return end;
}

bool IsSpaceAt(const TextLine& line, std::size_t i) {
    return i < line.Chars.size() && line.Chars[i].Code == kSpace;
}

// Where the line that starts at start and fits up to end is cut (exclusive).
std::size_t BreakPoint(const TextLine& line, std::size_t start, std::size_t end, bool keepWords) {
    if (IsSpaceAt(line, end)) return end;
    for (std::size_t s = end; s > start + 1; --s) {
        // A space that ends a word: leading spaces of a line are not a place to break.
        if (IsSpaceAt(line, s - 1) && !IsSpaceAt(line, s - 2)) return s - 1;
    }
    if (!keepWords) return end;
    while (end < line.Chars.size() && !IsSpaceAt(line, end)) ++end;
    return end;
}

void WrapLine(const TextLine& line, std::int64_t width, bool keepWords,
              std::vector<TextLine>& out) {
    const std::size_t n = line.Chars.size();
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = FittingEnd(line, start, width);
        if (end == n) {
            out.push_back(Slice(line, start, n));
            return;
        }
        std::size_t cut = BreakPoint(line, start, end, keepWords);
        std::size_t next = cut;
        while (cut > start && IsSpaceAt(line, cut - 1)) --cut;
        while (IsSpaceAt(line, next)) ++next;
        out.push_back(Slice(line, start, cut));
        if (next == n) return;
        start = next;
    }
}

void EndWithEllipsis(TextLine& line, std::int64_t width, const AdvanceOf& advance) {
    if (line.Width <= width) return;
    const LaidChar dot{U'.', advance(U'.'), false};
    const std::int64_t dots = 3 * std::int64_t{dot.Advance};
    std::size_t keep = 0;
    std::int64_t used = 0;
    while (keep < line.Chars.size() && used + line.Chars[keep].Advance + dots <= width) {
        used += line.Chars[keep++].Advance;
    }
    line.Chars.resize(keep);
    line.Width = used;
    for (int i = 0; i < 3; ++i) Append(line, dot);
}

}  // namespace

std::vector<TextLine> LayOutText(std::u32string_view text, std::uint32_t flags, std::int64_t width,
                                 const AdvanceOf& advance) {
    const bool singleLine = (flags & DT_SINGLELINE) != 0;
    const bool wordBreak = !singleLine && (flags & DT_WORDBREAK) != 0;
    const bool ellipsis = (flags & DT_END_ELLIPSIS) != 0;
    std::vector<TextLine> lines;
    for (std::u32string_view raw : SplitLines(text, singleLine)) {
        TextLine line = StripPrefixes(raw, (flags & DT_NOPREFIX) != 0, advance);
        if (wordBreak) {
            WrapLine(line, width, ellipsis, lines);
        } else {
            lines.push_back(std::move(line));
        }
    }
    if (ellipsis) {
        for (TextLine& line : lines) EndWithEllipsis(line, width, advance);
    }
    return lines;
}

}  // namespace host
