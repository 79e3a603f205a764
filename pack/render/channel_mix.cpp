// Why the integer path is exact. Let N = t * (100 - p) + o * p, a whole number: the mix is
// exactly N / 100. When N mod 100 is not 50, that value lies at least 0.01 from a half, while
// the double evaluation errs by less than 1e-12, so both round to (N + 50) div 100. When
// N mod 100 is 50 the exact value is a half, k + 0.5, and the double evaluation's own rounding
// decides: mostly it lands on k + 0.5 itself and rounds to the even neighbour, but for a few
// hundred (t, o) pairs of some percents it lands just above or below and gives the odd one.
// Those pairs are found once per percent, by running the double formula over every tie, and
// kept in a table, with a coarser sieve of them that byte shuffles can look up (with AVX2, the
// ties of a block of 32 bytes that pass the sieve are looked up in the table one by one): no
// double is computed while mixing. The exhaustive test of BlendBitmap compares every (t, o, p) with
// the formula.
#include "pack/render/channel_mix.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>

#include <immintrin.h>

#include "pack/render/rounding.h"

namespace {

constexpr std::int32_t kMaxIntegerPercent = 100;

// Bit t * 256 + o of bits (bit k of word k / 32 is k % 32) is set where the tie (t, o) rounds
// to the odd neighbour. A tie rounds up to the odd neighbour only when k = N div 100 is even, and
// down only when it is odd; sieve holds four sets of byte values: the t and the o of some odd
// tie with k even (sets 0 and 1), and the same with k odd (sets 2 and 3). Value x of set s is
// bit (x / 16) % 8 of sieve[2 * s + x / 128][x % 16], the layout that byte shuffles look up.
// A tie of an odd tie's kind, whose t and o both lie in that kind's sets, is a candidate: about
// one byte in a hundred at most, against one in ten for ties.
struct OddTiesTable {
    std::array<std::uint32_t, 256 * 256 / 32> bits{};
    std::array<std::array<std::uint8_t, 16>, 8> sieve{};
};

double KeepWeight(std::int32_t percent) {
    return (100.0 - percent) / 100.0;
}

std::uint8_t MixByFormula(std::uint8_t t, std::uint8_t o, double keep, double take) {
    return static_cast<std::uint8_t>(RoundHalfEven(std::clamp(t * keep + o * take, 0.0, 255.0)));
}

std::unique_ptr<OddTiesTable> FindOddTies(std::int32_t percent) {
    const double keep = KeepWeight(percent), take = 1.0 - keep;
    auto odd = std::make_unique<OddTiesTable>();
    bool any = false;
    for (int t = 0; t < 256; ++t) {
        for (int o = 0; o < 256; ++o) {
            const int mix = t * (100 - percent) + o * percent;
            if (mix % 100 != 50) continue;
            const int even = (mix / 100 + 1) & ~1;
            if (MixByFormula(static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(o), keep,
                             take) != even) {
                const auto pair = static_cast<std::uint32_t>(t * 256 + o);
                odd->bits[pair / 32] |= std::uint32_t{1} << (pair % 32);
                const int first = 4 * ((mix / 100) % 2);  // the rows of this kind's t set
                odd->sieve[static_cast<std::size_t>(first + t / 128)][t % 16] |=
                    static_cast<std::uint8_t>(1 << ((t / 16) % 8));
                odd->sieve[static_cast<std::size_t>(first + 2 + o / 128)][o % 16] |=
                    static_cast<std::uint8_t>(1 << ((o / 16) % 8));
                any = true;
            }
        }
    }
    return any ? std::move(odd) : nullptr;
}

// The table of a percent 0..100, made on first use; null when every tie rounds to even.
const OddTiesTable* OddTiesOf(std::int32_t percent) {
    static std::array<std::once_flag, kMaxIntegerPercent + 1> once;
    static std::array<std::unique_ptr<OddTiesTable>, kMaxIntegerPercent + 1> tables;
    std::call_once(once[percent], [percent] { tables[percent] = FindOddTies(percent); });
    return tables[percent].get();
}

// Round(N / 100) with ties to even for every byte; with kMarkTies, ties[i] = 1 where N mod 100
// is 50. With q = (N + 50) div 100, a tie is (N + 50) mod 100 = 0, and its even neighbour is q
// when q is even, q - 1 otherwise. Sixteen-bit arithmetic (N + 50 <= 25550) lets the loop
// vectorise.
template <bool kMarkTies>
inline __attribute__((always_inline)) void MixEvenBody(std::uint8_t* __restrict target,
                                                       const std::uint8_t* __restrict overlay,
                                                       std::size_t count, std::uint16_t keep,
                                                       std::uint16_t take,
                                                       std::uint8_t* __restrict ties) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto mix = static_cast<std::uint16_t>(target[i] * keep + overlay[i] * take + 50);
        // mix div 100 as (mix * 5243) >> 19, exact for every mix up to 43698, written as the
        // high half of a 16-bit product so that it stays in 16-bit lanes.
        const auto high = static_cast<std::uint16_t>((std::uint32_t{mix} * 5243) >> 16);
        const auto q = static_cast<std::uint16_t>(high >> 3);
        const auto tie = static_cast<std::uint16_t>(mix == static_cast<std::uint16_t>(q * 100));
        target[i] = static_cast<std::uint8_t>(q & ~tie);  // a tie clears the low bit: even
        if constexpr (kMarkTies) ties[i] = static_cast<std::uint8_t>(tie);
    }
}

