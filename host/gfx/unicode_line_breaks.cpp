#include "host/gfx/unicode_line_breaks.h"

#include <unicode/ubrk.h>

#include <memory>

#include "host/gfx/utf16_text.h"

namespace host {
namespace {

struct BreakIteratorDeleter {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

}  // namespace

std::vector<bool> UnicodeLineBreaks(std::u32string_view text) {
    std::vector<bool> breaks(text.size() + 1, false);
    breaks.back() = true;
    if (text.empty()) return breaks;
    const Utf16Text units(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, BreakIteratorDeleter> it(
        ubrk_open(UBRK_LINE, "", reinterpret_cast<const UChar*>(units.Data()), units.Length(),
                  &status));
    if (U_FAILURE(status)) return breaks;
    for (std::int32_t b = ubrk_next(it.get()); b != UBRK_DONE; b = ubrk_next(it.get())) {
        breaks[units.CodePointAt(b)] = true;
    }
    return breaks;
}

}  // namespace host
