#pragma once
// Where words begin (UAX #29 word boundaries, by ICU, with its dictionaries for Thai, Lao,
// Khmer, Burmese, Chinese and Japanese): the stops of a caret that moves by word.

#include <string_view>
#include <vector>

namespace host {

// starts[i] tells whether a word (letters, digits, kana or ideographs; not spaces or
// punctuation) begins at text[i]; starts has text.size() + 1 entries, the last false.
std::vector<bool> WordStarts(std::u32string_view text);

}  // namespace host