// The two uses of the loop, each also built for AVX2 and chosen at run time. They are plain
// functions because clang clones only those, not templates.
__attribute__((target_clones("avx2", "default"))) void MixEven(
    std::uint8_t* __restrict target, const std::uint8_t* __restrict overlay, std::size_t count,
    std::uint16_t keep, std::uint16_t take) {
    MixEvenBody<false>(target, overlay, count, keep, take, nullptr);
}

__attribute__((target_clones("avx2", "default"))) void MixEvenMarkingTies(
    std::uint8_t* __restrict target, const std::uint8_t* __restrict overlay, std::size_t count,
    std::uint16_t keep, std::uint16_t take, std::uint8_t* __restrict ties) {
    MixEvenBody<true>(target, overlay, count, keep, take, ties);
}

bool IsOddTie(const OddTiesTable& odd, std::uint8_t t, std::uint8_t o) {
    const std::uint32_t pair = std::uint32_t{t} * 256 + o;
    return ((odd.bits[pair / 32] >> (pair % 32)) & 1) != 0;
}

// A tie whose exact value is k + 0.5 rounds to the odd one of k and k + 1 there: k | 1.
std::uint8_t OddNeighbour(std::uint8_t t, std::uint8_t o, std::int32_t percent) {
    const int mix = t * (100 - percent) + o * percent;
    return static_cast<std::uint8_t>((mix / 100) | 1);
}

// The bytes of a block of 32 whose bit is set in marked (ties that may round to the odd
// neighbour) are looked up in the table and turned where it says so.
void FixMarkedTies(std::uint8_t* target, const std::uint8_t* before, const std::uint8_t* overlay,
                   std::uint32_t marked, std::int32_t percent, const OddTiesTable& odd) {
    for (; marked != 0; marked &= marked - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(marked));
        if (IsOddTie(odd, before[i], overlay[i])) {
            target[i] = OddNeighbour(before[i], overlay[i], percent);
        }
    }
}

// Turns the ties that the table marks to their odd neighbour; before holds the target bytes as
// they were before MixEven. Ties are one byte in ten at most, so the flags are read eight at a
// time and only the set ones visited.
void FixOddTies(std::uint8_t* target, const std::uint8_t* before, const std::uint8_t* overlay,
                const std::uint8_t* ties, std::size_t count, std::int32_t percent,
                const OddTiesTable& odd) {
    for (std::size_t first = 0; first < count; first += 8) {
        std::uint64_t flags = 0;
        std::memcpy(&flags, ties + first, std::min<std::size_t>(8, count - first));
        for (; flags != 0; flags &= flags - 1) {
            const std::size_t i = first + static_cast<std::size_t>(std::countr_zero(flags) / 8);
            if (IsOddTie(odd, before[i], overlay[i])) {
                target[i] = OddNeighbour(before[i], overlay[i], percent);
            }
        }
    }
}

