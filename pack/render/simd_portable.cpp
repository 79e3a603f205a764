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

// Round(N / 100) with ties to even for every byte, N = t * keep + o * take; with kMarkTies,
// ties[i] = 1 where N mod 100 is 50. q = (N + 50) div 100 and (N + 49) div 100 differ, by one,
// exactly at a tie, where q is k + 1 and the even neighbour q less its low bit. Sixteen-bit
// arithmetic (N + 50 <= 25550) lets the loop vectorise.
template <bool kMarkTies>
void MixEven(std::uint8_t* __restrict out, const std::uint8_t* __restrict base,
             const std::uint8_t* __restrict overlay, std::size_t count, std::uint16_t keep,
             std::uint16_t take, std::uint8_t* __restrict ties) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto mix = static_cast<std::uint16_t>(base[i] * keep + overlay[i] * take);
        const std::uint16_t q = Hundredth(mix, 50);
        const auto tie = static_cast<std::uint16_t>(q - Hundredth(mix, 49));
        out[i] = static_cast<std::uint8_t>(q - (tie & q));
        if constexpr (kMarkTies) ties[i] = static_cast<std::uint8_t>(tie);
    }
}

// Turns the ties that the rule names to their odd neighbour; base holds the target bytes as they
// were before MixEven. Ties are one byte in ten at most, so the flags are read eight at a time
// and only the set ones visited.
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

// In chunks that fit the first-level cache with their ties and, when mixing in place, a copy of
// the bytes before: the loops then see runs that do not overlap, which they need to vectorise.
void Mix(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
         std::size_t count, std::int32_t percent, const TzMixTieRule* rule) {
    const auto keep = static_cast<std::uint16_t>(100 - percent);
    const auto take = static_cast<std::uint16_t>(percent);
    constexpr std::size_t kChunk = 2048;
    std::array<std::uint8_t, kChunk> ties, before;
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t n = std::min(kChunk, count - done);
        const std::uint8_t* was = base + done;
        if (out == base) was = static_cast<const std::uint8_t*>(std::memcpy(before.data(), was, n));
        if (rule == nullptr) {
            MixEven<false>(out + done, was, overlay + done, n, keep, take, nullptr);
        } else {
            MixEven<true>(out + done, was, overlay + done, n, keep, take, ties.data());
            FixOddTies(out + done, was, overlay + done, ties.data(), n, *rule);
        }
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
