#include "host/gfx/scaled_font.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "host/gfx/font_lookup.h"
#include "host/gfx/lru_cache.h"

namespace host {
namespace {

// Weights from semibold up ask for a bold face; a lighter face is emboldened to serve them.
constexpr std::int32_t kBoldEnough = 600;

// Floor division, so that rounding below stays right for negative values too.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// value * num / den rounded to nearest, halves upward (den > 0).
std::int32_t ScaleRounded(std::int64_t value, std::int64_t num, std::int64_t den) {
    return static_cast<std::int32_t>(FloorDiv(2 * value * num + den, 2 * den));
}

std::int32_t ClampPixels(std::int64_t pixels) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(pixels, 1, ScaledFont::kMaxPixelsPerEm));
}

// The size a font asks for: a character height (Height <= 0) or a cell height (Height > 0).
struct RequestedSize {
    std::int32_t CharacterHeight = 0;  // 0 when the cell height decides
    std::int32_t CellHeight = 0;
};

RequestedSize SizeOf(const Font& font) {
    if (font.Height == 0) return {Font::kDefaultCharacterHeight, 0};
    if (font.Height < 0) return {ClampPixels(-std::int64_t{font.Height}), 0};
    return {0, static_cast<std::int32_t>(
                   std::min<std::int64_t>(font.Height, 2 * ScaledFont::kMaxPixelsPerEm))};
}

// A fixed cell height scales the em so that the face's ascent plus descent fill the cell.
std::int32_t PixelsPerEm(const FaceDesign& d, RequestedSize size) {
    if (size.CellHeight == 0) return size.CharacterHeight;
    return ClampPixels(
        ScaleRounded(size.CellHeight, d.UnitsPerEm, std::int64_t{d.Ascent} + d.Descent));
}

ScaledFont Measure(const FaceDesign& d, RequestedSize size, std::int32_t pixelsPerEm) {
    ScaledFont f;
    TextMetrics& m = f.Metrics;
    if (size.CellHeight > 0) {
        m.Height = size.CellHeight;
        m.Ascent = ScaleRounded(d.Ascent, size.CellHeight, std::int64_t{d.Ascent} + d.Descent);
        m.Descent = m.Height - m.Ascent;
    } else {
        m.Ascent = ScaleRounded(d.Ascent, pixelsPerEm, d.UnitsPerEm);
        m.Descent = ScaleRounded(d.Descent, pixelsPerEm, d.UnitsPerEm);
        m.Height = m.Ascent + m.Descent;
    }
    m.InternalLeading = std::max(0, m.Height - pixelsPerEm);
    m.AverageCharWidth = ScaleRounded(d.AverageCharWidth, pixelsPerEm, d.UnitsPerEm);
    const auto rows = [&](std::int32_t units) {
        return std::max(1, ScaleRounded(units, pixelsPerEm, d.UnitsPerEm));
    };
    f.Underline = {rows(d.UnderlineTop), rows(d.UnderlineThickness)};
    f.StrikeOut = {-rows(d.StrikeOutTop), rows(d.StrikeOutThickness)};
    return f;
}

// Without any face the text takes no width, but lines keep a plausible height so that layouts
// around them stay sane.
ScaledFont Faceless(RequestedSize size) {
    ScaledFont f;
    TextMetrics& m = f.Metrics;
    if (size.CellHeight > 0) {
        m.Height = size.CellHeight;
        m.Ascent = m.Height * 4 / 5;
        m.Descent = m.Height - m.Ascent;
    } else {
        m.Ascent = size.CharacterHeight;
        m.Descent = std::max(1, m.Ascent / 4);
        m.Height = m.Ascent + m.Descent;
    }
    m.InternalLeading = m.Height - m.Ascent;
    return f;
}

struct OpenedFace {
    std::optional<FaceChoice> Choice;
    std::shared_ptr<FontFile> File;
};

OpenedFace OpenFace(const Font& font) {
    OpenedFace opened{LookUpFace(font.Face, font.Weight, font.Italic), nullptr};
    if (opened.Choice) opened.File = OpenFontFile(*opened.Choice);
    if (!opened.File) {
        opened.Choice = LookUpFallbackFace(font.Weight, font.Italic);
        if (opened.Choice) opened.File = OpenFontFile(*opened.Choice);
    }
    return opened.File ? opened : OpenedFace{};
}

