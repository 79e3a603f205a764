// The kernels in AVX2 registers (with the SSSE3 byte shuffles below them), for the processors
// that have AVX2 but not the AVX-512 set: most desktops and laptops.
#if defined(__x86_64__)

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <immintrin.h>

#include "pack/render/mix_tie_rule.h"
#include "pack/render/run_pixels.h"
#include "pack/render/simd_kernels.h"
#include "pack/render/step_pixels.h"

namespace zova {
namespace {

#define ZOVA_AVX2 __attribute__((target("avx2")))
#define ZOVA_AVX2_INLINE ZOVA_AVX2 inline __attribute__((always_inline))

// The channel mix, 32 bytes at a time. The integer pass gives each byte its even neighbour at a
// tie; for a percent with odd ties, the blocks with a tie are looked up in the sieve, and only the
// candidates among their ties are decided by the rule, one by one.
constexpr std::size_t kMixBlock = 32;

// The sieve's rows, each in both 128-bit halves.
struct Sieve {
    __m256i Rows[10];
};

// The row of byte x in the set whose rows are low (x < 128) and high, given x's low nibbles.
ZOVA_AVX2_INLINE __m256i RowOf(__m256i low, __m256i high, __m256i x, __m256i nibbles) {
    return _mm256_blendv_epi8(_mm256_shuffle_epi8(low, nibbles), _mm256_shuffle_epi8(high, nibbles),
                              x);
}

// 0xFF where byte x is in the set whose rows are low and high, given x's low nibbles and bit,
// the bit (x / 16) % 8.
ZOVA_AVX2_INLINE __m256i InSet(__m256i low, __m256i high, __m256i x, __m256i nibbles, __m256i bit) {
    return _mm256_cmpeq_epi8(_mm256_and_si256(RowOf(low, high, x, nibbles), bit), bit);
}

// Each byte x's bit in its row of the sieve, (x / 16) % 8.
ZOVA_AVX2_INLINE __m256i BitOf(__m256i x) {
    const __m256i bits =
        _mm256_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16,
                         32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
    return _mm256_shuffle_epi8(bits,
                               _mm256_and_si256(_mm256_srli_epi16(x, 4), _mm256_set1_epi8(0x0F)));
}

// 0xFF where the difference o - t of a block (t, o) is one of an odd tie's.
ZOVA_AVX2_INLINE __m256i OddDifference(const Sieve& sieve, __m256i t, __m256i o) {
    const __m256i d = _mm256_sub_epi8(o, t);
    return InSet(sieve.Rows[8], sieve.Rows[9], d, _mm256_and_si256(d, _mm256_set1_epi8(0x0F)),
                 BitOf(d));
}

// Which kinds of odd tie a percent has: up from an even k (q odd), down from an odd one, or
// both. Most percents have both; some, 70 and 90 among them, only one, and need half the sieve.
enum class TieKinds { kUp, kDown, kBoth };

// The ties of a block of each kind, a bit a byte.
struct TieBits {
    std::uint32_t Up = 0;
    std::uint32_t Down = 0;
};

// A bit for each byte of a block (t, o) whose t is in the set of rows tRows and whose o is in the
// set of rows oRows, given t's and o's low nibbles and bits.
ZOVA_AVX2_INLINE std::uint32_t InBothSets(const __m256i* tRows, const __m256i* oRows, __m256i t,
                                          __m256i o, __m256i tLow, __m256i oLow, __m256i tBit,
                                          __m256i oBit) {
    const __m256i tIn = _mm256_and_si256(RowOf(tRows[0], tRows[1], t, tLow), tBit);
    const __m256i oIn = _mm256_and_si256(RowOf(oRows[0], oRows[1], o, oLow), oBit);
    const __m256i neither = _mm256_cmpeq_epi8(_mm256_min_epu8(tIn, oIn), _mm256_setzero_si256());
    return ~static_cast<std::uint32_t>(_mm256_movemask_epi8(neither));
}

// A bit for each tie of a block (t, o) that may round to the odd neighbour.
template <TieKinds kKinds>
ZOVA_AVX2_INLINE std::uint32_t Candidates(const Sieve& sieve, __m256i t, __m256i o, TieBits ties) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i tLow = _mm256_and_si256(t, nibble);
    const __m256i oLow = _mm256_and_si256(o, nibble);
    const __m256i tBit = BitOf(t);
    const __m256i oBit = BitOf(o);
    const auto& r = sieve.Rows;
    std::uint32_t marked = 0;
    if constexpr (kKinds != TieKinds::kDown) {
        marked |= ties.Up & InBothSets(r + 0, r + 2, t, o, tLow, oLow, tBit, oBit);
    }
    if constexpr (kKinds != TieKinds::kUp) {
        marked |= ties.Down & InBothSets(r + 4, r + 6, t, o, tLow, oLow, tBit, oBit);
    }
    return marked;
}

// (mix + add) div 100 in each sixteen-bit lane, as the high half of a product with 5243 shifted
// by 3, exact up to 43698.
ZOVA_AVX2_INLINE __m256i Hundredth(__m256i mix, std::int16_t add) {
    return _mm256_srli_epi16(
        _mm256_mulhi_epu16(_mm256_add_epi16(mix, _mm256_set1_epi16(add)), _mm256_set1_epi16(5243)),
        3);
}

// The integer mix of a block of 32 bytes t of the target and o of the overlay: Even, each byte
// rounded to its even neighbour at a tie, and Tie, 1 where a byte is a tie.
struct MixedBlock {
    __m256i T, O, Q, Tie, Even;
};

ZOVA_AVX2_INLINE MixedBlock MixOf(__m256i weights, __m256i t, __m256i o) {
    MixedBlock m;
    m.T = t;
    m.O = o;
    // o * take + t * keep is N, at most 25500, so the signed sixteen-bit sums never saturate.
    const __m256i mixLow = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(o, t), weights);
    const __m256i mixHigh = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(o, t), weights);
    // q = (N + 50) div 100 and (N + 49) div 100 differ exactly at a tie, by one; the unpacks and
    // the packs all work within 128-bit halves, so bytes come back in order.
    m.Q = _mm256_packus_epi16(Hundredth(mixLow, 50), Hundredth(mixHigh, 50));
    const __m256i below = _mm256_packus_epi16(Hundredth(mixLow, 49), Hundredth(mixHigh, 49));
    m.Tie = _mm256_sub_epi8(m.Q, below);
    // At a tie q is k + 1, and its even neighbour q less its low bit.
    m.Even = _mm256_sub_epi8(m.Q, _mm256_and_si256(m.Tie, m.Q));
    return m;
}

