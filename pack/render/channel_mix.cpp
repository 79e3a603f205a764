// Why the integer path is exact. Let N = t * (100 - p) + o * p, a whole number: the mix is
// exactly N / 100. When N mod 100 is not 50, that value lies at least 0.01 from a half, while
// the double evaluation errs by less than 1e-12, so both round to (N + 50) div 100. When
// N mod 100 is 50 the exact value is a half, k + 0.5, and the double evaluation's own rounding
// decides: mostly it lands on k + 0.5 itself and rounds to the even neighbour, but for a few
// hundred (t, o) pairs of some percents it lands just above or below and gives the odd one.
// Those pairs are found once per percent, by running the double formula over every tie, and
// kept in a table; the exhaustive test of BlendBitmap compares every (t, o, p) with the formula.
#include "pack/render/channel_mix.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>

#include "pack/render/rounding.h"

namespace {

constexpr std::int32_t kMaxIntegerPercent = 100;

// Bit t * 256 + o (bit k of word k / 32 is k % 32) is set where the tie (t, o) rounds to the
// odd neighbour.
using OddTiesTable = std::array<std::uint32_t, 256 * 256 / 32>;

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
                (*odd)[pair / 32] |= std::uint32_t{1} << (pair % 32);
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
    return ((odd[pair / 32] >> (pair % 32)) & 1) != 0;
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
            if (!IsOddTie(odd, before[i], overlay[i])) continue;
            const int mix = before[i] * (100 - percent) + overlay[i] * percent;
            target[i] = static_cast<std::uint8_t>((mix / 100) | 1);
        }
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
    const OddTiesTable* odd = OddTiesOf(percent_);
    const auto keep = static_cast<std::uint16_t>(100 - percent_);
    const auto take = static_cast<std::uint16_t>(percent_);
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
