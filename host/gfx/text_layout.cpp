#include "host/gfx/text_layout.h"

#include <optional>
#include <utility>

#include "host/gfx/line_breaks.h"
#include "host/gfx/text_flags.h"

namespace host {
namespace {

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

// The shown characters with their running widths.
class MeasuredText {
  public:
    MeasuredText(const ShownText& text, const ShownWidths& widths)
        : codes_(text.Codes), starts_(widths.ClusterStarts), unicodeBreaks_(widths.UnicodeBreaks) {
        widths_.clear();
        widths_.push_back(0);
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            widths_.push_back(widths_.back() + widths.Advances[i]);
        }
    }

    std::size_t Size() const { return codes_.size(); }
    char32_t Code(std::size_t i) const { return codes_[i]; }
    bool IsSpace(std::size_t i) const { return codes_[i] == kSpace; }
    // A line may begin or end before text[i].
    bool IsBoundary(std::size_t i) const { return starts_[i]; }
    // The Unicode rules' answer for a break before text[i], when they decide it.
    std::optional<bool> UnicodeBreak(std::size_t i, std::optional<char32_t> lastWord) const {
        const auto ascii = [](char32_t c) { return c < 0x80; };
        if (!unicodeBreaks_ || (ascii(codes_[i - 1]) && ascii(codes_[i]) &&
                                (!IsSpace(i - 1) || !lastWord || ascii(*lastWord)))) {
            return std::nullopt;
        }
        return (*unicodeBreaks_)[i];
    }
    // width(text[begin:end])
    std::int64_t Width(std::size_t begin, std::size_t end) const {
        return widths_[end] - widths_[begin];
    }

  private:
    std::u32string_view codes_;
    const std::vector<bool>& starts_;
    const std::vector<bool>* unicodeBreaks_;
    // widths_[i] = width(text[0:i]), in storage that one layout after another reuses.
    std::vector<std::int64_t>& widths_ = RunningWidths();

    static std::vector<std::int64_t>& RunningWidths() {
        thread_local std::vector<std::int64_t> widths;
        return widths;
    }
};

// How a line came to end: at its paragraph's end, at a break opportunity, or after a first word
// kept whole. Only Wrapped lines are trimmed by LayOutText.
enum class LineKind { Paragraph, Wrapped, Long };

struct LineRange {
    std::size_t Start = 0;
    std::size_t End = 0;  // exclusive
    LineKind Kind = LineKind::Paragraph;
    bool EndsText = false;  // it ends the last paragraph
};

// Cuts the shown text into lines, one at a time, by the rules of text_layout.h.
class LineBreaker {
  public:
    LineBreaker(const MeasuredText& text, std::int64_t width, bool wrap)
        : text_(text), width_(width), wrap_(wrap) {}

    bool Done() const { return start_ == text_.Size(); }

    // Call only while Done() is false. Each call moves start_ forward, which is what ends the loop
    // in LayOutText; a blank paragraph advances by its line break.
    LineRange Next() {
        const std::size_t s = start_, p = ParagraphEnd(s);
        if (!wrap_ || text_.Width(s, p) <= width_) {
            start_ = p + BreakLength(p);
            return LineRange{s, p, LineKind::Paragraph, IsLastParagraph(p)};
        }
        const std::size_t e = LastFittingBreak(s, p);
        if (e > s) {
            start_ = e;
            return LineRange{s, e, LineKind::Wrapped, false};
        }
        const std::size_t end = LongLineEnd(s, p);
        // When end < p, the character at end is a space, and it is skipped. This also guarantees
        // progress if the line is empty because it begins with a space wider than the limit.
        start_ = end < p ? end + 1 : end;
        return LineRange{s, end, LineKind::Long, start_ == p && IsLastParagraph(p)};
    }

  private:
    std::size_t ParagraphEnd(std::size_t s) const {
        while (s < text_.Size() && !IsLineBreak(text_.Code(s))) ++s;
        return s;
    }

    // "\r\n" and "\n\r" are one break of two characters.
    std::size_t BreakLength(std::size_t p) const {
        if (p == text_.Size()) return 0;
        const bool pair = p + 1 < text_.Size() && IsLineBreak(text_.Code(p + 1)) &&
                          text_.Code(p + 1) != text_.Code(p);
        return pair ? 2 : 1;
    }

    bool IsLastParagraph(std::size_t p) const { return p + BreakLength(p) == text_.Size(); }

