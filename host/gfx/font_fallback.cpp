/*
 * Finds a substitute face for a character. A FallbackFaces resolves its request to a FallbackList,
 * first from the last request, then from the cache of lists, and makes one if neither has it.
 * Characters then go to that list, which walks fontconfig's sorted faces and remembers each
 * outcome. The cache and the last request are shared statics that nothing here locks, so calls
 * must not overlap between threads.
 */
#include "host/gfx/font_fallback.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/gfx/charset_languages.h"
#include "host/gfx/font_pattern.h"
#include "host/gfx/glyph_cache.h"
#include "host/gfx/lru_cache.h"

namespace host {
namespace {

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

}  // namespace

class FallbackList {
  public:
    FallbackList(const std::string& family, std::int32_t weight, bool italic,
                 std::string_view language) {
        // On failure sorted_ stays null and For answers nullptr. The list is cached all the same,
        // so the sort is not tried again while it stays there.
        if (!FcInit()) return;
        const PatternPtr request = RequestPattern(family, weight, italic, language);
        if (!request) return;
        FcResult result = FcResultNoMatch;
        sorted_.reset(FcFontSort(nullptr, request.get(), FcTrue, nullptr, &result));
    }

    const FaceChoice* For(char32_t code, bool colour) {
        if (!sorted_) return nullptr;
        const std::pair key(code, colour);
        auto found = chosen_.find(key);
        if (found == chosen_.end()) {
            // Emptied before the new choice goes in, so that one survives: the 4097th distinct key
            // leaves a map of one. Pointers handed out earlier dangle from here on.
            if (chosen_.size() >= kFallbackChoicesPerList) chosen_.clear();
            found = chosen_.emplace(key, Search(code, colour)).first;
        }
        return found->second ? &*found->second : nullptr;
    }

  private:
    std::optional<FaceChoice> Search(char32_t code, bool colour) const {
        for (int i = 0; i < sorted_->nfont; ++i) {
            FcPattern* font = sorted_->fonts[i];
            FcCharSet* chars = nullptr;
            FcChar8* file = nullptr;
            FcBool hasColour = FcFalse;
            // A face whose pattern doesn't state FC_COLOR counts as having no colour.
            if (colour &&
                (FcPatternGetBool(font, FC_COLOR, 0, &hasColour) != FcResultMatch || !hasColour)) {
                continue;
            }
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch ||
                !FcCharSetHasChar(chars, code) ||
                FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
                continue;
            }
            // The pattern owns the text behind file, so the choice takes a copy. Index stays 0 if
            // the pattern has none.
            FaceChoice choice{reinterpret_cast<const char*>(file), 0};
            FcPatternGetInteger(font, FC_INDEX, 0, &choice.Index);
            // A face of bitmaps only (a colour emoji font) is not one the glyph cache draws.
            if (OpenFontFile(choice)) return choice;
        }
        return std::nullopt;
    }

    std::unique_ptr<FcFontSet, FontSetDeleter> sorted_;
    // An empty optional records a failed search, which spares walking the whole list again for
    // that character.
    std::map<std::pair<char32_t, bool>, std::optional<FaceChoice>> chosen_;
};

namespace {

using ListKey = std::tuple<std::string, std::int32_t, bool, std::string_view>;

LruCache<ListKey, std::unique_ptr<FallbackList>>& Lists() {
    static LruCache<ListKey, std::unique_ptr<FallbackList>> lists;
    return lists;
}

// The request asked for last and its list: the texts of a window mostly share one font, and
// this spares them making the key (the family's well-formed, stood-in name) each time. A list
// goes only when another is added, which makes that one the last.
struct LastRequest {
    std::string FaceName;
    std::int32_t Weight = 0;
    bool Italic = false;
    std::uint8_t CharSet = 0;
    FallbackList* List = nullptr;

    bool Is(std::string_view faceName, std::int32_t weight, bool italic,
            std::uint8_t charSet) const {
        // List is null until the first request, so the default fields match nothing.
        return List && FaceName == faceName && Weight == weight && Italic == italic &&
               CharSet == charSet;
    }
};

LastRequest& Last() {
    static LastRequest last;
    return last;
}

}  // namespace

FallbackFaces::FallbackFaces(std::string_view faceName, std::int32_t weight, bool italic,
                             std::uint8_t charSet) {
    LastRequest& last = Last();
    if (last.Is(faceName, weight, italic, charSet)) {
        list_ = last.List;
        return;
    }
    // The key stores this view, not a copy, so its text must outlive the cached list.
    const std::string_view language = LanguageOfCharset(charSet);
    // Keyed by the normalised values, so weights 0 and 400 share a list.
    const ListKey key{RequestedFamily(faceName), NormalWeight(weight), italic, language};
    auto& lists = Lists();
    std::unique_ptr<FallbackList>* found = lists.Find(key);
    if (!found) {
        found = &lists.Insert(key, std::make_unique<FallbackList>(
                                       std::get<0>(key), std::get<1>(key), italic, language));
        lists.KeepAtMost(kFallbackListCacheEntries);
    }
    // Borrowed from the cache, which may drop the list once later requests add others.
    list_ = found->get();
    last = LastRequest{std::string(faceName), weight, italic, charSet, list_};
}

const FaceChoice* FallbackFaces::For(char32_t code, bool colour) {
    return list_->For(code, colour);
}

}  // namespace host
