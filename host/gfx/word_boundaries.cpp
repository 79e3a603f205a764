#include "host/gfx/word_boundaries.h"

#include <unicode/ubrk.h>

#include <memory>

#include "host/gfx/utf16_text.h"

namespace host {
namespace {

struct BreakIteratorDeleter {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};

}  // namespace

std::vector<bool> WordStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size() + 1, false);
    if (text.empty()) return starts;
    const Utf16Text units(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, BreakIteratorDeleter> it(
        ubrk_open(UBRK_WORD, "", reinterpret_cast<const UChar*>(units.Data()), units.Length(),
                  &status));
    if (U_FAILURE(status)) return starts;
    // Each boundary ends a segment; the rule status says what the segment before it was.
    std::int32_t start = ubrk_first(it.get());
    for (std::int32_t end = ubrk_next(it.get()); end != UBRK_DONE; end = ubrk_next(it.get())) {
        if (ubrk_getRuleStatus(it.get()) != UBRK_WORD_NONE) starts[units.CodePointAt(start)] = true;
        start = end;
    }
    return starts;
}

}  // namespace host
