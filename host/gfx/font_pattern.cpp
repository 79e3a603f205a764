#include "host/gfx/font_pattern.h"

#include <algorithm>

#include "host/gfx/face_aliases.h"
#include "host/gfx/font.h"
#include "host/gfx/utf8.h"

namespace host {

std::string RequestedFamily(std::string_view faceName) {
    faceName = faceName.substr(0, faceName.find('\0'));
    const std::string wellFormed = EncodeUtf8(DecodeUtf8(faceName));
    return InstalledStandIn(std::string(Utf8Prefix(wellFormed, Font::kFaceNameCapacity - 1)));
}

std::int32_t NormalWeight(std::int32_t weight) {
    return weight <= 0 ? FW_NORMAL : std::min<std::int32_t>(weight, 1000);
}

PatternPtr RequestPattern(const std::string& family, std::int32_t weight, bool italic) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return nullptr;
    if (!family.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

}  // namespace host
