#include "host/gfx/pixel_fill.h"

#include <algorithm>
#include <cstring>

namespace host {
namespace {

// The filled start of a run that the rest of it is copied from: large enough that each copy is
// a long one, small enough to stay in the processor's nearest cache while it is copied.
constexpr std::size_t kSeedBytes = 3 * 8192;

}  // namespace

void FillRun(std::uint8_t* run, std::size_t count, Color rgb) {
    if (count == 0) return;
    const std::size_t total = 3 * count;
    run[0] = BlueOf(rgb);
    run[1] = GreenOf(rgb);
    run[2] = RedOf(rgb);
    // Doubling the written prefix makes the seed in log2 of its length copies; the seed's
    // length is a whole number of pixels, so each copy of it lands on a pixel's first byte.
    const std::size_t seed = std::min(total, kSeedBytes);
    std::size_t done = 3;
    while (done < seed) {
        const std::size_t step = std::min(done, seed - done);
        std::memcpy(run + done, run, step);
        done += step;
    }
    while (done < total) {
        const std::size_t step = std::min(seed, total - done);
        std::memcpy(run + done, run, step);
        done += step;
    }
}

void FillSpan(std::uint8_t* row, std::int32_t x0, std::int32_t x1, Color rgb) {
    if (x1 <= x0) return;
    FillRun(row + 3 * static_cast<std::size_t>(x0), static_cast<std::size_t>(x1 - x0), rgb);
}

void FillBox(Bitmap& target, Rect box, Color rgb) {
    if (box.IsEmpty()) return;
    std::uint8_t* first = target.Row(box.Top);
    if (box.Left == 0 && box.Right == target.Width()) {
        // Whole rows follow each other: one run.
        FillRun(first, static_cast<std::size_t>(box.Width()) * box.Height(), rgb);
        return;
    }
    FillSpan(first, box.Left, box.Right, rgb);
    // The other rows are copies of the first one.
    const std::uint8_t* source = first + 3 * static_cast<std::size_t>(box.Left);
    const std::size_t bytes = 3 * static_cast<std::size_t>(box.Width());
    std::uint8_t* row = first + 3 * static_cast<std::size_t>(box.Left);
    for (std::int32_t y = box.Top + 1; y < box.Bottom; ++y) {
        row += target.Stride();
        std::memcpy(row, source, bytes);
    }
}

}  // namespace host
