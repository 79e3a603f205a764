#include "host/gfx/font_lookup.h"

#include <optional>
#include <tuple>

#include "host/gfx/font_pattern.h"
#include "host/gfx/lru_cache.h"

namespace host {
namespace {

std::optional<FaceChoice> Match(const std::string& family, std::int32_t weight, bool italic) {
    if (!FcInit()) return std::nullopt;
    const PatternPtr request = RequestPattern(family, weight, italic);
    if (!request) return std::nullopt;
    FcResult result = FcResultNoMatch;
    const PatternPtr match(FcFontMatch(nullptr, request.get(), &result));
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FaceChoice choice;
    choice.File = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &choice.Index);
    return choice;
}

using LookupKey = std::tuple<std::string, std::int32_t, bool>;

LruCache<LookupKey, std::optional<FaceChoice>>& LookupCache() {
    static LruCache<LookupKey, std::optional<FaceChoice>> cache;
    return cache;
}

std::optional<FaceChoice> CachedMatch(const std::string& family, std::int32_t weight, bool italic) {
    weight = NormalWeight(weight);
    const LookupKey key{family, weight, italic};
    auto& cache = LookupCache();
    if (const std::optional<FaceChoice>* found = cache.Find(key)) return *found;
    const std::optional<FaceChoice> match = Match(family, weight, italic);
    cache.Insert(key, match);
    cache.KeepAtMost(kFaceLookupCacheEntries);
    return match;
}

}  // namespace

std::optional<FaceChoice> LookUpFace(std::string_view faceName, std::int32_t weight, bool italic) {
    return CachedMatch(RequestedFamily(faceName), weight, italic);
}

std::optional<FaceChoice> LookUpFallbackFace(std::int32_t weight, bool italic) {
    return CachedMatch("sans-serif", weight, italic);
}

std::size_t FaceLookupCacheSize() {
    return LookupCache().Size();
}

}  // namespace host

// fontconfig 2.14 loses a few hundred bytes while parsing its configuration, whatever the caller
// does (FcInit followed by FcFini is enough). The leak checker of sanitizer builds would report
// it at the exit of every program that draws text, so it is told to ignore leaks whose
// allocation stack lies in libfontconfig. This is the checker's documented hook; the file that
// uses fontconfig defines it so that it comes with every program that links fontconfig here.
// A program may define the hook only once, so it also lists libdbus, which SDL's video start-up
// loads and which keeps a buffer that only dbus_shutdown() (not SDL's to call) would free.
#if defined(__SANITIZE_ADDRESS__)
#define ZOVA_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOVA_LEAK_CHECKER 1
#endif
#endif
#ifdef ZOVA_LEAK_CHECKER
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
// Known leaks are not worth a report at every exit.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
