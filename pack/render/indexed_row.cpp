#include "pack/render/indexed_row.h"

#include <algorithm>
#include <array>

#include <immintrin.h>

#include "pack/render/processor.h"

namespace zova {

namespace {

// Marks are read 32 at a time, so the row holds whole groups of them.
constexpr std::size_t kGroup = 32;

#define ZOVA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))

void PaintPortable(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                   const TzIndexedPalette& palette) {
    std::uint16_t index = 0;
    for (std::size_t i = 0; i < count; ++i, out += 3) {
        index = std::max(index, marks[i]);
        marks[i] = 0;
        const std::uint32_t colour = *palette.Window(index);
        out[0] = static_cast<std::uint8_t>(colour);
        out[1] = static_cast<std::uint8_t>(colour >> 8);
        out[2] = static_cast<std::uint8_t>(colour >> 16);
    }
}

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
ZOVA_AVX512 void PaintAvx512(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                             const TzIndexedPalette& palette) {
    IndexesOf(marks, count);
    const std::uint32_t* const table = palette.Window(0);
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

}  // namespace

void TzIndexedPalette::Add(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::uint32_t colour = blue | (std::uint32_t{green} << 8) | (std::uint32_t{red} << 16);
    colours_.insert(colours_.begin() + static_cast<std::ptrdiff_t>(size_), colour);
    ++size_;
}

TzIndexedPalette TzIndexedPalette::Reversed() const {
    TzIndexedPalette reversed;
    for (std::size_t i = size_; i-- > 0;) {
        const std::uint32_t colour = colours_[i];
        reversed.Add(static_cast<std::uint8_t>(colour >> 16),
                     static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour));
    }
    return reversed;
}

bool TzIndexedPathRuns(TzIndexedPath path) {
    return path != TzIndexedPath::Avx512 || HasAvx512Bytes();
}

TzIndexedRow::TzIndexedRow(std::size_t maxPixels, TzIndexedSpan span)
    : marks_((maxPixels + kGroup - 1) / kGroup * kGroup, 0), span_(span) {}

void TzIndexedRow::Paint(std::uint8_t* out, const TzIndexedPalette& palette, TzIndexedPath path) {
    if (path == TzIndexedPath::Fastest) {
        path = HasAvx512Bytes() ? TzIndexedPath::Avx512 : TzIndexedPath::Portable;
    }
    if (path == TzIndexedPath::Avx512) {
        (span_ == TzIndexedSpan::Narrow ? PaintAvx512<true>
                                        : PaintAvx512<false>)(out, marks_.data(), count_, palette);
    } else {
        PaintPortable(out, marks_.data(), count_, palette);
    }
}

}  // namespace zova
