#include "host/gfx/glyph_cache.h"

#include FT_OUTLINE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "host/gfx/colour_glyph.h"
#include "host/gfx/freetype_library.h"
#include "host/gfx/lru_cache.h"

namespace host {
namespace {

// Open files that no size needs stay open, up to this many, for the next size of the same face.
constexpr std::size_t kMaxIdleFiles = 8;

// What one glyph entry costs besides its image: the map node and its share of the buckets.
constexpr std::size_t kGlyphEntryBytes = 64 + 2 * sizeof(void*);

// How glyphs are loaded for measuring and drawing: hinted outlines, never embedded bitmaps;
// from a face of colour bitmaps, its colour pictures.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP;
constexpr FT_Int32 kColourLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_COLOR;

bool HasColourBitmapsOnly(FT_Face face) {
    return !FT_IS_SCALABLE(face) && FT_HAS_COLOR(face) && face->num_fixed_sizes > 0;
}

// The strike a face of bitmaps draws pixelsPerEm from: the smallest at least that large, else
// the largest.
FT_Int NearestStrike(FT_Face face, std::int32_t pixelsPerEm) {
    FT_Int best = 0;
    for (FT_Int i = 0; i < face->num_fixed_sizes; ++i) {
        const FT_Pos ppem = face->available_sizes[i].y_ppem;
        const FT_Pos bestPpem = face->available_sizes[best].y_ppem;
        const bool large = ppem >= FT_Pos{pixelsPerEm} * 64;
        const bool bestLarge = bestPpem >= FT_Pos{pixelsPerEm} * 64;
        if ((large && (!bestLarge || ppem < bestPpem)) ||
            (!large && !bestLarge && ppem > bestPpem)) {
            best = i;
        }
    }
    return best;
}

// A character's glyph as the parent font (hb-ft) gives it, remembered in the table that is the
// font's data; 0 stands for none.
std::uint32_t RememberedGlyph(hb_font_t* font, void* table, hb_codepoint_t unicode) {
    return static_cast<GlyphIndexCache*>(table)->Get(unicode, [font](char32_t c) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(hb_font_get_parent(font), c, &glyph) ? glyph : 0;
    });
}

hb_bool_t NominalGlyph(hb_font_t* font, void* table, hb_codepoint_t unicode, hb_codepoint_t* glyph,
                       void*) {
    *glyph = RememberedGlyph(font, table, unicode);
    return *glyph != 0;
}

unsigned NominalGlyphs(hb_font_t* font, void* table, unsigned count, const hb_codepoint_t* unicode,
                       unsigned unicodeStride, hb_codepoint_t* glyph, unsigned glyphStride, void*) {
    // As HarfBuzz asks: up to the first character without a glyph.
    for (unsigned i = 0; i < count; ++i) {
        *glyph = RememberedGlyph(font, table, *unicode);
        if (*glyph == 0) return i;
        unicode = reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(unicode) +
                                                          unicodeStride);
        glyph = reinterpret_cast<hb_codepoint_t*>(reinterpret_cast<char*>(glyph) + glyphStride);
    }
    return count;
}

