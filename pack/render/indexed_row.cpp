#include "pack/render/indexed_row.h"

#include <algorithm>
#include <array>

#include <immintrin.h>

namespace {

// Marks are read 32 at a time, so the row holds whole groups of them.
constexpr std::size_t kGroup = 32;

#define ZOVA_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))

bool HasAvx512() {
    static const bool has = __builtin_cpu_supports("avx512bw") != 0 &&
                            __builtin_cpu_supports("avx512vl") != 0 &&
                            __builtin_cpu_supports("avx512vbmi") != 0;
    return has;
}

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

// The colours (dwords) of the 32 indexes from index on, as two blocks of sixteen: each block
// one permute of the sixteen palette entries from its first index, or, where the indexes of
// either block span more than that, gathers.
struct Colours32 {
    __m512i Block[2];
};

ZOVA_AVX512 inline Colours32 ColoursOf(const std::uint16_t* index, const std::uint32_t* table) {
    alignas(64) static constexpr std::uint16_t kBlockFirst[32] = {
        0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
        16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
    const __mmask32 all = ~__mmask32{0};
    const __m512i indexes = _mm512_loadu_si512(index);
    const __m512i local = _mm512_sub_epi16(
        indexes, _mm512_maskz_permutexvar_epi16(all, _mm512_load_si512(kBlockFirst), indexes));
    const __m256i halves[2] = {_mm512_castsi512_si256(local), _mm512_extracti64x4_epi64(local, 1)};
    Colours32 colours;
    if (_mm512_cmpgt_epu16_mask(local, _mm512_set1_epi16(15)) == 0) {
        for (std::size_t block = 0; block < 2; ++block) {
            colours.Block[block] = _mm512_maskz_permutexvar_epi32(
                0xFFFF, _mm512_maskz_cvtepu16_epi32(0xFFFF, halves[block]),
                _mm512_loadu_si512(table + index[16 * block]));
        }
        return colours;
    }
    const __m256i whole[2] = {_mm512_castsi512_si256(indexes),
                              _mm512_extracti64x4_epi64(indexes, 1)};
    for (std::size_t block = 0; block < 2; ++block) {
        colours.Block[block] = _mm512_mask_i32gather_epi32(
            _mm512_setzero_si512(), 0xFFFF, _mm512_maskz_cvtepu16_epi32(0xFFFF, whole[block]),
            table, 4);
    }
    return colours;
}

ZOVA_AVX512 void PaintAvx512(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                             const TzIndexedPalette& palette) {
    IndexesOf(marks, count);
    const std::uint32_t* const table = palette.Window(0);
    const __m512i packing[3] = {Packing(0), Packing(1), Packing(2)};
    std::size_t p = 0;
    for (; p + 64 <= count; p += 64, out += 3 * 64) {
        const Colours32 low = ColoursOf(marks + p, table);
        const Colours32 high = ColoursOf(marks + p + 32, table);
        const __m512i colours[4] = {low.Block[0], low.Block[1], high.Block[0], high.Block[1]};
        _mm512_storeu_si512(marks + p, _mm512_setzero_si512());
        _mm512_storeu_si512(marks + p + 32, _mm512_setzero_si512());
        for (std::size_t store = 0; store < 3; ++store) {
            _mm512_storeu_si512(
                out + 64 * store,
                _mm512_permutex2var_epi8(colours[store], packing[store], colours[store + 1]));
        }
    }
    // The last pixels, 32 at a time (the running maximum wrote whole groups of marks).
    for (; p < count; p += kGroup, out += 3 * kGroup) {
        const Colours32 colours = ColoursOf(marks + p, table);
        _mm512_storeu_si512(marks + p, _mm512_setzero_si512());
        for (std::size_t block = 0; block < 2 && p + 16 * block < count; ++block) {
            const std::size_t pixels = std::min<std::size_t>(16, count - p - 16 * block);
            _mm512_mask_storeu_epi8(
                out + 48 * block, (std::uint64_t{1} << (3 * pixels)) - 1,
                _mm512_permutex2var_epi8(colours.Block[block], packing[0], colours.Block[block]));
        }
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
    return path != TzIndexedPath::Avx512 || HasAvx512();
}

TzIndexedRow::TzIndexedRow(std::size_t maxPixels)
    : marks_((maxPixels + kGroup - 1) / kGroup * kGroup, 0) {}

void TzIndexedRow::Paint(std::uint8_t* out, const TzIndexedPalette& palette, TzIndexedPath path) {
    if (path == TzIndexedPath::Fastest) {
        path = HasAvx512() ? TzIndexedPath::Avx512 : TzIndexedPath::Portable;
    }
    if (path == TzIndexedPath::Avx512) {
        PaintAvx512(out, marks_.data(), count_, palette);
    } else {
        PaintPortable(out, marks_.data(), count_, palette);
    }
}
