#include "host/gfx/shaped_text.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "host/gfx/lru_cache.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"

namespace host {
namespace {

// What a layout depends on. The rectangle's width matters only to breaking and ellipses, and the
// line limit only to text of several lines, so they are left out where they change nothing.
template <class Text>
struct LayoutKeyOf {
    Text Chars;
    Text Face;
    std::int32_t Height = 0;
    std::int32_t Weight = 0;
    bool Italic = false;
    std::uint8_t CharSet = 0;
    bool KerningAndLigatures = false;
    std::uint32_t Flags = 0;
    std::int64_t Width = 0;
    std::size_t LineLimit = 0;

    auto Tie() const {
        return std::tuple(std::string_view(Chars), std::string_view(Face), Height, Weight, Italic,
                          CharSet, KerningAndLigatures, Flags, Width, LineLimit);
    }
};
using LayoutKey = LayoutKeyOf<std::string>;
using LayoutProbe = LayoutKeyOf<std::string_view>;

struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return a.Tie() < b.Tie();
    }
};

constexpr std::uint32_t kLayoutFlags =
    DT_WORDBREAK | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_CENTER | DT_RIGHT;

LayoutProbe ProbeFor(const Font& font, std::string_view text, std::uint32_t flags,
                     std::int64_t width, std::size_t lineLimit) {
    flags &= kLayoutFlags;
    if (!(flags & (DT_WORDBREAK | DT_END_ELLIPSIS))) width = 0;
    if (flags & DT_SINGLELINE) lineLimit = kAllLines;
    return LayoutProbe{text,
                       font.Face,
                       font.Height,
                       font.Weight,
                       font.Italic,
                       font.CharSet,
                       font.KerningAndLigatures,
                       flags,
                       width,
                       lineLimit};
}

// What a layout needs while it is made, kept from one layout to the next so that its storage
// is reused; the layout itself gets storage of its own, of the size it takes.
struct LayoutScratch {
    std::u32string Decoded;
    ShownText Shown;
    ShapedChars Chars;
    std::vector<TextLine> Lines;
    std::vector<VisualRun> Runs;
    std::vector<PlacedGlyph> Glyphs;
    std::vector<UnderlineSpan> Underlines;
};

LayoutScratch& Scratch() {
    thread_local LayoutScratch scratch;
    return scratch;
}

// Places the glyphs of one line, left to right, and the prefix underlines of its clusters.
class LinePlacer {
  public:
    LinePlacer(const ShapedChars& chars, const ShownText& shown, const TextLine& line,
               LayoutScratch& scratch)
        : chars_(chars), shown_(shown), line_(line), scratch_(scratch) {
        scratch.Glyphs.clear();
        scratch.Underlines.clear();
        out_.Start = line.Start;
        out_.End = line.End;
        out_.Ellipsis = line.Ellipsis;
        out_.Width = line.Width;
        for (std::size_t i = line.Start; i < line.End && !anyUnderline_; ++i) {
            anyUnderline_ = shown.Underlined[i];
        }
    }

    ShapedLine Place() {
        const ShapedParagraph* paragraph = ParagraphOf(line_.Start);
        if (!paragraph || line_.Start == line_.End) {
            if (line_.Ellipsis) PlaceEllipsis();
            return Finished();
        }
        const bool rightToLeft = paragraph->Bidi.RightToLeft();
        out_.RightToLeft = rightToLeft;
        if (line_.Ellipsis && rightToLeft) PlaceEllipsis();
        paragraph->Bidi.LineRuns(line_.Start - paragraph->Start, line_.End - paragraph->Start,
                                 scratch_.Runs);
        for (const VisualRun& v : scratch_.Runs) {
            PlaceRun(*paragraph, v.Start + paragraph->Start, v.End + paragraph->Start,
                     v.RightToLeft);
        }
        if (line_.Ellipsis && !rightToLeft) PlaceEllipsis();
        return Finished();
    }

