#pragma once
// A walk of a radius gradient painted as runs of one colour (SimdKernels::PaintRuns), written
// once here and built by each instruction-set file with its own pattern: the colour repeated over
// as many bytes as one store writes.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zova {

// Each run is written a pattern at a time from its first pixel on. A pattern holds kPixels whole
// pixels and a part of the next (kPixels + 1 pixels are touched), which the next store of the
// run, or the next run, writes over; so runs go in order, and the last few pixels, where a
// pattern would pass the walk's end, are written one by one. Where several runs begin on one
// pixel, the last one's store stands. Every run gets two stores while two fit before the walk's
// end, and a loop only beyond them: most runs are shorter than two, and a branch on whether one
// is longer than a single store would be mispredicted wherever short and long runs mix (a
// second store costs far less). patternOf(colour) gives the pattern, with Store(to).
template <std::size_t kPixels, typename PatternOf>
inline __attribute__((always_inline)) void PaintRunsBody(std::uint8_t* out, std::size_t count,
                                                         const std::uint32_t* at, std::size_t steps,
                                                         const std::uint32_t* colours,
                                                         PatternOf&& patternOf) {
    // How many runs begin below limit (run k begins at at[k - 1], run 0 at 0).
    const auto runsBelow = [at, steps](std::size_t limit) {
        std::size_t runs = limit > 0 ? steps + 1 : 0;
        while (runs > 1 && at[runs - 2] >= limit) --runs;
        return runs;
    };
    // Stores begin below safe: a run beginning below twoSafe takes two of them.
    const std::size_t safe = count > kPixels ? count - kPixels : 0;
    const std::size_t twoSafe = count > 2 * kPixels ? count - 2 * kPixels : 0;
    const std::size_t runs = runsBelow(safe);
    const std::size_t pairs = runsBelow(twoSafe);
    // A run from its first pixel to the pixel before to, with two stores or more.
    const auto paintTwice = [out](const auto& pattern, std::size_t from, std::size_t to)
        __attribute__((always_inline)) {
        pattern.Store(out + 3 * from);
        pattern.Store(out + 3 * (from + kPixels));
        for (std::size_t p = from + 2 * kPixels; p < to; p += kPixels) pattern.Store(out + 3 * p);
    };
    // All but the last run that begins below twoSafe end below it too. Two runs a turn: the
    // loop's own counting costs about as much as a run.
    std::size_t begin = 0, k = 0;
    for (; k + 2 < pairs; k += 2) {
        const std::size_t middle = at[k], end = at[k + 1];
        paintTwice(patternOf(colours[k]), begin, middle);
        paintTwice(patternOf(colours[k + 1]), middle, end);
        begin = end;
    }
    for (; k + 1 < pairs; ++k) {
        const std::size_t end = at[k];
        paintTwice(patternOf(colours[k]), begin, end);
        begin = end;
    }
    for (; k < runs; ++k) {
        const std::size_t end = std::min(k < steps ? at[k] : count, safe);
        const auto pattern = patternOf(colours[k]);
        pattern.Store(out + 3 * begin);
        for (std::size_t p = begin + kPixels; p < end; p += kPixels) pattern.Store(out + 3 * p);
        begin = end;
    }
    // Run k - 1 is the last that began below safe: the first that can hold the pixels after.
    std::size_t run = k > 0 ? k - 1 : 0;
    for (std::size_t x = safe; x < count; ++x) {
        while (run < steps && at[run] <= x) ++run;
        const std::uint32_t colour = colours[run];
        out[3 * x] = static_cast<std::uint8_t>(colour);
        out[3 * x + 1] = static_cast<std::uint8_t>(colour >> 8);
        out[3 * x + 2] = static_cast<std::uint8_t>(colour >> 16);
    }
}

}  // namespace zova
