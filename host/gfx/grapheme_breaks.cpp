#include "host/gfx/grapheme_breaks.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <optional>

#include "host/gfx/break_iterators.h"
#include "host/gfx/utf16_text.h"

namespace host {

namespace {

// The break classes whose rules look no further back than the previous character.
enum class SimpleBreak { Other, Control, CarriageReturn, LineFeed, Extend };

std::optional<SimpleBreak> SimpleBreakOf(char32_t c) {
    if (c < 0x80) {
        if (c == U'\r') return SimpleBreak::CarriageReturn;
        if (c == U'\n') return SimpleBreak::LineFeed;
        return c < 0x20 || c == 0x7F ? SimpleBreak::Control : SimpleBreak::Other;
    }
    switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_OTHER:
            return SimpleBreak::Other;
        case U_GCB_CONTROL:
            return SimpleBreak::Control;
        case U_GCB_CR:
            return SimpleBreak::CarriageReturn;
        case U_GCB_LF:
            return SimpleBreak::LineFeed;
        case U_GCB_EXTEND:
            return SimpleBreak::Extend;
        default:
            return std::nullopt;
    }
}

// Text of simple classes only (most text: letters of the alphabets, Arabic, Hebrew, ideographs,
// combining marks, skin tones) needs only two of the rules: CR x LF, and x Extend except after
// a control. False, with starts unfinished, when a character of another class (Hangul jamo,
// spacing marks, prepended marks, regional indicators, joiners) asks for the full rules.
bool SimpleGraphemeStarts(std::u32string_view text, std::vector<bool>& starts) {
    SimpleBreak previous = SimpleBreak::Control;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<SimpleBreak> current = SimpleBreakOf(text[i]);
        if (!current) return false;
        const bool joined =
            (previous == SimpleBreak::CarriageReturn && *current == SimpleBreak::LineFeed) ||
            (*current == SimpleBreak::Extend && previous != SimpleBreak::Control &&
             previous != SimpleBreak::CarriageReturn && previous != SimpleBreak::LineFeed);
        starts[i] = i == 0 || !joined;
        previous = *current;
    }
    return true;
}

}  // namespace

std::vector<bool> GraphemeStarts(std::u32string_view text) {
    std::vector<bool> starts;
    GraphemeStarts(text, starts);
    return starts;
}

void GraphemeStarts(std::u32string_view text, std::vector<bool>& starts) {
    starts.assign(text.size() + 1, true);
    if (SimpleGraphemeStarts(text, starts)) return;
    const Utf16Text units(text);
    UBreakIterator* it = BreakIteratorOver(UBRK_CHARACTER, units);
    if (!it) {
        // Without ICU's rules every code point stands alone.
        starts.assign(text.size() + 1, true);
        return;
    }
    starts.assign(text.size() + 1, false);
    for (std::int32_t b = ubrk_first(it); b != UBRK_DONE; b = ubrk_next(it)) {
        starts[units.CodePointAt(b)] = true;
    }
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
