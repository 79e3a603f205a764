#pragma once
// Where the Unicode line-breaking rules (UAX #14, by ICU, with its dictionaries for Thai, Lao,
// Khmer and Burmese, and breaks between ideographs) let a line end: before which characters.
// DrawText asks these for text beyond ASCII; ASCII keeps the measured rules of line_breaks.h.

#include <string_view>
#include <vector>

namespace host {

// breaks[i] tells whether a line may end before text[i]; breaks becomes text.size() + 1 entries
// (its storage reused), the first false and the last true. Spaces stay on the line before a
// break, as in line_breaks.h.
void UnicodeLineBreaks(std::u32string_view text, std::vector<bool>& breaks);

}  // namespace host
