/*
 * Finds a character set's language by a linear scan of a small constant table. The returned views
 * point at string literals, so callers may keep them; an unlisted value gives an empty view.
 */
#include "host/gfx/charset_languages.h"

#include <array>
#include <utility>

namespace host {

std::string_view LanguageOfCharset(std::uint8_t charSet) {
    static constexpr std::array<std::pair<std::uint8_t, std::string_view>, 13> kLanguages = {{
        {128, "ja"},
        {129, "ko"},
        {134, "zh-cn"},
        {136, "zh-tw"},
        {161, "el"},
        {162, "tr"},
        {163, "vi"},
        {177, "he"},
        {178, "ar"},
        {186, "lt"},
        {204, "ru"},
        {222, "th"},
        {238, "pl"},
    }};
    for (const auto& [set, language] : kLanguages) {
        if (set == charSet) return language;
    }
    return {};
}

}  // namespace host
