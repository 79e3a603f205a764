// The kernels in AVX-512 registers with the byte and word instructions, their 128- and 256-bit
// forms and the byte permutes (BW, VL and VBMI), for the processors that have them.
#if defined(__x86_64__)

#include <algorithm>
#include <array>

#include <immintrin.h>

#include "pack/render/mix_tie_rule.h"
#include "pack/render/simd_kernels.h"
#include "pack/render/step_pixels.h"

namespace zova {
namespace {

#define ZOVA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512dq")))
#define ZOVA_AVX512_INLINE ZOVA_AVX512 inline __attribute__((always_inline))

// The channel mix: every byte of a block of 64, ties included, is decided in the registers, with
// no branch on the data.
constexpr std::size_t kMixBlock = 64;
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
    for (std::size_t i = 0; i < 4; ++i) q.Part[i] = _mm512_load_si512(bytes.data() + kMixBlock * i);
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
    for (; i + kMixBlock <= count; i += kMixBlock) {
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

void Mix(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
         std::size_t count, std::int32_t percent, const TzMixTieRule* rule) {
    if (rule == nullptr) {
        MixRun<false>(out, base, overlay, count, percent, nullptr);
    } else {
        MixRunWithRule(out, base, overlay, count, percent, *rule);
    }
}

// The indexed row. Marks are read 32 at a time, so the row holds whole groups of them.
constexpr std::size_t kGroup = 32;

// The byte permute that packs colours (four bytes each, the last unused) into pixels: packed
// byte j, from offset on, is byte 4 * (j / 3) + j % 3 of the colours. Two blocks of sixteen
// colours give 128 bytes to pick from, so a store of 64 packed bytes can start in the first
// block and end in the second.
constexpr std::array<std::uint8_t, 64> PackingFrom(std::size_t offset) {
    std::array<std::uint8_t, 64> index{};
    for (std::size_t j = 0; j < index.size(); ++j) {
        index[j] = static_cast<std::uint8_t>(4 * ((offset + j) / 3) + (offset + j) % 3);
    }
    return index;
}

// Sixteen pixels are 48 bytes, so four blocks of them fill three stores of 64: blocks 0 and 1
// the first (from the start of block 0), 1 and 2 the second (from byte 16 of block 1), 2 and 3
// the third (from byte 32 of block 2).
alignas(64) constexpr std::array<std::array<std::uint8_t, 64>, 3> kPacking = {
    PackingFrom(0), PackingFrom(16), PackingFrom(32)};

ZOVA_AVX512 __m512i Packing(std::size_t store) {
    return _mm512_load_si512(kPacking[store].data());
}

// Turns the marks into the index of every pixel, a running maximum 32 at a time: within each
// 128-bit lane by shifts, across the lanes by permutes, then with the greatest index before.
ZOVA_AVX512 void IndexesOf(std::uint16_t* marks, std::size_t count) {
    alignas(64) static constexpr std::uint16_t kFromLane0[32] = {
        0,  1,  2,  3,  4,  5,  6,  7,  7,  7,  7,  7,  7,  7,  7,  7,
        16, 17, 18, 19, 20, 21, 22, 23, 23, 23, 23, 23, 23, 23, 23, 23};  // lane 1 from 0, 3 from 2
    alignas(64) static constexpr std::uint16_t kFromLane1[32] = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
        15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};  // lanes 2, 3 from 1
    const __m512i fromLane0 = _mm512_load_si512(kFromLane0);
    const __m512i fromLane1 = _mm512_load_si512(kFromLane1);
    const __m512i last = _mm512_set1_epi16(kGroup - 1);
    const __mmask32 all = ~__mmask32{0};
    __m512i before = _mm512_setzero_si512();
    for (std::size_t p = 0; p < count; p += kGroup) {
        __m512i index = _mm512_loadu_si512(marks + p);
        index = _mm512_max_epu16(index, _mm512_bslli_epi128(index, 2));
        index = _mm512_max_epu16(index, _mm512_bslli_epi128(index, 4));
        index = _mm512_max_epu16(index, _mm512_bslli_epi128(index, 8));
        index = _mm512_max_epu16(index, _mm512_maskz_permutexvar_epi16(all, fromLane0, index));
        index = _mm512_max_epu16(index, _mm512_maskz_permutexvar_epi16(all, fromLane1, index));
        const __m512i greatest = _mm512_maskz_permutexvar_epi16(all, last, index);
        index = _mm512_max_epu16(index, before);
        before = _mm512_max_epu16(before, greatest);
        _mm512_storeu_si512(marks + p, index);
    }
}

// The colours (dwords) of the sixteen indexes from index on: one permute of the sixteen palette
// entries from the first index, or a gather where the indexes span more than that (which
// kNarrow rows never do).
template <bool kNarrow>
ZOVA_AVX512 inline __m512i ColoursOf(const std::uint16_t* index, const std::uint32_t* table) {
    const std::uint16_t first = index[0];
    const __m256i indexes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(index));
    const __m256i local = _mm256_sub_epi16(indexes, _mm256_set1_epi16(static_cast<short>(first)));
    const __mmask16 all = 0xFFFF;
    if (kNarrow || _mm256_cmpgt_epu16_mask(local, _mm256_set1_epi16(15)) == 0) {
        return _mm512_maskz_permutexvar_epi32(all, _mm512_maskz_cvtepu16_epi32(all, local),
                                              _mm512_loadu_si512(table + first));
    }
    return _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), all,
                                       _mm512_maskz_cvtepu16_epi32(all, indexes), table, 4);
}

