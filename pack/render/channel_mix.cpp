// Why the integer path is exact. Let N = t * (100 - p) + o * p, a whole number: the mix is
// exactly N / 100. When N mod 100 is not 50, that value lies at least 0.01 from a half, while
// the double evaluation errs by less than 1e-12, so both round to (N + 50) div 100. When
// N mod 100 is 50 the exact value is a half, k + 0.5, and the double evaluation's own rounding
// decides: mostly it lands on k + 0.5 itself and rounds to the even neighbour, but for a few
// hundred (t, o) pairs of some percents it lands just above or below and gives the odd one.
// Those pairs follow a rule of small integers (mix_tie_rule.h): no double is computed while
// mixing. With AVX-512 every byte is decided in the registers; with AVX2 the ties of a block of
// 32 bytes pass the rule's sieve and the candidates left are decided one by one. The exhaustive
// test of BlendBitmap compares every (t, o, p) with the formula.
#include "pack/render/channel_mix.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <immintrin.h>

#include "pack/render/channel_mix_avx512.h"
#include "pack/render/mix_tie_rule.h"
#include "pack/render/processor.h"
#include "pack/render/rounding.h"

namespace zova {

namespace {

constexpr std::int32_t kMaxIntegerPercent = 100;

double KeepWeight(std::int32_t percent) {
    return (100.0 - percent) / 100.0;
}

std::uint8_t MixByFormula(std::uint8_t t, std::uint8_t o, double keep, double take) {
    return static_cast<std::uint8_t>(RoundHalfEven(std::clamp(t * keep + o * take, 0.0, 255.0)));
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
// functions because clang clones only those, not templates. Under ThreadSanitizer the clone
// resolver, which runs before the sanitizer's run-time is ready, would be instrumented and
// crash, so that build has the portable loop alone.
#ifdef ZOVA_THREAD_SANITIZER
#define ZOVA_AVX2_CLONES
#else
#define ZOVA_AVX2_CLONES __attribute__((target_clones("avx2", "default")))
#endif
ZOVA_AVX2_CLONES void MixEven(std::uint8_t* __restrict target,
                              const std::uint8_t* __restrict overlay, std::size_t count,
                              std::uint16_t keep, std::uint16_t take) {
    MixEvenBody<false>(target, overlay, count, keep, take, nullptr);
}

ZOVA_AVX2_CLONES void MixEvenMarkingTies(std::uint8_t* __restrict target,
                                         const std::uint8_t* __restrict overlay, std::size_t count,
                                         std::uint16_t keep, std::uint16_t take,
                                         std::uint8_t* __restrict ties) {
    MixEvenBody<true>(target, overlay, count, keep, take, ties);
}

// The tie of t and o, given as even, becomes the odd one of k and k + 1 where the rule says so.
void FixTie(std::uint8_t& target, std::uint8_t t, std::uint8_t o, std::int32_t percent,
            const TzMixTieRule& rule) {
    const int k = (t * (100 - percent) + o * percent) / 100;
    if (rule.RoundsOdd(t, o, static_cast<std::uint8_t>(k + 1))) {
        target = static_cast<std::uint8_t>(k | 1);
    }
}

// The bytes of a block of 32 whose bit is set in marked (ties that may round to the odd
// neighbour) are decided by the rule.
void FixMarkedTies(std::uint8_t* target, const std::uint8_t* before, const std::uint8_t* overlay,
                   std::uint32_t marked, std::int32_t percent, const TzMixTieRule& rule) {
    for (; marked != 0; marked &= marked - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(marked));
        FixTie(target[i], before[i], overlay[i], percent, rule);
    }
}

// Turns the ties that the rule names to their odd neighbour; before holds the target bytes as
// they were before MixEven. Ties are one byte in ten at most, so the flags are read eight at a
// time and only the set ones visited.
void FixOddTies(std::uint8_t* target, const std::uint8_t* before, const std::uint8_t* overlay,
                const std::uint8_t* ties, std::size_t count, std::int32_t percent,
                const TzMixTieRule& rule) {
    for (std::size_t first = 0; first < count; first += 8) {
        std::uint64_t flags = 0;
        std::memcpy(&flags, ties + first, std::min<std::size_t>(8, count - first));
        for (; flags != 0; flags &= flags - 1) {
            const std::size_t i = first + static_cast<std::size_t>(std::countr_zero(flags) / 8);
            FixTie(target[i], before[i], overlay[i], percent, rule);
        }
    }
}

// The same mix, 32 bytes at a time in AVX2 registers. The integer pass gives each byte its even
// neighbour at a tie; for a percent with odd ties, a block holding a tie looks its ties up in the
// sieve, and only the candidates among them are decided by the rule. The sieve is only looked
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
// neighbour), the candidates of a block are decided by the rule.
__attribute__((target("avx2"))) inline void MixBlockAvx2(__m256i weights, std::int32_t percent,
                                                         std::uint8_t* __restrict target,
                                                         const std::uint8_t* __restrict overlay,
                                                         const TzMixTieRule* rule,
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
                FixMarkedTies(target, before, overlay, marked, percent, *rule);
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
                                             std::uint16_t take, const TzMixTieRule* rule) {
    // (take, keep) in each pair of bytes, to match the pairs (o, t) that maddubs multiplies.
    const __m256i weights = _mm256_set1_epi16(static_cast<std::int16_t>(take | (keep << 8)));
    std::size_t i = 0;
    SieveAvx2 sieve;
    if (rule != nullptr) {
        for (std::size_t r = 0; r < 8; ++r) {
            sieve.rows[r] = _mm256_broadcastsi128_si256(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(rule->Sieve[r].data())));
        }
    }
    for (; i + kBlock <= count; i += kBlock) {
        MixBlockAvx2(weights, take, target + i, overlay + i, rule,
                     rule != nullptr ? &sieve : nullptr);
    }
    if (i == count) return;
    std::array<std::uint8_t, kBlock> before{}, marks{};
    std::memcpy(before.data(), target + i, count - i);
    MixEvenBody<true>(target + i, overlay + i, count - i, keep, take, marks.data());
    if (rule != nullptr) {
        FixOddTies(target + i, before.data(), overlay + i, marks.data(), count - i, take, *rule);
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
    Apply(target, target, overlay, count);
}

bool TzMixPathRuns(TzMixPath path) {
    switch (path) {
        case TzMixPath::Avx512:
            return HasAvx512Bytes();
        case TzMixPath::Avx2:
            return __builtin_cpu_supports("avx2") != 0;
        case TzMixPath::Fastest:
        case TzMixPath::Portable:
            return true;
    }
    return false;
}

void TzChannelMix::Apply(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                         std::size_t count) const {
    Apply(out, base, overlay, count, TzMixPath::Fastest);
}

void TzChannelMix::Apply(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                         std::size_t count, TzMixPath path) const {
    if (percent_ < 0 || percent_ > kMaxIntegerPercent) {
        for (std::size_t i = 0; i < count; ++i) out[i] = Channel(base[i], overlay[i]);
        return;
    }
    // The formula is t * 1 + o * 0 = t at 0 and t * 0 + o * 1 = o at 100, exactly.
    if (percent_ == 0 || percent_ == kMaxIntegerPercent) {
        const std::uint8_t* kept = percent_ == 0 ? base : overlay;
        if (out != kept) std::memcpy(out, kept, count);
        return;
    }
    const TzMixTieRule* rule = MixTieRuleOf(percent_);
    if (path == TzMixPath::Fastest) {
        static const TzMixPath fastest = TzMixPathRuns(TzMixPath::Avx512) ? TzMixPath::Avx512
                                         : TzMixPathRuns(TzMixPath::Avx2) ? TzMixPath::Avx2
                                                                          : TzMixPath::Portable;
        path = fastest;
    }
    if (path == TzMixPath::Avx512) {
        MixAvx512(out, base, overlay, count, percent_, rule);
        return;
    }
    if (out != base) std::memcpy(out, base, count);
    const auto keep = static_cast<std::uint16_t>(100 - percent_);
    const auto take = static_cast<std::uint16_t>(percent_);
    if (path == TzMixPath::Avx2) {
        MixAvx2(out, overlay, count, keep, take, rule);
        return;
    }
    if (rule == nullptr) {
        MixEven(out, overlay, count, keep, take);
        return;
    }
    constexpr std::size_t kChunk = 2048;
    std::array<std::uint8_t, kChunk> ties, before;
    for (std::size_t done = 0; done < count; done += kChunk) {
        const std::size_t n = std::min(kChunk, count - done);
        std::memcpy(before.data(), out + done, n);
        MixEvenMarkingTies(out + done, overlay + done, n, keep, take, ties.data());
        FixOddTies(out + done, before.data(), overlay + done, ties.data(), n, percent_, *rule);
    }
}

}  // namespace zova
