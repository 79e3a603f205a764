#pragma once
// UTF-8 decoding for captions and face names.
//
// Decoding never reads past the end of the input. Every ill-formed sequence (a stray
// continuation byte, a lead byte that cannot start a character, an overlong form, a surrogate,
// a value above U+10FFFF, a sequence cut short) becomes one U+FFFD per maximal ill-formed part,
// the replacement practice Unicode recommends, so a bad byte costs one character and never the
// text that follows it.

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);
// The same into out, whose storage is reused.
void DecodeUtf8(std::string_view text, std::u32string& out);

// The longest start of text of at most maxBytes bytes that ends between two characters: a
// character is never split, and an ill-formed part counts as one character, as in DecodeUtf8.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Well-formed UTF-8 for any code points (values that are not characters become U+FFFD).
std::string EncodeUtf8(std::u32string_view text);

}  // namespace host
