// UTF-8 decoding: well-formed text, every kind of ill-formed sequence, and input cut short.
#include "host/gfx/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace host {
namespace {

struct DecodeCase {
    std::string Bytes;
    std::u32string Expected;
};

constexpr char32_t R = kReplacementCharacter;

TEST(DecodeUtf8, GivesOneReplacementPerMaximalIllFormedPartAndKeepsWhatFollows) {
    const DecodeCase cases[] = {
        {"Abc", U"Abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"\x80", {R}},  // stray continuation
        {"a\xBF\xBF"
         "b",
         {U'a', R, R, U'b'}},                // two stray continuations
        {"\xC0\xAF", {R, R}},                // overlong '/'
        {"\xC1\xBF", {R, R}},                // overlong
        {"\xE0\x80\xAF", {R, R, R}},         // overlong three-byte form
        {"\xF0\x80\x80\xAF", {R, R, R, R}},  // overlong four-byte form
        {"\xED\xA0\x80", {R, R, R}},         // surrogate U+D800
        {"\xF4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
        {"\xF5\x80", {R, R}},                // lead byte that never starts a character
        {"\xFF"
         "A",
         {R, U'A'}},
        {"\xE2\x82"
         "A",
         {R, U'A'}},  // cut short, then a character
        {"\xF0\x9F\x98"
         "\xC3\xA9",
         {R, U'\u00E9'}},
        {"\xC3", {R}},  // cut short by the end of the input
        {"\xE2\x82", {R}},
        {"\xF0\x9F\x98", {R}},
        {"", U""},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeUtf8(c.Bytes), c.Expected) << c.Bytes;
}

TEST(DecodeUtf8, NeverReadsPastTheEndOfAView) {
    // The view stops inside a well-formed sequence; the bytes after it must not be used.
    const std::string whole = "x\xE2\x82\xAC";
    EXPECT_EQ(DecodeUtf8(std::string_view(whole).substr(0, 3)), (std::u32string{U'x', R}));
}

// Cut at 4 bytes: a character that would reach past the cut goes whole, an ill-formed byte
// is a character of its own.
TEST(Utf8Prefix, NeverSplitsACharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"},
        {"abcd", "abcd"},
        {"abcde", "abcd"},
        {"abc\xC3\xA9", "abc"},         // a 2-byte character across the cut
        {"ab\xC3\xA9x", "ab\xC3\xA9"},  // one that ends at it
        {"ab\xE2\x82\xAC", "ab"},       // 3 bytes
        {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80"},
        {"a\xF0\x9F\x98\x80", "a"},
        {"abc\x80\x80", "abc\x80"},  // stray continuations, one byte each
        {"abc\xE2\x82", "abc"},      // cut short: one ill-formed part of 2 bytes
        {"ab\xE2\x82", "ab\xE2\x82"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Utf8Prefix(text, 4), expected);
    }
}

TEST(EncodeUtf8, RoundTripsEveryCharacterAndReplacesNonCharacters) {
    const std::u32string text = U"A\u00E9\u20AC\U0001F600\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    const char32_t bad[] = {0xD800, 0x110000, 0xFFFFFFFF};
    EXPECT_EQ(EncodeUtf8(std::u32string_view(bad, 3)), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace host
