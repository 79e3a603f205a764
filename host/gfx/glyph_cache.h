#pragma once
// FreeType faces and the glyphs rasterised from them, cached for the life of the process.
//
// One FT_Face is opened per font file (and face index); each pixel size of it, with or without
// synthetic bold and slant, is a SizedFace that keeps the advance of every glyph it has measured
// and the grey coverage of every glyph it has drawn, so repeated captions cost a map lookup per
// character. Glyphs are hinted (FreeType's TrueType interpreter), which gives the integer
// advances GDI reports for the same face and size.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/gfx/font_lookup.h"

namespace host {

// A glyph's grey coverage and where it sits relative to the pen on the baseline.
struct GlyphImage {
    std::int32_t Left = 0;  // columns from the pen position to the first column
    std::int32_t Top = 0;   // rows from the baseline up to the first row (positive = above)
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::uint8_t> Coverage;  // Width x Height values 0..255, top row first
};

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

class SizedFace {
  public:
    SizedFace(FT_Face face, std::int32_t pixelsPerEm, bool bold, bool italic);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    bool IsUsable() const { return size_ != nullptr; }
    // The advance in whole pixels; 0 for a glyph FreeType cannot load.
    std::int32_t Advance(char32_t code);
    // The rasterised glyph (empty for a glyph without ink). The reference is valid until the
    // next call of Glyph on this face.
    const GlyphImage& Glyph(char32_t code);

  private:
    struct Entry {
        std::int32_t Advance = 0;
        bool Rendered = false;
        GlyphImage Image;
    };
    Entry& Load(char32_t code, bool render);
    bool LoadOutline(std::uint32_t glyphIndex);
    void Rasterise(Entry& entry);
    void KeepWithinBudget();

    FT_Face face_;
    FT_Size size_ = nullptr;
    std::int32_t boldStrength_ = 0;  // 26.6 pixels added to every glyph's width, 0 = none
    bool italic_ = false;
    std::unordered_map<std::uint32_t, Entry> glyphs_;
    std::size_t imageBytes_ = 0;
};

// An opened font file; owns its FT_Face and its sizes.
class FontFile {
  public:
    FontFile(FT_Face face, const FaceDesign& design) : face_(face), design_(design) {}
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const FaceDesign& Design() const { return design_; }
    // The face at pixelsPerEm (clamped by the caller); nullptr when FreeType refuses the size.
    SizedFace* AtSize(std::int32_t pixelsPerEm, bool bold, bool italic);

  private:
    FT_Face face_;
    FaceDesign design_;
    std::map<std::tuple<std::int32_t, bool, bool>, std::unique_ptr<SizedFace>> sizes_;
};

// The file of choice, opened once; nullptr when FreeType cannot open it as a scalable face.
FontFile* OpenFontFile(const FaceChoice& choice);

}  // namespace host
