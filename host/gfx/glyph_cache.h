#pragma once
// FreeType faces and the glyphs rasterised from them, cached within a fixed budget.
//
// One FT_Face is opened per font file (and face index); each pixel size of it, with or without
// synthetic bold and slant, is a SizedFace that keeps the advance of every glyph it has measured
// and the grey coverage of every glyph it has drawn, so repeated captions cost a map lookup per
// character. Glyphs are hinted (FreeType's TrueType interpreter), which gives the integer
// advances GDI reports for the same face and size.
//
// Everything the cache keeps counts against kGlyphCacheBudgetBytes: the glyph images and
// advances, and what FreeType allocates for the faces and sizes. When a size grows past the
// budget, the sizes used longest ago are forgotten first, then open files no size needs; a size
// that alone exceeds the budget forgets its own images and starts again. A user keeps what it
// holds alive (shared ownership), so forgetting never pulls a face from under a caller; what is
// held outside the cache still counts, and goes when the last holder lets go.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/gfx/color.h"
#include "host/gfx/font_lookup.h"
#include "host/gfx/glyph_index_cache.h"

namespace host {

struct GlyphLayer;

// A glyph's grey coverage and where it sits relative to the pen on the baseline.
struct GlyphImage {
    std::int32_t Left = 0;  // columns from the pen position to the first column
    std::int32_t Top = 0;   // rows from the baseline up to the first row (positive = above)
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint8_t> Coverage;  // Width x Height values 0..255, top row first
    // A glyph with colours of its own (colour emoji) has these instead of Coverage: Width x
    // Height pixels of premultiplied blue, green, red and alpha, top row first.
    std::vector<std::uint8_t> Colour;
    // A glyph of coloured layers (a COLR face) has these instead, bottom first (colour_glyph.h).
    std::vector<GlyphLayer> Layers;

    std::size_t Bytes() const;
};

// One layer of a glyph of coloured layers: its coverage, in its own colour or the text's.
struct GlyphLayer {
    GlyphImage Image;
    bool TextColour = false;
    Color Rgb = 0;
    std::uint8_t Alpha = 255;
};

inline std::size_t GlyphImage::Bytes() const {
    std::size_t bytes = Coverage.size() + Colour.size();
    for (const GlyphLayer& layer : Layers) bytes += sizeof(GlyphLayer) + layer.Image.Bytes();
    return bytes;
}

// Design metrics of a face in font units, what the GDI-style metrics are computed from.
struct FaceDesign {
    std::int32_t UnitsPerEm = 2048;
    std::int32_t Ascent = 0;            // usWinAscent, or the face's ascender without an OS/2 table
    std::int32_t Descent = 0;           // usWinDescent (positive below the baseline)
    std::int32_t AverageCharWidth = 0;  // xAvgCharWidth; 0 when the face has none
    std::int32_t UnderlineTop = 0;      // below the baseline, positive downwards
    std::int32_t UnderlineThickness = 0;
    std::int32_t StrikeOutTop = 0;  // above the baseline
    std::int32_t StrikeOutThickness = 0;
    std::int32_t Weight = 400;  // usWeightClass, or 700/400 from the face's style flags
    bool Italic = false;        // italic or oblique by design
};

class FontFile;

class SizedFace {
  public:
    SizedFace(std::shared_ptr<FontFile> file, std::int32_t pixelsPerEm, bool bold, bool italic);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    bool IsUsable() const { return size_ != nullptr; }
    const FontFile& File() const { return *file_; }
    std::int32_t PixelsPerEm() const { return pixelsPerEm_; }
    bool SyntheticBold() const { return boldStrength_ > 0; }
    bool SyntheticItalic() const { return italic_; }
    // Whole pixels synthetic bold adds to the advance of every glyph that has one.
    std::int32_t BoldExtra() const { return boldStrength_ / 64; }
    // What HarfBuzz's positions are multiplied by to give this size's: 1, except for a face of
    // colour bitmaps, whose nearest strike is scaled to the size asked for.
    double ShapeScale() const { return bitmapScale_; }
    bool HasGlyphFor(char32_t code) const;
    // The advance in whole pixels; 0 for a glyph FreeType cannot load.
    std::int32_t Advance(char32_t code);
    // The rasterised glyph (empty for a glyph without ink). The reference is valid until the
    // next call of Glyph or GlyphAt on this face, as long as the caller holds the face.
    const GlyphImage& Glyph(char32_t code);
    // The same by glyph index, as shaping gives it.
    const GlyphImage& GlyphAt(std::uint32_t glyphIndex);
    // HarfBuzz's view of this face at this size (hb-ft on the same FT_Face, hinted as the glyphs
    // here are, so that its advances are the ones drawn, with the glyph of each character
    // remembered), with this size made the face's active one. Valid while the face lives.
    hb_font_t* Shaper();

