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

// The same for n below 2^24 in 32 bits with a float root. Such an n converts exactly, and its
// correctly rounded root truncates to floor(sqrt(n)), or to one more just below a square
// (where that one more is already the answer), so one comparison is enough. The conversions go
// through signed integers, which vector registers convert in one instruction.
inline std::uint32_t CeilSqrt(std::uint32_t n) {
    const float root = std::sqrt(static_cast<float>(static_cast<std::int32_t>(n)));
    const auto r = static_cast<std::uint32_t>(static_cast<std::int32_t>(root));
    return r + static_cast<std::uint32_t>(r * r < n);
}

// Where each of n steps begins in a walk, counted from the walk's lowest column, so that the
// pixels rise along at: root - offset going right, offset - root in reverse order going left,
// root being CeilSqrt(starts[i] - b2).
template <typename Unsigned>
inline __attribute__((always_inline)) void StepPixelsBody(const Unsigned* starts, std::size_t n,
                                                          Unsigned b2, Unsigned offset,
                                                          Unsigned* at, bool rightward) {
    if (rightward) {
        for (std::size_t i = 0; i < n; ++i) at[i] = CeilSqrt(starts[i] - b2) - offset;
    } else {
        for (std::size_t i = 0; i < n; ++i) at[n - 1 - i] = offset - CeilSqrt(starts[i] - b2);
    }
}

}  // namespace zova