// Made once and kept for the program's life; HarfBuzz holds its own reference while it uses it.
hb_font_funcs_t* RememberedGlyphFuncs() {
    static hb_font_funcs_t* const funcs = [] {
        hb_font_funcs_t* f = hb_font_funcs_create();
        hb_font_funcs_set_nominal_glyph_func(f, NominalGlyph, nullptr, nullptr);
        hb_font_funcs_set_nominal_glyphs_func(f, NominalGlyphs, nullptr, nullptr);
        hb_font_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

// The slant of synthetic italic: x += 0.2126 y, the shear FreeType's own oblique uses.
constexpr FT_Matrix kSlant{0x10000, 0x0366A, 0, 0x10000};

// Glyph images and entries of every live size; FreeType counts its own part.
constinit std::size_t glyphBytes = 0;

using FileKey = std::pair<std::string, std::int32_t>;
// A size is known by its file, which it keeps alive, so the address cannot be reused under it.
using SizeKey = std::tuple<const FontFile*, std::int32_t, bool, bool>;

struct Engine {
    FT_Library Library = TheFreeTypeLibrary();  // made first, so it outlives every face
    LruCache<FileKey, std::shared_ptr<FontFile>> Files;
    LruCache<SizeKey, std::shared_ptr<SizedFace>> Sizes;
};

Engine& TheEngine() {
    static Engine engine;
    return engine;
}

std::size_t CacheBytes() {
    return glyphBytes + FreeTypeBytesInUse();
}

bool IsIdle(const std::shared_ptr<FontFile>& file) {
    return file.use_count() <= 1;
}

// Forgets the sizes used longest ago, then the idle files, until the cache is within budget or
// nothing more can go: what a caller still holds, and the size that grows, stay.
void KeepWithinBudget(const SizedFace* growing) {
    Engine& engine = TheEngine();
    const auto idleSize = [growing](const std::shared_ptr<SizedFace>& size) {
        return size.get() != growing && size.use_count() == 1;
    };
    const auto openAndIdle = [](const std::shared_ptr<FontFile>& file) {
        return file && IsIdle(file);
    };
    while (CacheBytes() > kGlyphCacheBudgetBytes) {
        if (!engine.Sizes.ForgetOldest(idleSize) && !engine.Files.ForgetOldest(openAndIdle)) break;
    }
}

FaceDesign ReadDesign(FT_Face face) {
    FaceDesign d;
    d.UnitsPerEm = face->units_per_EM;
    // A face of bitmaps only reports none; its header still has the em of its design.
    const auto* head = static_cast<const TT_Header*>(FT_Get_Sfnt_Table(face, FT_SFNT_HEAD));
    if (d.UnitsPerEm == 0)
        d.UnitsPerEm = head && head->Units_Per_EM > 0 ? head->Units_Per_EM : 2048;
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

std::shared_ptr<FontFile> Open(FT_Library library, const FaceChoice& choice) {
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, choice.File.c_str(), choice.Index, &face) != 0) {
        return nullptr;
    }
    const bool usable = FT_IS_SCALABLE(face) ? face->units_per_EM > 0 : HasColourBitmapsOnly(face);
    if (!usable) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::make_shared<FontFile>(face, choice, ReadDesign(face));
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

SizedFace::SizedFace(std::shared_ptr<FontFile> file, std::int32_t pixelsPerEm, bool bold,
                     bool italic)
    : file_(std::move(file)), face_(file_->Face()), pixelsPerEm_(pixelsPerEm), italic_(italic) {
    if (FT_New_Size(face_, &size_) != 0) {
        size_ = nullptr;
        return;
    }
    colourBitmaps_ = HasColourBitmapsOnly(face_);
    bool sized = FT_Activate_Size(size_) == 0;
    if (sized && colourBitmaps_) {
        const FT_Int strike = NearestStrike(face_, pixelsPerEm);
        sized = FT_Select_Size(face_, strike) == 0;
        bitmapScale_ =
            pixelsPerEm * 64.0 / static_cast<double>(face_->available_sizes[strike].y_ppem);
    } else if (sized) {
        sized = FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelsPerEm)) == 0;
    }
    if (!sized) {
        FT_Done_Size(size_);
        size_ = nullptr;
        return;
    }
    // A whole number of pixels, about a 24th of the em as FreeType's own emboldening: the
    // widened glyph keeps its left edge and its advance grows by the same amount.
    if (bold) boldStrength_ = std::max(1, (pixelsPerEm + 12) / 24) * 64;
}

SizedFace::~SizedFace() {
    glyphBytes -= bytes_;
    if (shaper_) hb_font_destroy(shaper_);
    if (size_) FT_Done_Size(size_);
}

bool SizedFace::LoadGlyph(std::uint32_t glyphIndex) {
    return FT_Activate_Size(size_) == 0 &&
           FT_Load_Glyph(face_, glyphIndex, colourBitmaps_ ? kColourLoadFlags : kLoadFlags) == 0;
}

SizedFace::Entry& SizedFace::Load(std::uint32_t index, bool render) {
    auto found = glyphs_.find(index);
    if (found == glyphs_.end()) {
        Entry entry;
        if (LoadGlyph(index)) {
            const FT_Pos advance = face_->glyph->advance.x;
            entry.Advance = colourBitmaps_ ? static_cast<std::int32_t>(std::lround(
                                                 static_cast<double>(advance) * bitmapScale_ / 64))
                                           : RoundedPixels(advance) + boldStrength_ / 64;
        }
        found = glyphs_.emplace(index, std::move(entry)).first;
        Grow(kGlyphEntryBytes);
    }
    if (render && !found->second.Rendered) {
        // Only a new image makes a size forget its own: an advance never invalidates the image
        // a caller holds.
        if (CacheBytes() > kGlyphCacheBudgetBytes) ForgetImages();
        if (LoadGlyph(index)) Rasterise(index, found->second);
        found->second.Rendered = true;
        Grow(found->second.Image.Bytes());
    }
    return found->second;
}