  private:
    struct Entry {
        std::int32_t Advance = 0;
        bool Rendered = false;
        GlyphImage Image;
    };
    Entry& Load(std::uint32_t glyphIndex, bool render);
    bool LoadGlyph(std::uint32_t glyphIndex);
    // The loaded glyph's image: its coloured layers where the face has them for it.
    void Rasterise(std::uint32_t glyphIndex, Entry& entry);
    // The outline in the glyph slot, made bold or slanted as this size is, as grey coverage.
    void RenderOutline(GlyphImage& image);
    void Grow(std::size_t bytes);
    void ForgetImages();

    std::shared_ptr<FontFile> file_;  // kept open while this size lives
    FT_Face face_;
    FT_Size size_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    GlyphIndexCache shaperGlyphs_;  // hb-ft's glyph of each character, as shaper_ reads them
    std::int32_t pixelsPerEm_ = 0;
    bool colourBitmaps_ = false;  // a face of colour bitmap strikes, no outlines
    double bitmapScale_ = 1.0;
    std::int32_t boldStrength_ = 0;  // 26.6 pixels added to every glyph's width, 0 = none
    bool italic_ = false;
    std::unordered_map<std::uint32_t, Entry> glyphs_;
    std::size_t bytes_ = 0;  // what this size keeps, as counted against the budget
};

// An opened font file; owns its FT_Face.
class FontFile {
  public:
    FontFile(FT_Face face, const FaceChoice& choice, const FaceDesign& design)
        : face_(face), choice_(std::make_shared<const FaceChoice>(choice)), design_(design) {}
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    FT_Face Face() const { return face_; }
    const FaceChoice& Choice() const { return *choice_; }
    // The same, shared, for holders that must find the file again once it has closed.
    const std::shared_ptr<const FaceChoice>& SharedChoice() const { return choice_; }
    const FaceDesign& Design() const { return design_; }
    // FT_Get_Char_Index of the face's charmap, remembered.
    std::uint32_t GlyphIndex(char32_t code) const;

  private:
    FT_Face face_;
    mutable GlyphIndexCache glyphs_;
    std::shared_ptr<const FaceChoice> choice_;
    FaceDesign design_;
};

// A few MiB hold the faces and glyphs of any user interface; captions in many sizes at once
// take turns.
constexpr std::size_t kGlyphCacheBudgetBytes = std::size_t{4} * 1024 * 1024;

// The file of choice, opened once while it stays cached; nullptr when FreeType cannot open it
// as a scalable face or a face of colour bitmaps.
std::shared_ptr<FontFile> OpenFontFile(const FaceChoice& choice);

// The file's face at pixelsPerEm (clamped by the caller), with synthetic bold and slant as
// asked; nullptr when FreeType refuses the size.
std::shared_ptr<SizedFace> FaceAtSize(const std::shared_ptr<FontFile>& file,
                                      std::int32_t pixelsPerEm, bool bold, bool italic);

// Marks a face held by a caller as just used, as FaceAtSize does, so that the cache forgets it
// last; for callers that keep a face between uses instead of asking for it each time.
void MarkFaceUsed(const SizedFace& face);

// What the cache keeps now, by its own count.
struct GlyphCacheUse {
    std::size_t Bytes = 0;  // glyphs, advances and FreeType's own allocations
    std::size_t Sizes = 0;  // sized faces in the cache
    std::size_t Files = 0;  // open font files in the cache
};
GlyphCacheUse CurrentGlyphCacheUse();

}  // namespace host
