#include "host/gfx/grapheme_breaks.h"

#include <unicode/ubrk.h>

#include <memory>

#include "host/gfx/utf16_text.h"

namespace host {
namespace {

struct BreakIteratorDeleter {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

}  // namespace

std::vector<bool> GraphemeStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size() + 1, false);
    starts.front() = starts.back() = true;
    if (text.empty()) return starts;
    const Utf16Text units(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, BreakIteratorDeleter> it(
        ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(units.Data()),
                  units.Length(), &status));
    if (U_FAILURE(status)) {
        // Without ICU's rules every code point stands alone.
        starts.assign(text.size() + 1, true);
        return starts;
    }
    for (std::int32_t b = ubrk_first(it.get()); b != UBRK_DONE; b = ubrk_next(it.get())) {
        starts[units.CodePointAt(b)] = true;
    }
    return starts;
}

}  // namespace host