  private:
    // The line with its glyphs and underlines copied out of the scratch at their size.
    ShapedLine Finished() {
        out_.Glyphs.assign(scratch_.Glyphs.begin(), scratch_.Glyphs.end());
        out_.Underlines.assign(scratch_.Underlines.begin(), scratch_.Underlines.end());
        return std::move(out_);
    }

    const ShapedParagraph* ParagraphOf(std::size_t i) const {
        for (const ShapedParagraph& p : chars_.Paragraphs) {
            if (p.Start <= i && i < p.End) return &p;
        }
        return nullptr;
    }

    // Characters [start, end) of one level, whose glyph runs follow each other in reverse when
    // the level is right to left; each run's glyphs are already left to right.
    void PlaceRun(const ShapedParagraph& p, std::size_t start, std::size_t end, bool rightToLeft) {
        for (std::size_t k = 0; k < p.RunEnd - p.FirstRun; ++k) {
            const GlyphRun& run = chars_.Runs[rightToLeft ? p.RunEnd - 1 - k : p.FirstRun + k];
            if (run.End <= start || run.Start >= end) continue;
            for (std::size_t g = run.GlyphBegin; g < run.GlyphEnd; ++g) {
                const ShapedGlyph& glyph = chars_.Glyphs[g];
                if (glyph.Char < start || glyph.Char >= end) continue;
                scratch_.Glyphs.push_back(PlacedGlyph{
                    glyph.Index, glyph.Face, rightToLeft, p.Bidi.Level(glyph.Char - p.Start),
                    pen_ + glyph.XOffset, glyph.YOffset, pen_, glyph.Advance, glyph.Char});
                MarkUnderline(glyph.Char, pen_, pen_ + glyph.Advance);
                pen_ += glyph.Advance;
            }
        }
    }

    void PlaceEllipsis() {
        const std::int32_t dot = chars_.Ellipsis / 3;
        for (int i = 0; i < 3; ++i) {
            scratch_.Glyphs.push_back(PlacedGlyph{chars_.DotGlyph, 0, false, 0, pen_, 0, pen_, dot,
                                                  PlacedGlyph::kEllipsisChar});
            pen_ += dot;
        }
    }

    // A prefix underline covers the whole cluster of the character it marks. GDI leaves out the
    // last pixel of the advance, so that underlined neighbours stay apart.
    void MarkUnderline(std::size_t c, std::int32_t left, std::int32_t right) {
        if (!anyUnderline_) return;
        std::size_t first = c;
        while (first > 0 && !chars_.ClusterStarts[first]) --first;
        std::size_t last = c + 1;
        while (!chars_.ClusterStarts[last]) ++last;
        bool underlined = false;
        for (std::size_t i = first; i < last; ++i) underlined = underlined || shown_.Underlined[i];
        if (!underlined) return;
        if (first == underlinedCluster_ && !scratch_.Underlines.empty()) {
            UnderlineSpan& span = scratch_.Underlines.back();
            span.Left = std::min(span.Left, left);
            span.Right = std::max(span.Right, right - 1);
            return;
        }
        underlinedCluster_ = first;
        scratch_.Underlines.push_back(UnderlineSpan{left, right - 1});
    }

    const ShapedChars& chars_;
    const ShownText& shown_;
    const TextLine& line_;
    LayoutScratch& scratch_;
    ShapedLine out_;
    std::int32_t pen_ = 0;
    std::size_t underlinedCluster_ = 0;
    bool anyUnderline_ = false;
};