// The same mix, 32 bytes at a time in AVX2 registers. The integer pass gives each byte its even
// neighbour at a tie; for a percent with odd ties, a block holding a tie looks its ties up in the
// sieve, and only the candidates among them are looked up in the table. The sieve is only looked
// at in blocks with ties: looking it up costs more than the integer pass itself.
constexpr std::size_t kBlock = 32;

// The sieve's rows, each in both 128-bit halves.
struct SieveAvx2 {
    __m256i rows[8];
};

// 0xFF where byte x is in the set whose rows are low (x < 128) and high, given x's low nibbles
// and bit, the bit (x / 16) % 8.
__attribute__((target("avx2"))) inline __m256i InSetAvx2(__m256i low, __m256i high, __m256i x,
                                                         __m256i nibbles, __m256i bit) {
    const __m256i row = _mm256_blendv_epi8(_mm256_shuffle_epi8(low, nibbles),
                                           _mm256_shuffle_epi8(high, nibbles), x);
    return _mm256_cmpeq_epi8(_mm256_and_si256(row, bit), bit);
}

// Mixes 32 bytes of target with overlay; with a sieve (some tie of the percent rounds to the odd
// neighbour), the candidates of a block are looked up in odd's table.
__attribute__((target("avx2"))) inline void MixBlockAvx2(__m256i weights, std::int32_t percent,
                                                         std::uint8_t* __restrict target,
                                                         const std::uint8_t* __restrict overlay,
                                                         const OddTiesTable* odd,
                                                         const SieveAvx2* sieve) {
    const __m256i half = _mm256_set1_epi16(50);
    const __m256i reciprocal = _mm256_set1_epi16(5243);
    const __m256i hundred = _mm256_set1_epi16(100);
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(target));
    const __m256i o = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(overlay));
    const __m256i pairs_low = _mm256_unpacklo_epi8(o, t);   // bytes 0-7 and 16-23
    const __m256i pairs_high = _mm256_unpackhi_epi8(o, t);  // bytes 8-15 and 24-31
    // o * take + t * keep is at most 25500, so the signed sixteen-bit sum never saturates.
    const __m256i mix_low = _mm256_add_epi16(_mm256_maddubs_epi16(pairs_low, weights), half);
    const __m256i mix_high = _mm256_add_epi16(_mm256_maddubs_epi16(pairs_high, weights), half);
    const __m256i q_low = _mm256_srli_epi16(_mm256_mulhi_epu16(mix_low, reciprocal), 3);
    const __m256i q_high = _mm256_srli_epi16(_mm256_mulhi_epu16(mix_high, reciprocal), 3);
    const __m256i tie_low = _mm256_cmpeq_epi16(mix_low, _mm256_mullo_epi16(q_low, hundred));
    const __m256i tie_high = _mm256_cmpeq_epi16(mix_high, _mm256_mullo_epi16(q_high, hundred));
    const __m256i even_low = _mm256_andnot_si256(_mm256_srli_epi16(tie_low, 15), q_low);
    const __m256i even_high = _mm256_andnot_si256(_mm256_srli_epi16(tie_high, 15), q_high);
    if (sieve != nullptr) {
        const __m256i ties = _mm256_packs_epi16(tie_low, tie_high);
        if (_mm256_movemask_epi8(ties) != 0) {
            const __m256i nibble = _mm256_set1_epi8(0x0F);
            const __m256i bits =
                _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2,
                                 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
            const __m256i t_low = _mm256_and_si256(t, nibble);
            const __m256i o_low = _mm256_and_si256(o, nibble);
            const __m256i t_bit =
                _mm256_shuffle_epi8(bits, _mm256_and_si256(_mm256_srli_epi16(t, 4), nibble));
            const __m256i o_bit =
                _mm256_shuffle_epi8(bits, _mm256_and_si256(_mm256_srli_epi16(o, 4), nibble));
            const auto& r = sieve->rows;
            const __m256i up = _mm256_and_si256(InSetAvx2(r[0], r[1], t, t_low, t_bit),
                                                InSetAvx2(r[2], r[3], o, o_low, o_bit));
            const __m256i down = _mm256_and_si256(InSetAvx2(r[4], r[5], t, t_low, t_bit),
                                                  InSetAvx2(r[6], r[7], o, o_low, o_bit));
            // At a tie q = k + 1: k is even where q is odd. The packed low bits of q, moved to
            // the top of each byte, choose up there.
            const __m256i one = _mm256_set1_epi16(1);
            const __m256i q_odd = _mm256_slli_epi16(
                _mm256_packus_epi16(_mm256_and_si256(q_low, one), _mm256_and_si256(q_high, one)),
                7);
            const __m256i candidates = _mm256_and_si256(ties, _mm256_blendv_epi8(down, up, q_odd));
            const auto marked = static_cast<std::uint32_t>(_mm256_movemask_epi8(candidates));
            if (marked != 0) {
                alignas(32) std::uint8_t before[kBlock];
                _mm256_store_si256(reinterpret_cast<__m256i*>(before), t);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(target),
                                    _mm256_packus_epi16(even_low, even_high));
                FixMarkedTies(target, before, overlay, marked, percent, *odd);
                return;
            }
        }
    }
    // The unpacks and the packs all work within 128-bit halves, so bytes come back in order.
    const __m256i mixed = _mm256_packus_epi16(even_low, even_high);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(target), mixed);
}

