// The kernels in plain C++: the definition that every other instruction set's kernels match, and
// the path on processors without one (any architecture). Compilers vectorise the mix loop for
// the baseline of the target (SSE2 on x86-64, NEON on arm64).
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "pack/render/mix_tie_rule.h"
#include "pack/render/run_pixels.h"
#include "pack/render/simd_kernels.h"
#include "pack/render/step_pixels.h"

namespace zova {
namespace {

// (mix + add) div 100 as the high half of a 16-bit product with 5243 shifted by 3, exact for
// every sum up to 43698, so that it stays in 16-bit lanes.
inline std::uint16_t Hundredth(std::uint16_t mix, std::uint16_t add) {
    const auto sum = static_cast<std::uint16_t>(mix + add);
    return static_cast<std::uint16_t>(
        static_cast<std::uint16_t>((std::uint32_t{sum} * 5243) >> 16) >> 3);
}

// Round(N / 100) with ties to even, N = t * keep + o * take, and Tie = 1 where N mod 100 is 50:
// q = (N + 50) div 100 and (N + 49) div 100 differ, by one, exactly at a tie, where q is k + 1
// and the even neighbour q less its low bit. Sixteen-bit arithmetic (N + 50 <= 25550) lets the
// loops below vectorise.
struct MixedByte {
    std::uint8_t Even, Tie;
};

inline MixedByte MixByte(std::uint8_t t, std::uint8_t o, std::uint16_t keep, std::uint16_t take) {
    const auto mix = static_cast<std::uint16_t>(t * keep + o * take);
    const std::uint16_t q = Hundredth(mix, 50);
    const auto tie = static_cast<std::uint16_t>(q - Hundredth(mix, 49));
    return {static_cast<std::uint8_t>(q - (tie & q)), static_cast<std::uint8_t>(tie)};
}

// The even mix of a run in place, through one pointer so that the loop needs no proof that its
// runs do not overlap; with kMarkTies, ties[i] = 1 at a tie and was[i] the target byte before.
// Returns whether there was a tie.
template <bool kMarkTies>
bool MixInPlace(std::uint8_t* __restrict target, const std::uint8_t* __restrict overlay,
                std::size_t count, std::uint16_t keep, std::uint16_t take,
                std::uint8_t* __restrict ties, std::uint8_t* __restrict was) {
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t t = target[i];
        const MixedByte m = MixByte(t, overlay[i], keep, take);
        target[i] = m.Even;
        if constexpr (kMarkTies) {
            ties[i] = m.Tie;
            was[i] = t;
            any |= m.Tie;
        }
    }
    return any != 0;
}

// The same into a third run.
template <bool kMarkTies>
bool MixApart(std::uint8_t* __restrict out, const std::uint8_t* __restrict base,
              const std::uint8_t* __restrict overlay, std::size_t count, std::uint16_t keep,
              std::uint16_t take, std::uint8_t* __restrict ties) {
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const MixedByte m = MixByte(base[i], overlay[i], keep, take);
        out[i] = m.Even;
        if constexpr (kMarkTies) {
            ties[i] = m.Tie;
            any |= m.Tie;
        }
    }
    return any != 0;
}

// Turns the ties that the rule names to their odd neighbour; base holds the target bytes as they
// were before the even mix. Ties are one byte in ten at most, so the flags are read eight at a
// time and only the set ones visited.
void FixOddTies(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                const std::uint8_t* ties, std::size_t count, const TzMixTieRule& rule) {
    for (std::size_t first = 0; first < count; first += 8) {
        std::uint64_t flags = 0;
        std::memcpy(&flags, ties + first, std::min<std::size_t>(8, count - first));
        for (; flags != 0; flags &= flags - 1) {
            const std::size_t i = first + static_cast<std::size_t>(std::countr_zero(flags) / 8);
            out[i] = rule.TieMix(base[i], overlay[i]);
        }
    }
}

// In chunks that fit the first-level cache with their ties and, mixing in place, the target
// bytes before.
void Mix(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
         std::size_t count, std::int32_t percent, const TzMixTieRule* rule) {
    const auto keep = static_cast<std::uint16_t>(100 - percent);
    const auto take = static_cast<std::uint16_t>(percent);
    constexpr std::size_t kChunk = 2048;
    std::array<std::uint8_t, kChunk> ties, was;
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t n = std::min(kChunk, count - done);
        std::uint8_t* to = out + done;
        const std::uint8_t* over = overlay + done;
        if (rule == nullptr) {
            if (out == base) {
                MixInPlace<false>(to, over, n, keep, take, nullptr, nullptr);
            } else {
                MixApart<false>(to, base + done, over, n, keep, take, nullptr);
            }
            continue;
        }
        const std::uint8_t* before = out == base ? was.data() : base + done;
        const bool tied = out == base
                              ? MixInPlace<true>(to, over, n, keep, take, ties.data(), was.data())
                              : MixApart<true>(to, base + done, over, n, keep, take, ties.data());
        if (tied) FixOddTies(to, before, over, ties.data(), n, *rule);
    }
}

// Where colours sit in memory as blue, green, red, 0 (little-endian), each pixel is one store of
// four bytes whose last the next pixel overwrites; the row's last pixel is three.
void PaintIndexed(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                  const std::uint32_t* colours, bool /*narrow*/) {
    std::uint16_t index = 0;
    for (std::size_t i = 0; i < count; ++i, out += 3) {
        index = std::max(index, marks[i]);
        marks[i] = 0;
        const std::uint32_t colour = colours[index];
        if (std::endian::native == std::endian::little && i + 1 < count) {
            std::memcpy(out, &colour, 4);
        } else {
            out[0] = static_cast<std::uint8_t>(colour);
            out[1] = static_cast<std::uint8_t>(colour >> 8);
            out[2] = static_cast<std::uint8_t>(colour >> 16);
        }
    }
}

// Sixteen bytes of a run's colour in memory, blue, green, red, ... blue: five pixels and the
// first byte of a sixth a store, which compilers make one store of the target's vector registers.
class RunPattern {
  public:
    explicit RunPattern(std::uint32_t colour) {
        const std::uint64_t c = colour & 0xFFFFFF;
        bytes_[0] = c | c << 24 | c << 48;
        bytes_[1] = c >> 16 | c << 8 | c << 32 | c << 56;
        if constexpr (std::endian::native == std::endian::big) {
            for (std::uint64_t& half : bytes_) half = __builtin_bswap64(half);
        }
    }
    void Store(std::uint8_t* to) const { std::memcpy(to, bytes_.data(), sizeof(bytes_)); }

  private:
    std::array<std::uint64_t, 2> bytes_;
};

void PaintRuns(std::uint8_t* out, std::size_t count, const std::uint32_t* at, std::size_t steps,
               const std::uint32_t* colours) {
    PaintRunsBody<5>(out, count, at, steps, colours,
                     [](std::uint32_t colour) { return RunPattern(colour); });
}

void CopyMirrored(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) std::memcpy(to + 3 * i, from + 3 * (count - 1 - i), 3);
}

template <typename Unsigned>
void StepPixels(const Unsigned* starts, std::size_t n, Unsigned b2, Unsigned offset, Unsigned* at,
                bool rightward) {
    StepPixelsBody(starts, n, b2, offset, at, rightward);
}

}  // namespace

const SimdKernels kPortableKernels = {Mix,
                                      PaintIndexed,
                                      PaintRuns,
                                      2.5F,
                                      CopyMirrored,
                                      StepPixels<std::uint32_t>,
                                      StepPixels<std::uint64_t>};

}  // namespace zova