ZOVA_AVX2_INLINE __m256i Load(const std::uint8_t* bytes) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
}

// The positions of the set bits of every byte value, lowest first, so that a mask's bits are
// listed with no branch.
struct BitPositions {
    std::array<std::array<std::uint8_t, 8>, 256> Of{};
    constexpr BitPositions() {
        for (std::size_t value = 0; value < 256; ++value) {
            std::size_t n = 0;
            for (std::uint8_t bit = 0; bit < 8; ++bit) {
                if ((value >> bit & 1) != 0) Of[value][n++] = bit;
            }
        }
    }
};
constexpr BitPositions kBitPositions;

// Ties, a tenth of the bytes of two unlike pictures, fall in many blocks and in no pattern that a
// branch on each block's ties could predict; the sieve costs more than the integer pass. The mix
// therefore works in chunks of blocks, in passes that do not branch on the bytes: the first
// stores every block's even mix and notes its ties by kind (mixing in place, keeping the target
// bytes, which it overwrites); the second looks the blocks with a tie of a kind the percent has
// up in the sieve and lists the candidates; the third decides them by the rule, one by one.
//
// A chunk is 4 KB of each run mixing in place, 2 KB of each of three runs mixing apart: what
// measured fastest, the runs and the notes below staying in the first-level cache.
constexpr std::size_t kChunkBlocks = 128;
template <bool kInPlace>
constexpr std::size_t kChunkBlocksOf = kInPlace ? kChunkBlocks : kChunkBlocks / 2;
constexpr std::size_t kMaskBits = 64;

struct Chunk {
    std::uint8_t* Out;
    const std::uint8_t* Base;
    const std::uint8_t* Overlay;
    std::size_t Blocks;
};