__attribute__((target("avx2"))) void MixAvx2(std::uint8_t* __restrict target,
                                             const std::uint8_t* __restrict overlay,
                                             std::size_t count, std::uint16_t keep,
                                             std::uint16_t take, const OddTiesTable* odd) {
    // (take, keep) in each pair of bytes, to match the pairs (o, t) that maddubs multiplies.
    const __m256i weights = _mm256_set1_epi16(static_cast<std::int16_t>(take | (keep << 8)));
    std::size_t i = 0;
    SieveAvx2 sieve;
    if (odd != nullptr) {
        for (std::size_t r = 0; r < 8; ++r) {
            sieve.rows[r] = _mm256_broadcastsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(odd->sieve[r].data())));
        }
    }
    for (; i + kBlock <= count; i += kBlock) {
        MixBlockAvx2(weights, take, target + i, overlay + i, odd,
                     odd != nullptr ? &sieve : nullptr);
    }
    if (i == count) return;
    std::array<std::uint8_t, kBlock> before{}, marks{};
    std::memcpy(before.data(), target + i, count - i);
    MixEvenBody<true>(target + i, overlay + i, count - i, keep, take, marks.data());
    if (odd != nullptr) {
        FixOddTies(target + i, before.data(), overlay + i, marks.data(), count - i, take, *odd);
    }
}

}  // namespace

TzChannelMix::TzChannelMix(std::int32_t percent)
    : percent_(percent), keep_(KeepWeight(percent)), take_(1.0 - keep_) {}

std::uint8_t TzChannelMix::Channel(std::uint8_t target, std::uint8_t overlay) const {
    return MixByFormula(target, overlay, keep_, take_);
}

void TzChannelMix::Apply(std::uint8_t* target, const std::uint8_t* overlay,
                         std::size_t count) const {
    if (percent_ < 0 || percent_ > kMaxIntegerPercent) {
        for (std::size_t i = 0; i < count; ++i) target[i] = Channel(target[i], overlay[i]);
        return;
    }
    // The formula is t * 1 + o * 0 = t at 0 and t * 0 + o * 1 = o at 100, exactly.
    if (percent_ == 0) return;
    if (percent_ == kMaxIntegerPercent) {
        std::memcpy(target, overlay, count);
        return;
    }
    const OddTiesTable* odd = OddTiesOf(percent_);
    const auto keep = static_cast<std::uint16_t>(100 - percent_);
    const auto take = static_cast<std::uint16_t>(percent_);
    if (__builtin_cpu_supports("avx2")) {
        MixAvx2(target, overlay, count, keep, take, odd);
        return;
    }
    if (odd == nullptr) {
        MixEven(target, overlay, count, keep, take);
        return;
    }
    constexpr std::size_t kChunk = 2048;
    std::array<std::uint8_t, kChunk> ties, before;
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t n = std::min(kChunk, count - done);
        std::memcpy(before.data(), target + done, n);
        MixEvenMarkingTies(target + done, overlay + done, n, keep, take, ties.data());
        FixOddTies(target + done, before.data(), overlay + done, ties.data(), n, percent_, *odd);
    }
}
