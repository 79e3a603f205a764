#pragma once
// Shaping the shown text of a DrawText call: each paragraph's bidirectional levels, a face for
// each cluster (the font's own face, or a fallback face that has the cluster's first character,
// so that marks, variation selectors, skin tones, joiners and flags stay with their base), and
// HarfBuzz's glyphs for each run of one face, level and script.
//
// Without Font::KerningAndLigatures the optional features that move or merge glyphs (kerning,
// standard and contextual ligatures) are off, so that text that needs no shaping keeps the
// advances of its characters; the features a script requires (Arabic joining, Indic reordering,
// mark placement) always apply. Control characters show nothing and take no room.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/gfx/font.h"
#include "host/gfx/font_lookup.h"
#include "host/gfx/glyph_cache.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/text_bidi.h"
#include "host/gfx/text_layout.h"

namespace host {

// A face shaped text draws with. It does not keep the face alive (the glyph cache decides that)
// but finds it again by its file and size when the cache has let it go.
class FaceRef {
  public:
    explicit FaceRef(const std::shared_ptr<SizedFace>& face);
    // nullptr when the face can no longer be had.
    std::shared_ptr<SizedFace> Get() const;

  private:
    std::shared_ptr<const FaceChoice> choice_;
    std::int32_t pixelsPerEm_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    mutable std::weak_ptr<SizedFace> live_;
};

// One glyph: its index in Faces[Face], its advance and offset in whole pixels (YOffset upward),
// and the shown character whose cluster it draws.
struct ShapedGlyph {
    std::uint32_t Index = 0;
    std::uint16_t Face = 0;
    std::int32_t Advance = 0;
    std::int32_t XOffset = 0;
    std::int32_t YOffset = 0;
    std::size_t Char = 0;
};

// Characters [Start, End) of one paragraph shaped together; their glyphs are
// Glyphs[GlyphBegin, GlyphEnd), left to right on the screen.
struct GlyphRun {
    std::size_t Start = 0;
    std::size_t End = 0;
    std::size_t GlyphBegin = 0;
    std::size_t GlyphEnd = 0;
};

// A paragraph: shown characters [Start, End), which hold no line break.
struct ShapedParagraph {
    std::size_t Start = 0;
    std::size_t End = 0;
    BidiParagraph Bidi;        // over the paragraph's own characters
    std::size_t FirstRun = 0;  // its runs, in logical order
    std::size_t RunEnd = 0;
};

struct ShapedChars {
    std::vector<FaceRef> Faces;  // Faces[0] is the font's own face
    std::vector<ShapedGlyph> Glyphs;
    std::vector<GlyphRun> Runs;
    std::vector<ShapedParagraph> Paragraphs;
    std::vector<std::int32_t> Advances;  // per shown character, as ShownWidths wants them
    std::vector<bool> ClusterStarts;
    std::vector<bool> LineBreaks;  // the Unicode break opportunities, per paragraph;
                                   // empty unless asked for
    std::int32_t Ellipsis = 0;     // the width of "..." in the font's own face
    std::uint32_t DotGlyph = 0;    // '.' in Faces[0]
};

// The shown text shaped in font into out, whose vectors are cleared first, so that storage one
// text leaves behind serves the next; scaled is ScaleFont(font) and has a face. With singleLine
// the whole text is one paragraph (line breaks are characters that show nothing); otherwise
// each CR and LF ends one. LineBreaks is worked out only when wrap asks for it.
void ShapeShownText(const ShownText& text, const Font& font, const ScaledFont& scaled,
                    bool singleLine, bool wrap, ShapedChars& out);

}  // namespace host
