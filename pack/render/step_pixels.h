#pragma once
// Where the steps of a radius gradient begin along a walk of a row: integer square roots, a
// batch at a time, written once here and built by each instruction-set file for its registers.

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace zova {

// The least r with r * r >= n, for n below 2^63 in 64 bits with a double square root: that root
// is within one of floor(sqrt(n)), and the comparisons make it exact without a branch, so that a
// batch of them runs in vector registers.
inline std::uint64_t CeilSqrt(std::uint64_t n) {
    auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    r -= static_cast<std::uint64_t>(r * r > n);
    r += static_cast<std::uint64_t>((r + 1) * (r + 1) <= n);  // now floor(sqrt(n))
    return r + static_cast<std::uint64_t>(r * r < n);
}

// The same for n below 2^30 in 32 bits with a float root. Such an n converts to within 2^-24 of
// itself, and its root to within 2^-8 of the true one, so the root truncates to floor(sqrt(n))
// or one either side of it. One step up where r * r < n turns floor(sqrt(n)) into the answer
// and floor(sqrt(n)) - 1 into floor(sqrt(n)), which a second step finishes; floor + 1 is only
// ever the answer already. Below 2^24 n converts exactly, and its correctly rounded root never
// truncates below floor(sqrt(n)), so kSmall (every n below 2^24) spares the second step. Signed
// 32-bit lanes hold every square involved, and vector registers convert them in one
// instruction.
template <bool kSmall = false>
inline std::uint32_t CeilSqrt(std::uint32_t n) {
    const auto m = static_cast<std::int32_t>(n);
    auto r = static_cast<std::int32_t>(std::sqrt(static_cast<float>(m)));
    r += static_cast<std::int32_t>(r * r < m);
    if constexpr (!kSmall) r += static_cast<std::int32_t>(r * r < m);
    return static_cast<std::uint32_t>(r);
}

template <bool kSmall, typename Unsigned>
inline __attribute__((always_inline)) void StepPixelsLoop(const Unsigned* starts, std::size_t n,
                                                          Unsigned b2, Unsigned offset,
                                                          Unsigned* at, bool rightward) {
    const auto root = [b2](Unsigned start) {
        if constexpr (sizeof(Unsigned) == 4) {
            return CeilSqrt<kSmall>(start - b2);
        } else {
            return CeilSqrt(start - b2);
        }
    };
    if (rightward) {
        for (std::size_t i = 0; i < n; ++i) at[i] = root(starts[i]) - offset;
    } else {
        for (std::size_t i = 0; i < n; ++i) at[n - 1 - i] = offset - root(starts[i]);
    }
}

// Where each of n steps begins in a walk, counted from the walk's lowest column, so that the
// pixels rise along at: root - offset going right, offset - root in reverse order going left,
// root being CeilSqrt(starts[i] - b2). The starts rise, so the last tells whether all the 32-bit
// roots are small.
template <typename Unsigned>
inline __attribute__((always_inline)) void StepPixelsBody(const Unsigned* starts, std::size_t n,
                                                          Unsigned b2, Unsigned offset,
                                                          Unsigned* at, bool rightward) {
    constexpr Unsigned kSmallSquares = Unsigned{1} << 24;
    if (sizeof(Unsigned) == 4 && n > 0 && starts[n - 1] - b2 < kSmallSquares) {
        StepPixelsLoop<true>(starts, n, b2, offset, at, rightward);
    } else {
        StepPixelsLoop<false>(starts, n, b2, offset, at, rightward);
    }
}

}  // namespace zova
