// The kernels that walk a row of a radius gradient, on every instruction-set path this processor
// runs: the integer roots that place each colour step on a pixel, and the runs of one colour
// painted from those places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "pack/render/simd_kernels.h"
#include "tests/pack/render/render_support.h"

namespace {

// The least r with r * r >= n, by integers alone.
template <typename Unsigned>
Unsigned ExactCeilSqrt(Unsigned n) {
    auto r = static_cast<Unsigned>(std::sqrt(static_cast<long double>(n)));
    while (r > 0 && r * r >= n) --r;
    while (r * r < n) ++r;
    return r;
}

// Squares and their neighbours, where a root rounded the wrong way shows, over the whole range
// of each width: up to 2^30 for 32 bits (float roots), and from there past 2^52 for 64 bits.
template <typename Unsigned>
std::vector<Unsigned> NearSquares(std::uint64_t fromRoot, std::uint64_t toRoot, double factor) {
    std::vector<Unsigned> n;
    for (double root = static_cast<double>(fromRoot); root < static_cast<double>(toRoot);
         root = root * factor + 1) {
        const auto k = static_cast<std::uint64_t>(root);
        for (const std::uint64_t v : {k * k - 1, k * k, k * k + 1, k * k + k, k * k + 2 * k}) {
            n.push_back(static_cast<Unsigned>(v));
        }
    }
    return n;
}

class RadiusKernels : public render_test::OnEachSimdPath {};

// Both directions: going right a step begins root - offset pixels in, going left (listed last
// first) offset - root. The squares given are n + b2, so b2 is taken off before the root.
template <typename Unsigned, typename Kernel>
void ExpectStepPixels(Kernel kernel, const std::vector<Unsigned>& n) {
    const Unsigned b2 = 5;
    const Unsigned offset = 3;
    std::vector<Unsigned> starts;
    for (const Unsigned v : n) starts.push_back(v + b2);
    std::vector<Unsigned> right(n.size()), left(n.size());
    kernel(starts.data(), n.size(), b2, offset, right.data(), true);
    // Going left the offset lies beyond every root.
    const auto far = static_cast<Unsigned>(ExactCeilSqrt(n.back()) + 1000);
    kernel(starts.data(), n.size(), b2, far, left.data(), false);
    for (std::size_t i = 0; i < n.size(); ++i) {
        const Unsigned root = ExactCeilSqrt(n[i]);
        ASSERT_EQ(right[i], root - offset) << "n = " << n[i];
        ASSERT_EQ(left[n.size() - 1 - i], far - root) << "n = " << n[i];
    }
}

TEST_P(RadiusKernels, StepPixelsAreExactIntegerRoots) {
    const zova::SimdKernels& kernels = zova::Kernels();
    // Below 2^24 (one correction of the float root) and up to 2^30 (two).
    ExpectStepPixels(kernels.StepPixels32, NearSquares<std::uint32_t>(2, 4095, 1.003));
    std::vector<std::uint32_t> n32 = NearSquares<std::uint32_t>(2, 32767, 1.003);
    n32.push_back((std::uint32_t{1} << 30) - 1);
    ExpectStepPixels(kernels.StepPixels32, n32);
    // Below 2^52 and above it, where doubles no longer hold every square.
    ExpectStepPixels(kernels.StepPixels64, NearSquares<std::uint64_t>(2, 1 << 26, 1.01));
    ExpectStepPixels(kernels.StepPixels64,
                     NearSquares<std::uint64_t>(1 << 26, 3'000'000'000, 1.01));
}

// What a walk must hold: pixel i has the colour of the number of run starts at or before it.
std::vector<std::uint8_t> ExpectedRuns(std::size_t count, const std::vector<std::uint32_t>& at,
                                       const std::vector<std::uint32_t>& colours) {
    std::vector<std::uint8_t> pixels;
    std::size_t run = 0;
    for (std::size_t i = 0; i < count; ++i) {
        while (run < at.size() && at[run] <= i) ++run;
        for (int shift = 0; shift < 24; shift += 8) {
            pixels.push_back(static_cast<std::uint8_t>(colours[run] >> shift));
        }
    }
    return pixels;
}

// Walks of every length around the stores of each path (five and ten pixels, twice that for a
// run's two), runs from one pixel to far longer than a store, several starting on one pixel,
// and the last ones within a store's reach of the end; each walk is written between guard bytes
// that must stay.
TEST_P(RadiusKernels, RunsPaintEachPixelInItsRunsColourAndNothingElse) {
    std::mt19937 random(11);
    std::vector<std::uint32_t> colours;
    for (std::uint32_t i = 0; i < 6000; ++i) colours.push_back((i * 2654435761u) & 0xFFFFFFu);
    constexpr std::uint8_t kGuard = 0xA5;
    for (const std::size_t count : {1,  2,  3,  4,  5,  6,  9,  10, 11, 12,  15,  16,   20,
                                    21, 22, 23, 31, 32, 33, 43, 64, 65, 100, 191, 1000, 2047}) {
        for (const double gap : {200.0, 25.0, 9.0, 4.0, 1.0, 0.4}) {
            std::vector<std::uint32_t> at;
            std::exponential_distribution<double> step(1.0 / gap);
            for (double p = 1 + step(random); p < static_cast<double>(count); p += step(random)) {
                at.push_back(static_cast<std::uint32_t>(p));
            }
            std::vector<std::uint8_t> out(3 * count + 2, kGuard);
            const std::size_t first = random() % 100;
            zova::Kernels().PaintRuns(out.data() + 1, count, at.data(), at.size(),
                                      colours.data() + first);
            const std::vector<std::uint8_t> want = ExpectedRuns(
                count, at, std::vector<std::uint32_t>(colours.begin() + first, colours.end()));
            ASSERT_TRUE(std::equal(want.begin(), want.end(), out.begin() + 1))
                << count << " pixels, gap " << gap;
            ASSERT_EQ(out.front(), kGuard);
            ASSERT_EQ(out.back(), kGuard) << count << " pixels, gap " << gap;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RadiusKernels, render_test::EverySimdPath(),
                         render_test::SimdPathTestName);

}  // namespace