// What the passes note of a chunk. Listed has room for the last eight offsets that a store of
// one byte's bit positions writes past the candidates.
struct ChunkNotes {
    // Mixing in place: the target bytes of each block, before they were mixed.
    alignas(32) std::uint8_t Target[kChunkBlocks][kMixBlock];
    // Each block's ties by kind, so that the second pass need not mix the blocks again.
    std::array<TieBits, kChunkBlocks> Ties;
    // A bit for each block with a tie of the kinds the percent has.
    std::array<std::uint64_t, kChunkBlocks / kMaskBits> TieBlocks{};
    // The blocks with candidates, and a bit for each of a block's candidates.
    std::size_t CandidateBlocks = 0;
    std::uint8_t CandidateBlock[kChunkBlocks];
    std::uint32_t Marked[kChunkBlocks];
    // The candidates' offsets in the chunk.
    std::uint16_t Listed[kChunkBlocks * kMixBlock + 8];
};

template <bool kInPlace>
ZOVA_AVX2_INLINE const std::uint8_t* TargetOf(const ChunkNotes& notes, const Chunk& chunk,
                                              std::size_t block) {
    return kInPlace ? notes.Target[block] : chunk.Base + kMixBlock * block;
}

// The ties of an integer mix by kind: at a tie q = k + 1, and k is even where q is odd.
ZOVA_AVX2_INLINE TieBits TieBitsOf(const MixedBlock& m) {
    // Each byte's low bit shifted to its top one.
    const auto ties = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(m.Tie, 7)));
    const auto qOdd = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_slli_epi16(m.Q, 7)));
    return {ties & qOdd, ties & ~qOdd};
}

// Whether a block has ties of the kinds that kKinds looks for.
template <TieKinds kKinds>
ZOVA_AVX2_INLINE bool AnyOf(TieBits ties) {
    if constexpr (kKinds == TieKinds::kUp) return ties.Up != 0;
    if constexpr (kKinds == TieKinds::kDown) return ties.Down != 0;
    return (ties.Up | ties.Down) != 0;
}

template <bool kInPlace, TieKinds kKinds>
ZOVA_AVX2_INLINE void StoreEvenMixes(const Chunk& chunk, ChunkNotes& notes, __m256i weights) {
    for (std::size_t w = 0; w < notes.TieBlocks.size(); ++w) {
        std::uint64_t ties = 0;
        const std::size_t end = std::min(chunk.Blocks, kMaskBits * (w + 1));
        for (std::size_t b = kMaskBits * w; b < end; ++b) {
            const std::size_t at = kMixBlock * b;
            // The next chunk is asked for, a line of each run every other block, while this
            // one is still to be worked through, so that the memory is not idle during the
            // passes after this one (a prefetch past the end of a run does nothing).
            if (b % 2 == 0) {
                const std::size_t ahead = at + kMixBlock * kChunkBlocksOf<kInPlace>;
                _mm_prefetch(reinterpret_cast<const char*>(chunk.Base + ahead), _MM_HINT_T0);
                _mm_prefetch(reinterpret_cast<const char*>(chunk.Overlay + ahead), _MM_HINT_T0);
            }
            const MixedBlock m = MixOf(weights, Load(chunk.Base + at), Load(chunk.Overlay + at));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(chunk.Out + at), m.Even);
            if constexpr (kInPlace) {
                _mm256_store_si256(reinterpret_cast<__m256i*>(notes.Target[b]), m.T);
            }
            notes.Ties[b] = TieBitsOf(m);
            ties |= std::uint64_t{AnyOf<kKinds>(notes.Ties[b])} << (b % kMaskBits);
        }
        notes.TieBlocks[w] = ties;
    }
}