void SizedFace::Rasterise(std::uint32_t glyphIndex, Entry& entry) {
    FT_GlyphSlot slot = face_->glyph;
    if (colourBitmaps_) {
        if (slot->format != FT_GLYPH_FORMAT_BITMAP) return;
        ScaleColourBitmap(slot->bitmap, bitmapScale_, entry.Image);
        entry.Image.Left = static_cast<std::int32_t>(std::lround(slot->bitmap_left * bitmapScale_));
        entry.Image.Top = static_cast<std::int32_t>(std::lround(slot->bitmap_top * bitmapScale_));
        return;
    }
    const std::vector<ColourLayer> layers = ColourLayersOf(face_, glyphIndex);
    if (layers.empty()) {
        RenderOutline(entry.Image);
        return;
    }
    for (const ColourLayer& layer : layers) {
        GlyphLayer drawn{GlyphImage{}, layer.TextColour, layer.Rgb, layer.Alpha};
        if (LoadGlyph(layer.Glyph)) RenderOutline(drawn.Image);
        if (!drawn.Image.Coverage.empty()) entry.Image.Layers.push_back(std::move(drawn));
    }
}

void SizedFace::RenderOutline(GlyphImage& image) {
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return;
    if (boldStrength_ > 0) FT_Outline_EmboldenXY(&slot->outline, boldStrength_, 0);
    if (italic_) FT_Outline_Transform(&slot->outline, &kSlant);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    image.Left = slot->bitmap_left;
    image.Top = slot->bitmap_top;
    CopyCoverage(slot->bitmap, image);
}

void SizedFace::Grow(std::size_t bytes) {
    bytes_ += bytes;
    glyphBytes += bytes;
    KeepWithinBudget(this);
}

void SizedFace::ForgetImages() {
    for (auto& [index, entry] : glyphs_) {
        bytes_ -= entry.Image.Bytes();
        glyphBytes -= entry.Image.Bytes();
        entry.Image = GlyphImage{};
        entry.Rendered = false;
    }
}

bool SizedFace::HasGlyphFor(char32_t code) const {
    return file_->GlyphIndex(code) != 0;
}
std::int32_t SizedFace::Advance(char32_t code) {
    return size_ ? Load(file_->GlyphIndex(code), false).Advance : 0;
}
const GlyphImage& SizedFace::Glyph(char32_t code) {
    return GlyphAt(size_ ? file_->GlyphIndex(code) : 0);
}
const GlyphImage& SizedFace::GlyphAt(std::uint32_t glyphIndex) {
    static const GlyphImage kNoInk;
    return size_ ? Load(glyphIndex, true).Image : kNoInk;
}

hb_font_t* SizedFace::Shaper() {
    // hb-ft reads the scale from the active size when it is made and asks FreeType for
    // advances at the active size while it shapes.
    FT_Activate_Size(size_);
    if (!shaper_) {
        hb_font_t* ft = hb_ft_font_create(face_, nullptr);
        hb_ft_font_set_load_flags(ft, colourBitmaps_ ? kColourLoadFlags : kLoadFlags);
        // A font on top of hb-ft answers the character lookups from a table and passes
        // everything else through unchanged (same scale, so positions are hb-ft's own).
        shaper_ = hb_font_create_sub_font(ft);
        hb_font_destroy(ft);
        hb_font_set_funcs(shaper_, RememberedGlyphFuncs(), &shaperGlyphs_, nullptr);
    }
    return shaper_;
}

FontFile::~FontFile() {
    FT_Done_Face(face_);
}

std::uint32_t FontFile::GlyphIndex(char32_t code) const {
    return glyphs_.Get(code, [this](char32_t c) { return FT_Get_Char_Index(face_, c); });
}

std::shared_ptr<SizedFace> FaceAtSize(const std::shared_ptr<FontFile>& file,
                                      std::int32_t pixelsPerEm, bool bold, bool italic) {
    Engine& engine = TheEngine();
    const SizeKey key{file.get(), pixelsPerEm, bold, italic};
    std::shared_ptr<SizedFace>* found = engine.Sizes.Find(key);
    if (!found) {
        found =
            &engine.Sizes.Insert(key, std::make_shared<SizedFace>(file, pixelsPerEm, bold, italic));
        KeepWithinBudget(found->get());
    }
    return (*found)->IsUsable() ? *found : nullptr;
}

std::shared_ptr<FontFile> OpenFontFile(const FaceChoice& choice) {
    Engine& engine = TheEngine();
    const FileKey key{choice.File, choice.Index};
    if (std::shared_ptr<FontFile>* found = engine.Files.Find(key)) return *found;
    std::shared_ptr<FontFile> file = engine.Files.Insert(key, Open(engine.Library, choice));
    // The new file is held here, so only older idle ones go.
    engine.Files.KeepAtMost(kMaxIdleFiles, IsIdle);
    KeepWithinBudget(nullptr);
    return file;
}

void MarkFaceUsed(const SizedFace& face) {
    TheEngine().Sizes.Find(
        SizeKey{&face.File(), face.PixelsPerEm(), face.SyntheticBold(), face.SyntheticItalic()});
}

GlyphCacheUse CurrentGlyphCacheUse() {
    const Engine& engine = TheEngine();
    return {CacheBytes(), engine.Sizes.Size(), engine.Files.Size()};
}

}  // namespace host
