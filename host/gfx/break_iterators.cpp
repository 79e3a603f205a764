/*
 * Hands out one cached ICU iterator per kind and points it at the given text on each call. Two
 * walks of the same kind therefore cannot overlap: the second call retargets the iterator the
 * first is still using.
 */
#include "host/gfx/break_iterators.h"

#include <array>
#include <memory>

namespace host {
namespace {

struct BreakIteratorDeleter {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using IteratorPtr = std::unique_ptr<UBreakIterator, BreakIteratorDeleter>;

}  // namespace

UBreakIterator* BreakIteratorOver(UBreakIteratorType kind, const Utf16Text& text) {
    static std::array<IteratorPtr, UBRK_SENTENCE + 1> opened;
    if (kind < 0 || kind > UBRK_SENTENCE) return nullptr;
    IteratorPtr& it = opened[kind];
    UErrorCode status = U_ZERO_ERROR;
    if (!it) {
        it.reset(ubrk_open(kind, "", nullptr, 0, &status));
        // A failed open leaves the slot empty, so the next call for this kind tries again.
        if (U_FAILURE(status)) {
            it.reset();
            return nullptr;
        }
    }
    ubrk_setText(it.get(), reinterpret_cast<const UChar*>(text.Data()), text.Length(), &status);
    return U_SUCCESS(status) ? it.get() : nullptr;
}

}  // namespace host