// Where two pictures differ by about as much everywhere (one faded most of the way to the other),
// ties can be in most blocks and candidates in none: a chunk after one that found none skips the
// blocks whose differences are none of an odd tie's, a branch that such patches predict.
template <bool kInPlace, TieKinds kKinds>
ZOVA_AVX2_INLINE void FindCandidates(const Chunk& chunk, ChunkNotes& notes, const Sieve& sieve,
                                     bool filter) {
    std::size_t found = 0;
    for (std::size_t w = 0; w < notes.TieBlocks.size(); ++w) {
        for (std::uint64_t ties = notes.TieBlocks[w]; ties != 0; ties &= ties - 1) {
            const auto b = kMaskBits * w + static_cast<std::size_t>(std::countr_zero(ties));
            const __m256i t = Load(TargetOf<kInPlace>(notes, chunk, b));
            const __m256i o = Load(chunk.Overlay + kMixBlock * b);
            if (filter) {
                const __m256i odd = OddDifference(sieve, t, o);
                if (_mm256_testz_si256(odd, odd) != 0) continue;
            }
            const std::uint32_t marked = Candidates<kKinds>(sieve, t, o, notes.Ties[b]);
            notes.CandidateBlock[found] = static_cast<std::uint8_t>(b);
            notes.Marked[found] = marked;
            found += static_cast<std::size_t>(marked != 0);
        }
    }
    notes.CandidateBlocks = found;
}

// Returns how many candidates it listed.
ZOVA_AVX2_INLINE std::size_t ListCandidates(ChunkNotes& notes) {
    std::size_t listed = 0;
    for (std::size_t c = 0; c < notes.CandidateBlocks; ++c) {
        for (std::size_t k = 0; k < kMixBlock / 8; ++k) {
            const auto bits = static_cast<std::uint8_t>(notes.Marked[c] >> (8 * k));
            const __m128i offsets = _mm_add_epi16(
                _mm_cvtepu8_epi16(_mm_loadl_epi64(
                    reinterpret_cast<const __m128i*>(kBitPositions.Of[bits].data()))),
                _mm_set1_epi16(
                    static_cast<std::int16_t>(kMixBlock * notes.CandidateBlock[c] + 8 * k)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(notes.Listed + listed), offsets);
            listed += static_cast<std::size_t>(std::popcount(bits));
        }
    }
    return listed;
}

template <bool kInPlace>
ZOVA_AVX2_INLINE void DecideCandidates(const Chunk& chunk, const ChunkNotes& notes,
                                       std::size_t listed, const TzMixTieRule& rule) {
    // In locals, so that the stores, which may alias anything, do not make them load again.
    const std::uint8_t* mixes = rule.TieMixes.data();
    std::uint8_t* out = chunk.Out;
    const std::uint8_t* overlay = chunk.Overlay;
    for (std::size_t n = 0; n < listed; ++n) {
        const std::size_t at = notes.Listed[n];
        const std::uint8_t* was = TargetOf<kInPlace>(notes, chunk, at / kMixBlock);
        out[at] = mixes[TzMixTieRule::TieIndex(was[at % kMixBlock], overlay[at])];
    }
}

// (take, keep) in each pair of bytes, to match the pairs (o, t) that maddubs multiplies.
ZOVA_AVX2_INLINE __m256i WeightsOf(std::int32_t percent) {
    return _mm256_set1_epi16(static_cast<std::int16_t>(percent | ((100 - percent) << 8)));
}

// A run of a few blocks, such as a row of a small control, costs the passes more to set up than
// they save; there the blocks are mixed one by one, with a branch on their ties.
constexpr std::size_t kShortRun = 16 * kMixBlock;

template <TieKinds kKinds>
ZOVA_AVX2_INLINE void MixBlocksDirectly(std::uint8_t* out, const std::uint8_t* base,
                                        const std::uint8_t* overlay, std::size_t blocks,
                                        __m256i weights, const Sieve& sieve,
                                        const std::uint8_t* mixes) {
    for (std::size_t at = 0; at < kMixBlock * blocks; at += kMixBlock) {
        const MixedBlock m = MixOf(weights, Load(base + at), Load(overlay + at));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + at), m.Even);
        const TieBits ties = TieBitsOf(m);
        if (!AnyOf<kKinds>(ties)) continue;
        std::uint32_t marked = Candidates<kKinds>(sieve, m.T, m.O, ties);
        if (marked == 0) continue;
        alignas(32) std::uint8_t was[kMixBlock];  // mixing in place, base + at is mixed now
        _mm256_store_si256(reinterpret_cast<__m256i*>(was), m.T);
        for (; marked != 0; marked &= marked - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(marked));
            out[at + i] = mixes[TzMixTieRule::TieIndex(was[i], overlay[at + i])];
        }
    }
}

