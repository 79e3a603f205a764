#pragma once
// The text engine: font lookup through fontconfig, rasterising through FreeType, with faces and
// glyphs cached for the life of the process. One engine serves the whole program (single GUI
// thread, nothing is locked).

#include <cstdint>
#include <string>
#include <string_view>

#include "host/gfx/bitmap.h"
#include "host/gfx/font.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// TEXTMETRIC's sizes, in pixels.
struct TextMetrics {
    std::int32_t Height = 0;  // tmHeight: ascent + descent
    // Above and below the baseline.
    std::int32_t Ascent = 0;
    std::int32_t Descent = 0;
    std::int32_t InternalLeading = 0;  // Height minus the character height
    // The width of an average character (tmAveCharWidth).
    std::int32_t AverageCharWidth = 0;
};

// The metrics, in pixels, of the face the font resolves to. When no installed face can be
// found at all, the metrics still describe a line of the font's height, and text draws nothing.
TextMetrics GetTextMetrics(const Font& font);

// GetTextExtentPoint32: advance width of the whole UTF-8 string and the font's tmHeight.
Size MeasureText(const Font& font, std::string_view text);

// The file of the face fontconfig chose for a font name (for diagnostics and tests).
std::string ResolvedFontFile(const Font& font);

// DrawText on a bitmap, clipped to clip (bitmap pixels) and to r. Coordinates of r are bitmap
// pixels. Returns what DrawText returns; with DT_CALCRECT it draws nothing and updates r.
std::int32_t DrawTextOnBitmap(Bitmap& bitmap, Rect clip, const Font& font, std::string_view text,
                              Rect& r, std::uint32_t flags);

}  // namespace host

ZOVA_PUBLIC_END