ShapedText Build(const Font& font, std::string_view utf8, std::uint32_t flags, std::int64_t width,
                 std::size_t lineLimit) {
    flags &= kLayoutFlags;
    const ScaledFont& scaled = ScaleFont(font);
    LayoutScratch& scratch = Scratch();
    DecodeUtf8(utf8, scratch.Decoded);
    ShownText& shown = scratch.Shown;
    shown.Assign(scratch.Decoded, (flags & DT_NOPREFIX) != 0);
    ShapedChars& chars = scratch.Chars;
    if (scaled.Face) {
        const bool singleLine = (flags & DT_SINGLELINE) != 0;
        ShapeShownText(shown, font, scaled, singleLine, !singleLine && (flags & DT_WORDBREAK) != 0,
                       chars);
    } else {
        chars = ShapedChars{};
        chars.Advances.assign(shown.Codes.size(), 0);
        chars.ClusterStarts.assign(shown.Codes.size() + 1, true);
    }
    const ShownWidths widths{chars.Advances, chars.ClusterStarts, chars.Ellipsis,
                             chars.LineBreaks.empty() ? nullptr : &chars.LineBreaks};
    LayOutText(shown, widths, flags, width, lineLimit, scratch.Lines);
    ShapedText text;
    text.Lines.reserve(scratch.Lines.size());
    for (const TextLine& line : scratch.Lines) {
        text.Lines.push_back(LinePlacer(chars, shown, line, scratch).Place());
    }
    // The faces go with the layout; the per-character vectors are copied at their size.
    text.Faces = std::move(chars.Faces);
    text.Advances.assign(chars.Advances.begin(), chars.Advances.end());
    text.ClusterStarts = chars.ClusterStarts;
    return text;
}

// A kept layout and what it takes, as counted against kShapedTextCacheBytes.
struct CachedLayout {
    ShapedText Layout;
    std::size_t Bytes = 0;
};

LruCache<LayoutKey, CachedLayout, KeyOrder>& Layouts() {
    static LruCache<LayoutKey, CachedLayout, KeyOrder> cache;
    return cache;
}

constinit std::size_t cachedBytes = 0;

template <class T>
std::size_t BytesOf(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

// What a layout and its key keep, roughly: the text twice (key and layout), every vector.
std::size_t BytesOf(std::string_view text, const ShapedText& t) {
    std::size_t bytes = sizeof(ShapedText) + 2 * text.size() + BytesOf(t.Faces) + BytesOf(t.Lines) +
                        BytesOf(t.Advances) + t.ClusterStarts.size() / 8;
    for (const ShapedLine& line : t.Lines) bytes += BytesOf(line.Glyphs) + BytesOf(line.Underlines);
    return bytes;
}

}  // namespace

std::size_t ShapedTextCacheBytes() {
    return cachedBytes;
}

std::int64_t ShapedText::WidestLine() const {
    std::int64_t widest = 0;
    for (const ShapedLine& line : Lines) widest = std::max(widest, line.Width);
    return widest;
}

ShapedText LayOutShapedText(const Font& font, std::string_view text, std::uint32_t flags,
                            std::int64_t width, std::size_t lineLimit) {
    return Build(font, text, flags, width, lineLimit);
}

const ShapedText& ShapeText(const Font& font, std::string_view text, std::uint32_t flags,
                            std::int64_t width, std::size_t lineLimit) {
    const LayoutProbe probe = ProbeFor(font, text, flags, width, lineLimit);
    auto& cache = Layouts();
    if (CachedLayout* found = cache.Find(probe)) return found->Layout;
    const LayoutKey key{std::string(probe.Chars),
                        std::string(probe.Face),
                        probe.Height,
                        probe.Weight,
                        probe.Italic,
                        probe.CharSet,
                        probe.KerningAndLigatures,
                        probe.Flags,
                        probe.Width,
                        probe.LineLimit};
    CachedLayout& made = cache.Insert(
        key, CachedLayout{Build(font, text, probe.Flags, probe.Width, probe.LineLimit), 0});
    made.Bytes = BytesOf(text, made.Layout);
    cachedBytes += made.Bytes;
    // The oldest go first; the one just made stays.
    while (cache.Size() > kShapedTextCacheEntries || cachedBytes > kShapedTextCacheBytes) {
        const bool forgot = cache.ForgetOldest([&made](const CachedLayout& old) {
            if (&old == &made) return false;
            cachedBytes -= old.Bytes;
            return true;
        });
        if (!forgot) break;
    }
    return made.Layout;
}

}  // namespace host