// Returns how many bytes it mixed: the whole blocks.
template <bool kInPlace, TieKinds kKinds>
ZOVA_AVX2 std::size_t MixWithRule(std::uint8_t* out, const std::uint8_t* base,
                                  const std::uint8_t* overlay, std::size_t count,
                                  std::int32_t percent, const TzMixTieRule& rule) {
    const __m256i weights = WeightsOf(percent);
    Sieve sieve;
    for (std::size_t r = 0; r < 10; ++r) {
        sieve.Rows[r] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(rule.Sieve[r].data())));
    }
    if (count < kShortRun) {
        MixBlocksDirectly<kKinds>(out, base, overlay, count / kMixBlock, weights, sieve,
                                  rule.TieMixes.data());
        return count / kMixBlock * kMixBlock;
    }
    ChunkNotes notes;
    bool filter = false;
    std::size_t i = 0;
    while (i + kMixBlock <= count) {
        const Chunk chunk{out + i, base + i, overlay + i,
                          std::min(kChunkBlocksOf<kInPlace>, (count - i) / kMixBlock)};
        StoreEvenMixes<kInPlace, kKinds>(chunk, notes, weights);
        FindCandidates<kInPlace, kKinds>(chunk, notes, sieve, filter);
        filter = notes.CandidateBlocks == 0 &&
                 std::any_of(notes.TieBlocks.begin(), notes.TieBlocks.end(),
                             [](std::uint64_t ties) { return ties != 0; });
        DecideCandidates<kInPlace>(chunk, notes, ListCandidates(notes), rule);
        i += kMixBlock * chunk.Blocks;
    }
    return i;
}

TieKinds KindsOf(const TzMixTieRule& rule) {
    if (!rule.OddDown) return TieKinds::kUp;
    return rule.OddUp ? TieKinds::kBoth : TieKinds::kDown;
}

using MixWithRuleKernel = std::size_t (*)(std::uint8_t*, const std::uint8_t*, const std::uint8_t*,
                                          std::size_t, std::int32_t, const TzMixTieRule&);

template <bool kInPlace>
MixWithRuleKernel MixWithRuleOf(TieKinds kinds) {
    switch (kinds) {
        case TieKinds::kUp:
            return MixWithRule<kInPlace, TieKinds::kUp>;
        case TieKinds::kDown:
            return MixWithRule<kInPlace, TieKinds::kDown>;
        case TieKinds::kBoth:
            break;
    }
    return MixWithRule<kInPlace, TieKinds::kBoth>;
}

MixWithRuleKernel MixWithRuleOf(bool inPlace, TieKinds kinds) {
    return inPlace ? MixWithRuleOf<true>(kinds) : MixWithRuleOf<false>(kinds);
}

ZOVA_AVX2 void Mix(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                   std::size_t count, std::int32_t percent, const TzMixTieRule* rule) {
    std::size_t i = 0;
    if (rule == nullptr) {
        const __m256i weights = WeightsOf(percent);
        for (; i + kMixBlock <= count; i += kMixBlock) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                                MixOf(weights, Load(base + i), Load(overlay + i)).Even);
        }
    } else {
        i = MixWithRuleOf(out == base, KindsOf(*rule))(out, base, overlay, count, percent, *rule);
    }
    kPortableKernels.Mix(out + i, base + i, overlay + i, count - i, percent, rule);
}

// The indexed row. The running maximum works sixteen marks at a time, so the row's whole groups
// of 32 cover it.
constexpr std::size_t kIndexBlock = 16;

// Every element of each 128-bit lane set to the lane's last sixteen-bit element.
ZOVA_AVX2_INLINE __m256i LastOfEachLane(__m256i x) {
    const __m256i top = _mm256_shufflehi_epi16(x, 0xFF);
    return _mm256_unpackhi_epi64(top, top);
}

