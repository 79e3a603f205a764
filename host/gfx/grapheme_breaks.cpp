#include "host/gfx/grapheme_breaks.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <optional>

#include "host/gfx/break_iterators.h"
#include "host/gfx/utf16_text.h"

namespace host {

namespace {

// The break classes whose rules look no further back than the previous character, or, for
// regional indicators, than the indicators before it. A spacing mark keeps to the character
// before it as an extending one does.
enum class SimpleBreak { Other, Control, CarriageReturn, LineFeed, Extend, RegionalIndicator };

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
        case U_GCB_SPACING_MARK:
            return SimpleBreak::Extend;
        case U_GCB_REGIONAL_INDICATOR:
            return SimpleBreak::RegionalIndicator;
        default:
            return std::nullopt;
    }
}

bool IsControlClass(SimpleBreak b) {
    return b == SimpleBreak::Control || b == SimpleBreak::CarriageReturn ||
           b == SimpleBreak::LineFeed;
}

// Text of simple classes only (most text: letters of the alphabets and of the Brahmic scripts,
// Arabic, Hebrew, ideographs, combining marks, skin tones, flags) needs only these rules:
// CR x LF, x Extend and x SpacingMark except after a control, and regional indicators in
// pairs. False, with starts unfinished, when a character of another class (Hangul jamo,
// prepended marks, joiners) asks for the full rules.
bool SimpleGraphemeStarts(std::u32string_view text, std::vector<bool>& starts) {
    SimpleBreak previous = SimpleBreak::Control;
    std::size_t indicators = 0;  // regional indicators in a row up to the previous character
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<SimpleBreak> current = SimpleBreakOf(text[i]);
        if (!current) return false;
        const bool joined =
            (previous == SimpleBreak::CarriageReturn && *current == SimpleBreak::LineFeed) ||
            (*current == SimpleBreak::Extend && !IsControlClass(previous)) ||
            (*current == SimpleBreak::RegionalIndicator && indicators % 2 == 1);
        starts[i] = i == 0 || !joined;
        indicators = *current == SimpleBreak::RegionalIndicator ? indicators + 1 : 0;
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
    // The UTF-16 copy keeps its storage from one text to the next.
    thread_local Utf16Text units;
    units.Assign(text);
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
