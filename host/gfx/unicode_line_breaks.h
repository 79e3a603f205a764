#pragma once
// Where the Unicode line-breaking rules (UAX #14, by ICU, with its dictionaries for Thai, Lao,
// Khmer and Burmese, and breaks between ideographs) let a line end: before which characters.
// DrawText asks these for text beyond ASCII; ASCII keeps the measured rules of line_breaks.h.

#include <string_view>
#include <vector>

namespace host {

// breaks[i] tells whether a line may end before text[i]; breaks has text.size() + 1 entries, the
// first false and the last true. Spaces stay on the line before a break, as in line_breaks.h.
std::vector<bool> UnicodeLineBreaks(std::u32string_view text);

}  // namespace host
