/*
 * Collects palette colours and a row of index marks, then hands both to a SIMD kernel that expands
 * the marks into pixels.
 */
#include "pack/render/indexed_row.h"

#include "pack/render/simd_kernels.h"

namespace zova {
namespace {

// The kernels read marks 32 at a time, so the row holds whole groups of them.
constexpr std::size_t kGroup = 32;

}  // namespace

void TzIndexedPalette::Add(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::uint32_t colour = blue | (std::uint32_t{green} << 8) | (std::uint32_t{red} << 16);
    // Inserting at size_ rather than appending keeps the 15 zero entries last, where a window near
    // the final colour runs into them.
    colours_.insert(colours_.begin() + static_cast<std::ptrdiff_t>(size_), colour);
    ++size_;
}

TzIndexedPalette TzIndexedPalette::Reversed() const {
    TzIndexedPalette reversed;
    for (std::size_t i = size_; i-- > 0;) {
        const std::uint32_t colour = colours_[i];
        reversed.Add(static_cast<std::uint8_t>(colour >> 16),
                     static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour));
    }
    return reversed;
}

// The mark count is rounded up to whole groups, so 33 pixels get 64 marks, all 0 at first.
TzIndexedRow::TzIndexedRow(std::size_t maxPixels, TzIndexedSpan span)
    : marks_((maxPixels + kGroup - 1) / kGroup * kGroup, 0), span_(span) {}

void TzIndexedRow::Paint(std::uint8_t* out, const TzIndexedPalette& palette) {
    Kernels().PaintIndexed(out, marks_.data(), count_, palette.Window(0),
                           span_ == TzIndexedSpan::Narrow);
}

}  // namespace zova