template <bool kNarrow>
ZOVA_AVX512 void PaintIndexedRun(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                                 const std::uint32_t* table) {
    IndexesOf(marks, count);
    const __m512i packing[3] = {Packing(0), Packing(1), Packing(2)};
    std::size_t p = 0;
    for (; p + 64 <= count; p += 64, out += 3 * 64) {
        __m512i colours[4];
        for (std::size_t block = 0; block < 4; ++block) {
            colours[block] = ColoursOf<kNarrow>(marks + p + 16 * block, table);
        }
        _mm512_storeu_si512(marks + p, _mm512_setzero_si512());
        _mm512_storeu_si512(marks + p + 32, _mm512_setzero_si512());
        for (std::size_t store = 0; store < 3; ++store) {
            _mm512_storeu_si512(
                out + 64 * store,
                _mm512_permutex2var_epi8(colours[store], packing[store], colours[store + 1]));
        }
    }
    for (; p < count; p += 16, out += 3 * 16) {
        const std::size_t pixels = std::min<std::size_t>(16, count - p);
        const __m512i colours = ColoursOf<kNarrow>(marks + p, table);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(marks + p), _mm256_setzero_si256());
        _mm512_mask_storeu_epi8(out, (std::uint64_t{1} << (3 * pixels)) - 1,
                                _mm512_permutex2var_epi8(colours, packing[0], colours));
    }
    // The running maximum wrote whole groups.
    if (p % kGroup != 0) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(marks + p), _mm256_setzero_si256());
    }
}

void PaintIndexed(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                  const std::uint32_t* colours, bool narrow) {
    (narrow ? PaintIndexedRun<true> : PaintIndexedRun<false>)(out, marks, count, colours);
}

// The mirrored copy, sixteen pixels (48 bytes) a block.
constexpr std::size_t kMirrorBlock = 16;

// Byte j of a mirrored block is byte j % 3 of pixel 15 - j / 3.
constexpr std::array<std::uint8_t, 64> MirrorBytes() {
    std::array<std::uint8_t, 64> index{};
    for (std::size_t j = 0; j < 3 * kMirrorBlock; ++j) {
        index[j] = static_cast<std::uint8_t>(3 * (kMirrorBlock - 1 - j / 3) + j % 3);
    }
    return index;
}

alignas(64) constexpr std::array<std::uint8_t, 64> kMirrorBytes = MirrorBytes();

// Sixteen pixels at a time from from's end, each block reversed by one byte permute; the
// masked loads and stores touch only the runs' own 48 bytes.
ZOVA_AVX512 void CopyMirrored(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    const __m512i mirror = _mm512_load_si512(kMirrorBytes.data());
    const __mmask64 block = (std::uint64_t{1} << (3 * kMirrorBlock)) - 1;
    std::size_t done = 0;
    for (; done + kMirrorBlock <= count; done += kMirrorBlock) {
        const __m512i pixels =
            _mm512_maskz_loadu_epi8(block, from + 3 * (count - done - kMirrorBlock));
        _mm512_mask_storeu_epi8(to + 3 * done, block,
                                _mm512_maskz_permutexvar_epi8(block, mirror, pixels));
    }
    kPortableKernels.CopyMirrored(to + 3 * done, from, count - done);
}

// Eight or sixteen roots a register.
template <typename Unsigned>
ZOVA_AVX512 void StepPixels(const Unsigned* starts, std::size_t n, Unsigned b2, Unsigned offset,
                            Unsigned* at, bool rightward) {
    StepPixelsBody(starts, n, b2, offset, at, rightward);
}

}  // namespace

// Runs are painted by the AVX2 kernel: stores of 64 bytes split more cache lines than they save.
const SimdKernels kAvx512Kernels = {Mix,
                                    PaintIndexed,
                                    PaintRunsAvx2,
                                    6.0F,
                                    CopyMirrored,
                                    StepPixels<std::uint32_t>,
                                    StepPixels<std::uint64_t>};

}  // namespace zova

#endif