// A font worked out once: its metrics, and where its glyphs come from. The face itself is not
// kept here but asked of the glyph cache at each use, so that the cache alone decides what
// stays in memory.
struct Resolution {
    ScaledFont Scaled;                 // without its face
    std::optional<FaceChoice> Choice;  // nothing when no face could be had
    std::int32_t PixelsPerEm = 0;
    bool SyntheticBold = false;
    bool SyntheticItalic = false;
    // The face last handed out, while the glyph cache keeps it: found again without a lookup.
    std::weak_ptr<SizedFace> Live;
};

Resolution FacelessResolution(RequestedSize size) {
    Resolution r;
    r.Scaled = Faceless(size);
    return r;
}

std::shared_ptr<SizedFace> FaceOf(const Resolution& r) {
    if (!r.Choice) return nullptr;
    const std::shared_ptr<FontFile> file = OpenFontFile(*r.Choice);
    return file ? FaceAtSize(file, r.PixelsPerEm, r.SyntheticBold, r.SyntheticItalic) : nullptr;
}

Resolution Resolve(const Font& font) {
    const RequestedSize size = SizeOf(font);
    const OpenedFace opened = OpenFace(font);
    if (!opened.File) return FacelessResolution(size);
    const FaceDesign& design = opened.File->Design();
    Resolution r{.Scaled = {},
                 .Choice = opened.Choice,
                 .PixelsPerEm = PixelsPerEm(design, size),
                 .SyntheticBold = NeedsSyntheticBold(font, design),
                 .SyntheticItalic = NeedsSyntheticItalic(font, design),
                 .Live = {}};
    r.Scaled = Measure(design, size, r.PixelsPerEm);
    const std::shared_ptr<SizedFace> face = FaceOf(r);
    if (!face) return FacelessResolution(size);
    if (r.Scaled.Metrics.AverageCharWidth == 0) {
        r.Scaled.Metrics.AverageCharWidth = face->Advance(U'x');
    }
    return r;
}

using ResolutionKey = std::tuple<std::string, std::int32_t, bool, std::int32_t>;
using ResolutionProbe = std::tuple<std::string_view, std::int32_t, bool, std::int32_t>;

// Orders keys and probes alike, so that a lookup needs no copy of the face name.
struct ResolutionOrder {
    using is_transparent = void;
    static ResolutionProbe View(const ResolutionKey& k) {
        return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)};
    }
    static const ResolutionProbe& View(const ResolutionProbe& p) { return p; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return View(a) < View(b);
    }
};

LruCache<ResolutionKey, Resolution, ResolutionOrder>& Resolutions() {
    static LruCache<ResolutionKey, Resolution, ResolutionOrder> cache;
    return cache;
}

}  // namespace

bool NeedsSyntheticBold(const Font& font, const FaceDesign& design) {
    return font.Weight >= kBoldEnough && design.Weight < kBoldEnough;
}

bool NeedsSyntheticItalic(const Font& font, const FaceDesign& design) {
    return font.Italic && !design.Italic;
}

std::int32_t ScaledFont::Advance(char32_t code) const {
    return Face && !IsInvisibleControl(code) ? Face->Advance(code) : 0;
}

ScaledFont ScaleFont(const Font& font) {
    auto& cache = Resolutions();
    const ResolutionProbe probe{font.Face, font.Weight, font.Italic, font.Height};
    Resolution* found = cache.Find(probe);
    if (!found) {
        found = &cache.Insert(ResolutionKey{font.Face, font.Weight, font.Italic, font.Height},
                              Resolve(font));
        cache.KeepAtMost(kScaledFontCacheEntries);
    }
    ScaledFont scaled = found->Scaled;
    scaled.Face = found->Live.lock();
    if (scaled.Face) {
        MarkFaceUsed(*scaled.Face);
    } else {
        scaled.Face = FaceOf(*found);
        found->Live = scaled.Face;
    }
    return scaled;
}

std::size_t ScaledFontCacheSize() {
    return Resolutions().Size();
}

}  // namespace host
