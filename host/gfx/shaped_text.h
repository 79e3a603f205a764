#pragma once
// Text shaped and laid out for drawing: the one path every string the host draws or measures
// takes (DrawText in all its modes, the extents, captions, labels, the edit box).
//
//   ShapeText(font, text, flags, width)  ->  ShapedText: lines of glyphs in visual order
//   PaintShapedLine (text_paint.h)        ->  one line on a bitmap at a pen position
//
// The steps: prefix characters (text_layout.h), paragraphs, then per paragraph the
// bidirectional levels with the direction of its first strong character, a face per cluster
// with fallback, HarfBuzz per run (text_shaping.h); lines broken and shortened by the shaped
// widths (text_layout.h); each line's runs placed in visual order. An ellipsis stands at the
// line's end in its paragraph's direction (the right for left-to-right, the left otherwise).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/gfx/font.h"
#include "host/gfx/text_layout.h"
#include "host/gfx/text_shaping.h"

namespace host {

// A glyph of a line: Index in the face Faces[Face] of its ShapedText, where it is drawn (X
// pixels from the line's left edge, Y rows above the baseline), and the room it takes: from Pen
// for Advance pixels, for the shown character Char (the start of the glyph's cluster), in a run
// of the given direction at that character's bidirectional Level. The ellipsis's glyphs have Char
// kEllipsisChar.
struct PlacedGlyph {
    static constexpr std::size_t kEllipsisChar = static_cast<std::size_t>(-1);

    std::uint32_t Index = 0;
    std::uint16_t Face = 0;
    bool RightToLeft = false;
    std::uint8_t Level = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Pen = 0;
    std::int32_t Advance = 0;
    std::size_t Char = 0;
};

// The prefix underline of one cluster: columns [Left, Right) from the line's left edge.
struct UnderlineSpan {
    std::int32_t Left = 0;
    std::int32_t Right = 0;
};

struct ShapedLine {
    std::size_t Start = 0;  // the shown characters [Start, End) it holds
    std::size_t End = 0;
    bool Ellipsis = false;     // followed by "..."
    bool RightToLeft = false;  // its paragraph runs right to left
    std::int64_t Width = 0;
    std::vector<PlacedGlyph> Glyphs;  // left to right
    std::vector<UnderlineSpan> Underlines;
};

struct ShapedText {
    std::vector<FaceRef> Faces;
    std::vector<ShapedLine> Lines;
    // Per shown character in typed order: its cluster's width on the cluster's first character
    // and 0 on the others, and whether a cluster begins there (one entry more, true at the end).
    std::vector<std::int32_t> Advances;
    std::vector<bool> ClusterStarts;

    std::int64_t WidestLine() const;
};

// The layout of text (UTF-8) in font for DrawText with flags in a rectangle width pixels wide,
// with at most lineLimit lines. The layouts used last are kept, at most kShapedTextCacheEntries
// of them and kShapedTextCacheBytes together (the newest stays, however large): asking again
// for one of them costs a lookup and allocates nothing. The reference stays valid until the
// next call.
const ShapedText& ShapeText(const Font& font, std::string_view text, std::uint32_t flags,
                            std::int64_t width = 0, std::size_t lineLimit = kAllLines);

// The same layout worked out afresh, without the cache (for one-off text and measurements).
ShapedText LayOutShapedText(const Font& font, std::string_view text, std::uint32_t flags,
                            std::int64_t width = 0, std::size_t lineLimit = kAllLines);

constexpr std::size_t kShapedTextCacheEntries = 512;
constexpr std::size_t kShapedTextCacheBytes = std::size_t{8} * 1024 * 1024;

// What the cached layouts take now, by the cache's count (for tests).
std::size_t ShapedTextCacheBytes();

}  // namespace host
