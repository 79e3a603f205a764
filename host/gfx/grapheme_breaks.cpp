#include "host/gfx/grapheme_breaks.h"

#include <unicode/uscript.h>

#include <algorithm>

#include "host/gfx/break_iterators.h"
#include "host/gfx/utf16_text.h"

namespace host {

std::vector<bool> GraphemeStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size() + 1, false);
    starts.front() = starts.back() = true;
    if (text.empty()) return starts;
    // Below U+0300 nothing extends a character, and only CR LF joins two: most text needs no
    // rules at all.
    const bool simple = std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x300; });
    if (simple && text.find(U"\r\n") == std::u32string_view::npos) {
        starts.assign(text.size() + 1, true);
        return starts;
    }
    const Utf16Text units(text);
    UBreakIterator* it = BreakIteratorOver(UBRK_CHARACTER, units);
    if (!it) {
        // Without ICU's rules every code point stands alone.
        starts.assign(text.size() + 1, true);
        return starts;
    }
    for (std::int32_t b = ubrk_first(it); b != UBRK_DONE; b = ubrk_next(it)) {
        starts[units.CodePointAt(b)] = true;
    }
    return starts;
}

bool BackspaceTakesOneCodePoint(char32_t base) {
    UErrorCode status = U_ZERO_ERROR;
    switch (uscript_getScript(static_cast<UChar32>(base), &status)) {
        case USCRIPT_DEVANAGARI:
        case USCRIPT_BENGALI:
        case USCRIPT_GURMUKHI:
        case USCRIPT_GUJARATI:
        case USCRIPT_ORIYA:
        case USCRIPT_TAMIL:
        case USCRIPT_TELUGU:
        case USCRIPT_KANNADA:
        case USCRIPT_MALAYALAM:
        case USCRIPT_SINHALA:
        case USCRIPT_TIBETAN:
        case USCRIPT_THAI:
        case USCRIPT_LAO:
        case USCRIPT_MYANMAR:
        case USCRIPT_KHMER:
            return U_SUCCESS(status);
        default:
            return false;
    }
}

}  // namespace host
