#include "pack/render/channel_mix_avx512.h"

#include <immintrin.h>

namespace zova {

namespace {

#define ZOVA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))
#define ZOVA_AVX512_INLINE ZOVA_AVX512 inline __attribute__((always_inline))

constexpr std::size_t kBlock = 64;

// A table of 256 bytes in four registers of 64.
struct Quarters {
    __m512i Part[4];
};

// A sixteen-bit table of 256 values as its two byte planes.
struct Planes {
    Quarters Low, High;
};

ZOVA_AVX512_INLINE Quarters LoadQuarters(const std::array<std::uint8_t, 256>& bytes) {
    Quarters q;
    for (std::size_t i = 0; i < 4; ++i) q.Part[i] = _mm512_load_si512(bytes.data() + kBlock * i);
    return q;
}

ZOVA_AVX512_INLINE Planes LoadPlanes(const TzBytePlanes& planes) {
    return Planes{LoadQuarters(planes.Low), LoadQuarters(planes.High)};
}

// table[index[i]] for each of 64 bytes; upper holds the indexes' top bits.
ZOVA_AVX512_INLINE __m512i LookUp(const Quarters& table, __m512i index, __mmask64 upper) {
    const __m512i below = _mm512_permutex2var_epi8(table.Part[0], index, table.Part[1]);
    const __m512i above = _mm512_permutex2var_epi8(table.Part[2], index, table.Part[3]);
    return _mm512_mask_blend_epi8(upper, below, above);
}

// The sixteen-bit values of 64 indexes, in the order of the byte unpacks: bytes 0-7 of each
// 128-bit quarter in low, 8-15 in high.
struct Words {
    __m512i Low, High;
};

ZOVA_AVX512_INLINE Words LookUpWords(const Planes& table, __m512i index) {
    const __mmask64 upper = _mm512_movepi8_mask(index);
    const __m512i low = LookUp(table.Low, index, upper);
    const __m512i high = LookUp(table.High, index, upper);
    return Words{_mm512_unpacklo_epi8(low, high), _mm512_unpackhi_epi8(low, high)};
}

struct Rule {
    Planes Target, Overlay, Threshold;
};

// One half of a block's mix in sixteen-bit lanes: q = (N + 50) div 100 and where it is a tie.
struct Half {
    __m512i Q;
    __mmask32 Tie;
};

ZOVA_AVX512_INLINE Half MixHalf(__m512i pairs, __m512i weights) {
    // t * keep + o * take is at most 25500, so the signed sixteen-bit sum never saturates; the
    // quotient by 100 is the high half of a product with 5243, shifted by 3, exact up to 43698.
    const __m512i mix =
        _mm512_add_epi16(_mm512_maddubs_epi16(pairs, weights), _mm512_set1_epi16(50));
    const __m512i q = _mm512_srli_epi16(_mm512_mulhi_epu16(mix, _mm512_set1_epi16(5243)), 3);
    return Half{q, _mm512_cmpeq_epi16_mask(mix, _mm512_mullo_epi16(q, _mm512_set1_epi16(100)))};
}

// At a tie q is k + 1: the even neighbour is q - 1 when q is odd, and the odd one when the rule
// says so for an even q; so q goes down by one where the tie's q is odd exactly when the rule
// does not say odd.
ZOVA_AVX512_INLINE __m512i Round(Half h, __m512i sum, __m512i threshold) {
    const __m512i one = _mm512_set1_epi16(1);
    const __mmask32 qOdd = _mm512_test_epi16_mask(h.Q, one);
    const __m512i signedSum =
        _mm512_mask_sub_epi16(sum, static_cast<__mmask32>(~qOdd), _mm512_setzero_si512(), sum);
    const __mmask32 odd = _mm512_cmpgt_epi16_mask(signedSum, threshold);
    return _mm512_mask_sub_epi16(h.Q, h.Tie & (qOdd ^ odd), h.Q, one);
}

ZOVA_AVX512_INLINE __m512i RoundEven(Half h) {
    return _mm512_mask_sub_epi16(h.Q, h.Tie & _mm512_test_epi16_mask(h.Q, _mm512_set1_epi16(1)),
                                 h.Q, _mm512_set1_epi16(1));
}

// The mix of 64 bytes (the first count of them when count < 64).
template <bool kOddTies>
ZOVA_AVX512_INLINE void MixBlock(std::uint8_t* out, const std::uint8_t* base,
                                 const std::uint8_t* overlay, __mmask64 count, __m512i weights,
                                 const Rule* rule) {
    const __m512i t = _mm512_maskz_loadu_epi8(count, base);
    const __m512i o = _mm512_maskz_loadu_epi8(count, overlay);
    const Half low = MixHalf(_mm512_unpacklo_epi8(o, t), weights);
    const Half high = MixHalf(_mm512_unpackhi_epi8(o, t), weights);
    __m512i mixed;
    // Ties are one byte in ten at most and come in patches, so a block without one is common.
    if (kOddTies && (low.Tie | high.Tie) != 0) {
        const Words d = LookUpWords(rule->Target, t);
        const Words e = LookUpWords(rule->Overlay, o);
        const Words threshold = LookUpWords(rule->Threshold, _mm512_packus_epi16(low.Q, high.Q));
        mixed = _mm512_packus_epi16(Round(low, _mm512_add_epi16(d.Low, e.Low), threshold.Low),
                                    Round(high, _mm512_add_epi16(d.High, e.High), threshold.High));
    } else {
        mixed = _mm512_packus_epi16(RoundEven(low), RoundEven(high));
    }
    // The unpacks and the packs all work within 128-bit quarters, so bytes come back in order.
    _mm512_mask_storeu_epi8(out, count, mixed);
}

template <bool kOddTies>
ZOVA_AVX512 void MixRun(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                        std::size_t count, std::int32_t percent, const Rule* rule) {
    // (take, keep) in each pair of bytes, to match the pairs (o, t) that maddubs multiplies.
    const __m512i weights =
        _mm512_set1_epi16(static_cast<std::int16_t>(percent | ((100 - percent) << 8)));
    std::size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        MixBlock<kOddTies>(out + i, base + i, overlay + i, ~__mmask64{0}, weights, rule);
    }
    if (i < count) {
        const __mmask64 tail = (__mmask64{1} << (count - i)) - 1;
        MixBlock<kOddTies>(out + i, base + i, overlay + i, tail, weights, rule);
    }
}

ZOVA_AVX512 void MixRunWithRule(std::uint8_t* out, const std::uint8_t* base,
                                const std::uint8_t* overlay, std::size_t count,
                                std::int32_t percent, const TzMixTieRule& rule) {
    const Rule loaded{LoadPlanes(rule.Target), LoadPlanes(rule.Overlay),
                      LoadPlanes(rule.Threshold)};
    MixRun<true>(out, base, overlay, count, percent, &loaded);
}

}  // namespace

void MixAvx512(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
               std::size_t count, std::int32_t percent, const TzMixTieRule* rule) {
    if (rule == nullptr) {
        MixRun<false>(out, base, overlay, count, percent, nullptr);
    } else {
        MixRunWithRule(out, base, overlay, count, percent, *rule);
    }
}

}  // namespace zova