// Turns the marks into the index of every pixel, a running maximum: within each 128-bit lane by
// shifts, from the low lane to the high one, then with the greatest index before. Each block's
// own maximum is found apart from the blocks before it, so that only one max a block waits on
// the last.
ZOVA_AVX2 void IndexesOf(std::uint16_t* marks, std::size_t count) {
    __m256i before = _mm256_setzero_si256();
    for (std::size_t p = 0; p < count; p += kIndexBlock) {
        __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(marks + p));
        index = _mm256_max_epu16(index, _mm256_slli_si256(index, 2));
        index = _mm256_max_epu16(index, _mm256_slli_si256(index, 4));
        index = _mm256_max_epu16(index, _mm256_slli_si256(index, 8));
        // The low lane moved up, zeros below it.
        const __m256i lowLane = _mm256_permute2x128_si256(index, index, 0x08);
        index = _mm256_max_epu16(index, LastOfEachLane(lowLane));
        const __m256i greatest = LastOfEachLane(_mm256_permute4x64_epi64(index, 0xFF));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(marks + p), _mm256_max_epu16(index, before));
        before = _mm256_max_epu16(before, greatest);
    }
}

// The colours (dwords) of the eight indexes from index on: two permutes of the sixteen palette
// entries from the first index, or a gather where the indexes span more than that (which
// kNarrow rows never do).
template <bool kNarrow>
ZOVA_AVX2_INLINE __m256i ColoursOf(const std::uint16_t* index, const std::uint32_t* table) {
    const std::uint32_t first = index[0];
    const __m256i indexes =
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(index)));
    const __m256i local = _mm256_sub_epi32(indexes, _mm256_set1_epi32(static_cast<int>(first)));
    if (kNarrow || _mm256_movemask_epi8(_mm256_cmpgt_epi32(local, _mm256_set1_epi32(15))) == 0) {
        const auto* window = reinterpret_cast<const __m256i*>(table + first);
        const __m256i low = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(window), local);
        const __m256i high = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(window + 1), local);
        // Bit 3 of the local index, moved to the sign, chooses the second eight.
        return _mm256_castps_si256(
            _mm256_blendv_ps(_mm256_castsi256_ps(low), _mm256_castsi256_ps(high),
                             _mm256_castsi256_ps(_mm256_slli_epi32(local, 28))));
    }
    return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), indexes, 4);
}

// Eight colours packed into the low 24 bytes: the three colour bytes of each dword within each
// lane, then the lanes' twelve bytes side by side.
ZOVA_AVX2_INLINE __m256i Packed(__m256i colours) {
    const __m256i bytes = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,
                                           0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    return _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(colours, bytes),
                                       _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7));
}

constexpr std::size_t kPaintBlock = 8;

// Eight pixels a store of 32 bytes, each store's last eight bytes written again by the next;
// the last few pixels, where a store would pass the row's end, one by one.
template <bool kNarrow>
ZOVA_AVX2 void PaintIndexedRun(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                               const std::uint32_t* table) {
    IndexesOf(marks, count);
    std::size_t p = 0;
    for (; 3 * p + 32 <= 3 * count; p += kPaintBlock) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 3 * p),
                            Packed(ColoursOf<kNarrow>(marks + p, table)));
    }
    for (; p < count; ++p) std::memcpy(out + 3 * p, table + marks[p], 3);
    std::memset(marks, 0, sizeof(*marks) * ((count + kIndexBlock - 1) / kIndexBlock * kIndexBlock));
}

void PaintIndexed(std::uint8_t* out, std::uint16_t* marks, std::size_t count,
                  const std::uint32_t* colours, bool narrow) {
    (narrow ? PaintIndexedRun<true> : PaintIndexedRun<false>)(out, marks, count, colours);
}

// A run's colour over 32 bytes from a pixel's first byte: ten pixels and two bytes of the
// eleventh a store, spread by a shuffle within each lane from the colour in every dword.
struct RunPattern {
    __m256i Bytes;
    ZOVA_AVX2 void Store(std::uint8_t* to) const {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), Bytes);
    }
};

struct RunPatternOf {
    __m256i Spread;
    ZOVA_AVX2 RunPattern operator()(std::uint32_t colour) const {
        return RunPattern{_mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(colour)), Spread)};
    }
};

}  // namespace

ZOVA_AVX2 void PaintRunsAvx2(std::uint8_t* out, std::size_t count, const std::uint32_t* at,
                             std::size_t steps, const std::uint32_t* colours) {
    // Byte j of the store is byte j % 3 of the colour; the high lane begins at j = 16.
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0,  //
                                            1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1);
    const RunPatternOf patternOf{spread};
    PaintRunsBody<10>(out, count, at, steps, colours, patternOf);
}

