#pragma once
// A font request resolved to a face at a pixel size, with the metrics GDI would report for it.
//
// Sizes follow LOGFONT: a negative Height is the character height, so the face is set to that
// many pixels per em and tmHeight = ascent + descent, each the face's Windows ascent and descent
// scaled and rounded (DejaVu Sans at -11: 10 + 3 = 13). A positive Height is tmHeight itself and
// the em is scaled to fit it; 0 is Font::kDefaultCharacterHeight of character height. Character
// heights are kept within 1..kMaxPixelsPerEm, which bounds the memory one glyph can take.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/gfx/font.h"
#include "host/gfx/glyph_cache.h"
#include "host/gfx/text.h"

namespace host {

// A horizontal bar (underline, strike-out) relative to the baseline row: its first row is
// baseline + Offset (positive = below the baseline) and it is Thickness rows tall.
struct LineDecoration {
    std::int32_t Offset = 1;
    std::int32_t Thickness = 1;
};

struct ScaledFont {
    static constexpr std::int32_t kMaxPixelsPerEm = 1024;

    TextMetrics Metrics;
    LineDecoration Underline;
    LineDecoration StrikeOut;
    // The glyph source, kept alive while this value is; nullptr when no face could be found or
    // opened, and then nothing is drawn and every advance is 0 (the metrics still describe a
    // sane line).
    std::shared_ptr<SizedFace> Face;

    // The advance of one character in pixels; control characters have none.
    std::int32_t Advance(char32_t code) const;
};

// C0 controls and DEL show nothing and take no room; line breaks are handled before this.
constexpr bool IsInvisibleControl(char32_t code) {
    return code < 0x20 || code == 0x7F;
}

constexpr std::size_t kScaledFontCacheEntries = 256;

// Whether a face of this design serves font only with synthetic bold (weights from semibold up
// on a lighter face) or synthetic slant (italic on an upright face).
bool NeedsSyntheticBold(const Font& font, const FaceDesign& design);
bool NeedsSyntheticItalic(const Font& font, const FaceDesign& design);

// The resolved font. The last kScaledFontCacheEntries resolutions used are cached per (face,
// weight, italic, height); the face comes from the glyph cache, within its budget.
ScaledFont ScaleFont(const Font& font);

// How many resolutions the cache holds now.
std::size_t ScaledFontCacheSize();

}  // namespace host
