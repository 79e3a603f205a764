#include "host/gfx/face_aliases.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>

namespace host {
namespace {

struct StandIn {
    std::string_view Requested;
    std::string_view Installed;
};

constexpr std::string_view kUiFace = "DejaVu Sans Condensed";

// fontconfig's own metric aliases lead the text faces to Liberation too, but to Nimbus Sans first
// for Helvetica where the URW fonts are installed; the table makes the choice the same on every
// machine that has the stand-in.
constexpr std::array kStandIns{
    StandIn{"", kUiFace},
    StandIn{"MS Sans Serif", kUiFace},
    StandIn{"Microsoft Sans Serif", kUiFace},
    StandIn{"MS Shell Dlg", kUiFace},
    StandIn{"MS Shell Dlg 2", kUiFace},
    StandIn{"Tahoma", kUiFace},
    StandIn{"System", kUiFace},
    StandIn{"Arial", "Liberation Sans"},
    StandIn{"Helvetica", "Liberation Sans"},
    StandIn{"Times New Roman", "Liberation Serif"},
    StandIn{"Courier New", "Liberation Mono"},
};

// Face names compare without regard to case, as Windows compares them.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// Whether a scalable face of exactly this family is installed; fontconfig's own matching would
// hand back some other face for a missing one.
bool FamilyInstalled(const std::string& family) {
    if (!FcInit()) return false;
    const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr));
    if (!pattern || !objects) return false;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()));
    return fonts && fonts->nfont > 0;
}

bool CachedFamilyInstalled(const std::string& family) {
    static std::map<std::string, bool> installed;
    auto found = installed.find(family);
    if (found == installed.end()) found = installed.emplace(family, FamilyInstalled(family)).first;
    return found->second;
}

}  // namespace

std::string InstalledStandIn(std::string_view faceName) {
    const auto standIn = std::ranges::find_if(
        kStandIns, [&](const StandIn& s) { return SameName(s.Requested, faceName); });
    if (standIn == kStandIns.end()) return std::string(faceName);
    std::string installed(standIn->Installed);
    return CachedFamilyInstalled(installed) ? installed : std::string(faceName);
}

}  // namespace host