namespace {

// The mirrored copy, four pixels (twelve bytes) a shuffle: each load ends with the block's last
// byte and each store begins with the target block's first, so that loops stay inside the runs
// while six pixels are left, and the portable copy does the rest.
constexpr std::size_t kMirrorBlock = 4;

ZOVA_AVX2 void CopyMirrored(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    // Byte j of the mirrored block is byte j % 3 of pixel 3 - j / 3, four bytes into the load.
    const __m128i mirror = _mm_setr_epi8(13, 14, 15, 10, 11, 12, 7, 8, 9, 4, 5, 6, -1, -1, -1, -1);
    std::size_t done = 0;
    for (; done + kMirrorBlock + 2 <= count; done += kMirrorBlock) {
        const std::uint8_t* block = from + 3 * (count - done - kMirrorBlock);
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block - 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 3 * done),
                         _mm_shuffle_epi8(pixels, mirror));
    }
    kPortableKernels.CopyMirrored(to + 3 * done, from, count - done);
}

// Eight 32-bit roots a register, as the compiler vectorises them.
ZOVA_AVX2 void StepPixels32(const std::uint32_t* starts, std::size_t n, std::uint32_t b2,
                            std::uint32_t offset, std::uint32_t* at, bool rightward) {
    StepPixelsBody(starts, n, b2, offset, at, rightward);
}

// CeilSqrt of four n below 2^52, which doubles hold exactly: the double root, floored, is within
// one of floor(sqrt(n)), and the comparisons make it exact. Roots stay below 2^26, so their
// squares are 32-bit products.
ZOVA_AVX2_INLINE __m256i CeilSqrt4(__m256i n) {
    const __m256i magic = _mm256_set1_epi64x(0x4330000000000000);  // the bits of 2^52
    const __m256d magicD = _mm256_castsi256_pd(magic);
    const __m256d d = _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(n, magic)), magicD);
    const __m256d root =
        _mm256_round_pd(_mm256_sqrt_pd(d), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    __m256i r = _mm256_xor_si256(_mm256_castpd_si256(_mm256_add_pd(root, magicD)), magic);
    const __m256i one = _mm256_set1_epi64x(1);
    // The comparisons give -1 where they hold.
    r = _mm256_add_epi64(r, _mm256_cmpgt_epi64(_mm256_mul_epu32(r, r), n));
    const __m256i next = _mm256_add_epi64(r, one);
    r = _mm256_sub_epi64(
        r, _mm256_cmpgt_epi64(_mm256_add_epi64(n, one), _mm256_mul_epu32(next, next)));
    return _mm256_sub_epi64(r, _mm256_cmpgt_epi64(n, _mm256_mul_epu32(r, r)));
}

constexpr std::uint64_t kExactInDoubles = std::uint64_t{1} << 52;
constexpr std::size_t kRoots64 = 4;

ZOVA_AVX2 void StepPixels64(const std::uint64_t* starts, std::size_t n, std::uint64_t b2,
                            std::uint64_t offset, std::uint64_t* at, bool rightward) {
    std::size_t i = 0;
    if (n > 0 && starts[n - 1] - b2 < kExactInDoubles) {
        const __m256i square = _mm256_set1_epi64x(static_cast<long long>(b2));
        const __m256i shift = _mm256_set1_epi64x(static_cast<long long>(offset));
        for (; i + kRoots64 <= n; i += kRoots64) {
            const __m256i root = CeilSqrt4(_mm256_sub_epi64(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(starts + i)), square));
            if (rightward) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(at + i),
                                    _mm256_sub_epi64(root, shift));
            } else {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(at + n - kRoots64 - i),
                                    _mm256_permute4x64_epi64(_mm256_sub_epi64(shift, root), 0x1B));
            }
        }
    }
    kPortableKernels.StepPixels64(starts + i, n - i, b2, offset, rightward ? at + i : at,
                                  rightward);
}

}  // namespace

const SimdKernels kAvx2Kernels = {Mix,          PaintIndexed, PaintRunsAvx2, 2.0F,
                                  CopyMirrored, StepPixels32, StepPixels64};

}  // namespace zova

#endif
