#include "host/gfx/glyph_cache.h"

#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace host {
namespace {

// Past this many bytes of coverage a size forgets its images and starts again, so that text in
// many sizes or scripts cannot grow the cache without bound.
constexpr std::size_t kImageBudgetBytes = std::size_t{8} * 1024 * 1024;

// The slant of synthetic italic: x += 0.2126 y, the shear FreeType's own oblique uses.
constexpr FT_Matrix kSlant{0x10000, 0x0366A, 0, 0x10000};

class FreeTypeLibrary {
  public:
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    }
    ~FreeTypeLibrary() {
        if (library_) FT_Done_FreeType(library_);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    FT_Library Get() const { return library_; }

  private:
    FT_Library library_ = nullptr;
};

struct Engine {
    FreeTypeLibrary Library;  // declared first, so it outlives every face
    std::map<std::pair<std::string, std::int32_t>, std::unique_ptr<FontFile>> Files;
};

Engine& TheEngine() {
    static Engine engine;
    return engine;
}

FaceDesign ReadDesign(FT_Face face) {
    FaceDesign d;
    d.UnitsPerEm = face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        d.Ascent = os2->usWinAscent;
        d.Descent = os2->usWinDescent;
        d.AverageCharWidth = os2->xAvgCharWidth;
        d.StrikeOutTop = os2->yStrikeoutPosition;
        d.StrikeOutThickness = os2->yStrikeoutSize;
        d.Weight = os2->usWeightClass;
    } else {
        d.Weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
        d.Ascent = face->ascender;
        d.Descent = -face->descender;
    }
    if (d.Ascent + d.Descent <= 0) {
        d.Ascent = d.UnitsPerEm * 4 / 5;
        d.Descent = d.UnitsPerEm / 5;
    }
    d.UnderlineThickness =
        face->underline_thickness > 0 ? face->underline_thickness : d.UnitsPerEm / 20;
    // FreeType gives the underline's centre; the top edge is what decides its first row.
    d.UnderlineTop = -face->underline_position - d.UnderlineThickness / 2;
    if (d.StrikeOutThickness <= 0) d.StrikeOutThickness = d.UnderlineThickness;
    if (d.StrikeOutTop <= 0) d.StrikeOutTop = d.UnitsPerEm * 3 / 10;
    d.Italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    return d;
}

std::unique_ptr<FontFile> Open(FT_Library library, const FaceChoice& choice) {
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, choice.File.c_str(), choice.Index, &face) != 0) {
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::make_unique<FontFile>(face, ReadDesign(face));
}

std::int32_t RoundedPixels(FT_Pos value26d6) {
    return static_cast<std::int32_t>((value26d6 + 32) >> 6);
}

void CopyCoverage(const FT_Bitmap& bitmap, GlyphImage& image) {
    image.Width = static_cast<std::int32_t>(bitmap.width);
    image.Height = static_cast<std::int32_t>(bitmap.rows);
    image.Coverage.resize(static_cast<std::size_t>(image.Width) * bitmap.rows);
    const std::size_t pitch = static_cast<std::size_t>(std::abs(bitmap.pitch));
    for (std::size_t row = 0; row < bitmap.rows; ++row) {
        // A negative pitch stores the bottom row first.
        const std::size_t source = bitmap.pitch < 0 ? bitmap.rows - 1 - row : row;
        std::memcpy(image.Coverage.data() + row * bitmap.width, bitmap.buffer + source * pitch,
                    bitmap.width);
    }
}

}  // namespace

SizedFace::SizedFace(FT_Face face, std::int32_t pixelsPerEm, bool bold, bool italic)
    : face_(face), italic_(italic) {
    if (FT_New_Size(face_, &size_) != 0) {
        size_ = nullptr;
        return;
    }
    if (FT_Activate_Size(size_) != 0 ||
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0) {
        FT_Done_Size(size_);
        size_ = nullptr;
        return;
    }
    // A whole number of pixels, about a 24th of the em as FreeType's own emboldening: the
    // widened glyph keeps its left edge and its advance grows by the same amount.
    if (bold) boldStrength_ = std::max(1, (pixelsPerEm + 12) / 24) * 64;
}

SizedFace::~SizedFace() {
    if (size_) FT_Done_Size(size_);
}

bool SizedFace::LoadOutline(std::uint32_t glyphIndex) {
    return FT_Activate_Size(size_) == 0 &&
           FT_Load_Glyph(face_, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0;
}

SizedFace::Entry& SizedFace::Load(char32_t code, bool render) {
    const std::uint32_t index = FT_Get_Char_Index(face_, code);
    auto found = glyphs_.find(index);
    if (found == glyphs_.end()) {
        Entry entry;
        if (LoadOutline(index)) {
            entry.Advance = RoundedPixels(face_->glyph->advance.x) + boldStrength_ / 64;
        }
        found = glyphs_.emplace(index, std::move(entry)).first;
    }
    if (render && !found->second.Rendered) {
        KeepWithinBudget();
        if (LoadOutline(index)) Rasterise(found->second);
        found->second.Rendered = true;
        imageBytes_ += found->second.Image.Coverage.size();
    }
    return found->second;
}

void SizedFace::Rasterise(Entry& entry) {
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    if (boldStrength_ > 0) FT_Outline_EmboldenXY(&slot->outline, boldStrength_, 0);
    if (italic_) FT_Outline_Transform(&slot->outline, &kSlant);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    entry.Image.Left = slot->bitmap_left;
    entry.Image.Top = slot->bitmap_top;
    CopyCoverage(slot->bitmap, entry.Image);
}

void SizedFace::KeepWithinBudget() {
    if (imageBytes_ <= kImageBudgetBytes) return;
    for (auto& [index, entry] : glyphs_) {
        entry.Image = GlyphImage{};
        entry.Rendered = false;
    }
    imageBytes_ = 0;
}

std::int32_t SizedFace::Advance(char32_t code) {
    return size_ ? Load(code, false).Advance : 0;
}

const GlyphImage& SizedFace::Glyph(char32_t code) {
    static const GlyphImage kNoInk;
    return size_ ? Load(code, true).Image : kNoInk;
}

FontFile::~FontFile() {
    sizes_.clear();  // every FT_Size goes before its face
    FT_Done_Face(face_);
}

SizedFace* FontFile::AtSize(std::int32_t pixelsPerEm, bool bold, bool italic) {
    const auto key = std::make_tuple(pixelsPerEm, bold, italic);
    auto found = sizes_.find(key);
    if (found == sizes_.end()) {
        found = sizes_.emplace(key, std::make_unique<SizedFace>(face_, pixelsPerEm, bold, italic))
                    .first;
    }
    return found->second->IsUsable() ? found->second.get() : nullptr;
}

FontFile* OpenFontFile(const FaceChoice& choice) {
    Engine& engine = TheEngine();
    const auto key = std::make_pair(choice.File, choice.Index);
    auto found = engine.Files.find(key);
    if (found == engine.Files.end()) {
        found = engine.Files.emplace(key, Open(engine.Library.Get(), choice)).first;
    }
    return found->second.get();
}

}  // namespace host