    // The last opportunity e in s+1..p-1 with width(text[s:e]) <= W; s when there is none.
    std::size_t LastFittingBreak(std::size_t s, std::size_t p) const {
        std::size_t found = s;
        std::optional<char32_t> lastWord;  // the last non-space character before e-1
        for (std::size_t e = s + 1; e < p && text_.Width(s, e) <= width_; ++e) {
            const char32_t previous = text_.Code(e - 1);
            const bool afterSpace = text_.IsSpace(e - 1);
            if (text_.IsBoundary(e) && !text_.IsSpace(e) &&
                text_.UnicodeBreak(e, lastWord)
                    .value_or(afterSpace ? BreaksAfterSpaces(lastWord, text_.Code(e))
                                         : BreaksBetween(previous, text_.Code(e)))) {
                found = e;
            }
            if (!afterSpace) lastWord = previous;
        }
        return found;
    }

    // A space that is a cluster of its own (not one carrying a mark), which a line may drop.
    bool IsLoneSpace(std::size_t i) const {
        return text_.IsSpace(i) && text_.IsBoundary(i) && text_.IsBoundary(i + 1);
    }

    // A line that no opportunity fits: up to the first space at or after what fits.
    std::size_t LongLineEnd(std::size_t s, std::size_t p) const {
        std::size_t end = s;
        while (end < p && text_.Width(s, end + 1) <= width_) ++end;
        while (end < p && !IsLoneSpace(end)) ++end;
        return end;
    }

    const MeasuredText& text_;
    std::int64_t width_;
    bool wrap_;
    std::size_t start_ = 0;
};

// text[begin:end] as a line; shortened, it keeps its longest leading part p that ends between
// clusters with width(p + "...") <= width, and ends in "...".
TextLine ShownLine(const MeasuredText& text, std::size_t begin, std::size_t end, bool shorten,
                   std::int64_t width, std::int32_t ellipsis) {
    if (shorten) {
        std::size_t kept = begin;
        for (std::size_t next = begin + 1; next <= end; ++next) {
            if (text.Width(begin, next) + ellipsis > width) break;
            if (text.IsBoundary(next)) kept = next;
        }
        end = kept;
    }
    return TextLine{begin, end, shorten, text.Width(begin, end) + (shorten ? ellipsis : 0)};
}

}  // namespace

ShownText::ShownText(std::u32string_view text, bool literal) {
    Assign(text, literal);
}

void ShownText::Assign(std::u32string_view text, bool literal) {
    if (literal || text.find(U'&') == std::u32string_view::npos) {
        Codes.assign(text);
        Underlined.assign(text.size(), false);
        return;
    }
    Codes.clear();
    Underlined.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        bool underlined = false;
        if (!literal && c == U'&' && i + 1 < text.size()) {
            c = text[++i];
            underlined = c != U'&';
        }
        Codes.push_back(c);
        Underlined.push_back(underlined);
    }
}

std::vector<TextLine> LayOutText(const ShownText& text, const ShownWidths& widths,
                                 std::uint32_t flags, std::int64_t width, std::size_t lineLimit) {
    std::vector<TextLine> lines;
    LayOutText(text, widths, flags, width, lineLimit, lines);
    return lines;
}

void LayOutText(const ShownText& text, const ShownWidths& widths, std::uint32_t flags,
                std::int64_t width, std::size_t lineLimit, std::vector<TextLine>& lines) {
    lines.clear();
    const MeasuredText shown(text, widths);
    const std::size_t n = shown.Size();
    const bool ellipsis = (flags & DT_END_ELLIPSIS) != 0;
    // With R < L nothing is too wide to fit: only a drawing that stops early gets "...".
    const bool fitting = ellipsis && width >= 0;
    const std::int32_t dots = widths.Ellipsis;
    if (flags & DT_SINGLELINE) {
        lines.push_back(ShownLine(shown, 0, n, fitting && shown.Width(0, n) > width, width, dots));
        return;
    }
    const bool trimBreaks = (flags & (DT_CENTER | DT_RIGHT)) != 0;
    LineBreaker breaker(shown, width, (flags & DT_WORDBREAK) != 0 && width >= 0);
    while (!breaker.Done() && lines.size() < lineLimit) {
        const LineRange range = breaker.Next();
        std::size_t end = range.End;
        if (trimBreaks && range.Kind == LineKind::Wrapped && shown.IsSpace(end - 1) &&
            shown.IsBoundary(end - 1)) {
            --end;
        }
        const bool stopsBeforeText = lines.size() + 1 == lineLimit && range.End < n;
        const bool tooWide = range.EndsText && shown.Width(range.Start, end) > width;
        lines.push_back(ShownLine(shown, range.Start, end,
                                  (ellipsis && stopsBeforeText) || (fitting && tooWide), width,
                                  dots));
    }
}

}  // namespace host
