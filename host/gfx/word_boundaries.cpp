#include "host/gfx/word_boundaries.h"

#include "host/gfx/break_iterators.h"
#include "host/gfx/utf16_text.h"

namespace host {

std::vector<bool> WordStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size() + 1, false);
    if (text.empty()) return starts;
    const Utf16Text units(text);
    UBreakIterator* it = BreakIteratorOver(UBRK_WORD, units);
    if (!it) return starts;
    // Each boundary ends a segment; the rule status says what the segment before it was.
    std::int32_t start = ubrk_first(it);
    for (std::int32_t end = ubrk_next(it); end != UBRK_DONE; end = ubrk_next(it)) {
        if (ubrk_getRuleStatus(it) != UBRK_WORD_NONE) starts[units.CodePointAt(start)] = true;
        start = end;
    }
    return starts;
}

}  // namespace host
