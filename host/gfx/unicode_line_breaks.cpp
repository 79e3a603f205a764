#include "host/gfx/unicode_line_breaks.h"

#include "host/gfx/break_iterators.h"
#include "host/gfx/utf16_text.h"

namespace host {

void UnicodeLineBreaks(std::u32string_view text, std::vector<bool>& breaks) {
    breaks.assign(text.size() + 1, false);
    breaks.back() = true;
    if (text.empty()) return;
    // The UTF-16 copy keeps its storage from one text to the next.
    thread_local Utf16Text units;
    units.Assign(text);
    UBreakIterator* it = BreakIteratorOver(UBRK_LINE, units);
    if (!it) return;
    for (std::int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
        breaks[units.CodePointAt(b)] = true;
    }
}

}  // namespace host
