/*
 * Turns a font request into a fontconfig pattern. RequestPattern takes family and weight as given,
 * so callers pass them through RequestedFamily and NormalWeight first. Those normalised values
 * also suit cache keys, as equivalent requests become equal.
 */
#include "host/gfx/font_pattern.h"

#include <algorithm>

#include "host/gfx/face_aliases.h"
#include "host/gfx/font.h"
#include "host/gfx/utf8.h"

namespace host {

std::string RequestedFamily(std::string_view faceName) {
    faceName = faceName.substr(0, faceName.find('\0'));
    // Repaired before the cut, because repair may change the length in bytes that the limit of 31
    // applies to.
    const std::string wellFormed = EncodeUtf8(DecodeUtf8(faceName));
    return InstalledStandIn(std::string(Utf8Prefix(wellFormed, Font::kFaceNameCapacity - 1)));
}

std::int32_t NormalWeight(std::int32_t weight) {
    // Negative weights become 400 too, and 1200 becomes 1000.
    return weight <= 0 ? FW_NORMAL : std::min<std::int32_t>(weight, 1000);
}

PatternPtr RequestPattern(const std::string& family, std::int32_t weight, bool italic,
                          std::string_view language) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return nullptr;
    if (!family.empty()) {
        // With a language, the language comes first and the family only orders the faces that
        // serve it equally well: fontconfig ranks a weak family below the language.
        FcValue name;
        name.type = FcTypeString;
        name.u.s = reinterpret_cast<const FcChar8*>(family.c_str());
        if (language.empty()) {
            FcPatternAdd(pattern.get(), FC_FAMILY, name, FcTrue);
        } else {
            FcPatternAddWeak(pattern.get(), FC_FAMILY, name, FcTrue);
        }
    }
    // Fontconfig has its own weight scale: 400 becomes 80 and 700 becomes 200.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (!language.empty()) {
        FcLangSet* languages = FcLangSetCreate();
        if (languages) {
            // The temporary string supplies the terminating NUL a view may lack.
            FcLangSetAdd(languages,
                         reinterpret_cast<const FcChar8*>(std::string(language).c_str()));
            FcPatternAddLangSet(pattern.get(), FC_LANG, languages);
            // The pattern holds its own copy of the set.
            FcLangSetDestroy(languages);
        }
    }
    // The configuration's rules run before the defaults fill what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

}  // namespace host
