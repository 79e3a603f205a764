#pragma once
// A font as a value: what a program asks for, not what it gets. The text engine (text.h) finds
// the nearest installed face for Face through fontconfig.
//
// Height follows the LOGFONT convention: a negative value is the character height in pixels
// (ascent plus descent without internal leading), a positive value the cell height in pixels,
// 0 the default size (kDefaultCharacterHeight pixels of character height).

#include <cstdint>
#include <string>

#include "host/gfx/color.h"
#include "host/gfx/public_api.h"
#include "host/gfx/system_colors.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The weights and the character set a font usually asks for, with their Win32 values.
constexpr std::int32_t FW_NORMAL = 400;
constexpr std::int32_t FW_BOLD = 700;
constexpr std::uint8_t DEFAULT_CHARSET = 1;

// A font: face name, height, weight, style and character set, and the colour text is drawn in.
struct Font {
    // The character height, in pixels, of Height 0.
    static constexpr std::int32_t kDefaultCharacterHeight = 11;
    // LOGFONT holds 32 characters with its terminating NUL; longer names are kept whole here
    // and only the face lookup sees them.
    static constexpr std::size_t kFaceNameCapacity = 32;

    // LOGFONT's fields: the face's name, the height (see the top of this file), the weight
    // (FW_NORMAL, FW_BOLD, ...), the styles and the character set; and the colour of the text.
    std::string Face = "MS Sans Serif";
    std::int32_t Height = 0;
    std::int32_t Weight = FW_NORMAL;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    std::uint8_t CharSet = DEFAULT_CHARSET;
    Color FontColor = SystemColor(COLOR_WINDOWTEXT);
    // Kerning and optional ligatures; off, glyphs keep their own advances, as GDI places them.
    bool KerningAndLigatures = false;

    // Every field equal.
    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace host

ZOVA_PUBLIC_END
