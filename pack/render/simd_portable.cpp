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

constexpr std::size_t kChunk = 2048;

// The offsets of the flags set in eight bytes of flags, each 0 or 1, as the bits of a byte:
// flag i, in memory order, is bit i.
inline unsigned BitsOfFlags(const std::uint8_t* flags) {
    std::uint64_t word = 0;
    std::memcpy(&word, flags, 8);
    // Each flag moves to bit 49 + its place in the word, and none of the products carries.
    const auto bits = static_cast<unsigned>((word * 0x2040810204081) >> 49) & 0xFF;
    if constexpr (std::endian::native == std::endian::little) return bits;
    unsigned reversed = 0;
    for (unsigned i = 0; i < 8; ++i) reversed |= (bits >> i & 1) << (7 - i);
    return reversed;
}

// For every byte value, the positions of its set bits, lowest first, and how many there are
// (a table, for processors whose baseline counts bits in a call).
struct BitPositions {
    std::array<std::array<std::uint16_t, 8>, 256> Of{};
    std::array<std::uint8_t, 256> Count{};
    constexpr BitPositions() {
        for (std::size_t value = 0; value < 256; ++value) {
            std::uint8_t n = 0;
            for (std::uint16_t bit = 0; bit < 8; ++bit) {
                if ((value >> bit & 1) != 0) Of[value][n++] = bit;
            }
            Count[value] = n;
        }
    }
};
constexpr BitPositions kBitPositions;

// Turns the ties that the rule names to their odd neighbour; base holds the target bytes as they
// were before the even mix. Ties are up to one byte in two, in no pattern a branch could learn, so
// their offsets are listed first, eight flags at a time with no branch, and then visited in one
// loop. listed has room for the eight offsets that the last group writes past its ties.
void FixOddTies(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                const std::uint8_t* ties, std::size_t count, const TzMixTieRule& rule) {
    std::array<std::uint16_t, kChunk + 8> listed;
    std::size_t n = 0, first = 0;
    for (; first + 8 <= count; first += 8) {
        const unsigned bits = BitsOfFlags(ties + first);
        for (std::size_t k = 0; k < 8; ++k) {
            listed[n + k] = static_cast<std::uint16_t>(first + kBitPositions.Of[bits][k]);
        }
        n += kBitPositions.Count[bits];
    }
    for (; first < count; ++first) {
        listed[n] = static_cast<std::uint16_t>(first);
        n += ties[first];
    }
    // The table in a local, so that the stores, which may alias anything, do not load it again.
    const std::uint8_t* mixes = rule.TieMixes.data();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = listed[k];
        out[i] = mixes[TzMixTieRule::TieIndex(base[i], overlay[i])];
    }
}

// In chunks that fit the first-level cache with their ties and, mixing in place, the target
// bytes before.
void Mix(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
         std::size_t count, std::int32_t percent, const TzMixTieRule* rule) {
    const auto keep = static_cast<std::uint16_t>(100 - percent);
    const auto take = static_cast<std::uint16_t>(percent);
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
