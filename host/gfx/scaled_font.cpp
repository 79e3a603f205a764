#include "host/gfx/scaled_font.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "host/gfx/font_lookup.h"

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
    const FaceChoice* Choice = nullptr;
    FontFile* File = nullptr;
};

OpenedFace OpenFace(const Font& font) {
    const FaceChoice* choice = LookUpFace(font.Face, font.Weight, font.Italic);
    FontFile* file = choice ? OpenFontFile(*choice) : nullptr;
    if (!file) {
        choice = LookUpFallbackFace(font.Weight, font.Italic);
        file = choice ? OpenFontFile(*choice) : nullptr;
    }
    return file ? OpenedFace{choice, file} : OpenedFace{};
}

ScaledFont Resolve(const Font& font) {
    const RequestedSize size = SizeOf(font);
    const OpenedFace opened = OpenFace(font);
    if (!opened.File) return Faceless(size);
    const FaceDesign& design = opened.File->Design();
    const std::int32_t pixelsPerEm = PixelsPerEm(design, size);
    ScaledFont f = Measure(design, size, pixelsPerEm);
    const bool syntheticBold = font.Weight >= kBoldEnough && design.Weight < kBoldEnough;
    const bool syntheticItalic = font.Italic && !design.Italic;
    f.Face = opened.File->AtSize(pixelsPerEm, syntheticBold, syntheticItalic);
    if (!f.Face) return Faceless(size);
    f.File = opened.Choice->File;
    if (f.Metrics.AverageCharWidth == 0) f.Metrics.AverageCharWidth = f.Advance(U'x');
    return f;
}

}  // namespace

std::int32_t ScaledFont::Advance(char32_t code) const {
    return Face && !IsInvisibleControl(code) ? Face->Advance(code) : 0;
}

const ScaledFont& ScaleFont(const Font& font) {
    using Key = std::tuple<std::string, std::int32_t, bool, std::int32_t>;
    static std::map<Key, ScaledFont> cache;
    Key key{font.Face, font.Weight, font.Italic, font.Height};
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(std::move(key), Resolve(font)).first;
    return found->second;
}

}  // namespace host
