/*
 * Converts code points to UTF-16 and builds index tables in both directions, so that a break found
 * at a code unit can be mapped back to its character.
 */
#include "host/gfx/utf16_text.h"

#include "host/gfx/utf8.h"

namespace host {

Utf16Text::Utf16Text(std::u32string_view text) {
    Assign(text);
}

void Utf16Text::Assign(std::u32string_view text) {
    units_.clear();
    unitOf_.clear();
    codePointAt_.clear();
    units_.reserve(text.size());
    unitOf_.reserve(text.size() + 1);
    codePointAt_.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementCharacter;
        unitOf_.push_back(static_cast<std::int32_t>(units_.size()));
        if (c >= 0x10000) {
            units_.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units_.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            // The low surrogate needs its own entry: "a", U+1F600, "b" gives codePointAt_ 0, 1, 1,
            // 2, 3 and unitOf_ 0, 1, 3, 4.
            codePointAt_.push_back(i);
        } else {
            units_.push_back(static_cast<char16_t>(c));
        }
        codePointAt_.push_back(i);
    }
    // End entries make the one-past-the-end position valid in both tables, even for empty text.
    unitOf_.push_back(static_cast<std::int32_t>(units_.size()));
    codePointAt_.push_back(text.size());
}

}  // namespace host
