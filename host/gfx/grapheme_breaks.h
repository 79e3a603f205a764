#pragma once
// Where user-perceived characters (extended grapheme clusters, UAX #29, by ICU) begin: a base
// with its combining marks, an emoji with its modifiers and joined parts, a flag's two regional
// indicators. Text is cut, measured by the cluster and edited only at these boundaries.

#include <string_view>
#include <vector>

namespace host {

// starts[i] tells whether a cluster begins at text[i]; starts has text.size() + 1 entries and
// the first and last are true.
std::vector<bool> GraphemeStarts(std::u32string_view text);
// The same into starts, whose storage is reused.
void GraphemeStarts(std::u32string_view text, std::vector<bool>& starts);

// Whether Backspace after a cluster that begins with base takes back only its last code point:
// in the Brahmic scripts (Devanagari and the other Indic scripts, Sinhala, Tibetan, Thai, Lao,
// Myanmar, Khmer) a cluster is typed a sign at a time, and its typist takes it apart the same
// way; everywhere else (Latin with its accents, emoji, flags) the whole cluster goes.
bool BackspaceTakesOneCodePoint(char32_t base);

}  // namespace host
