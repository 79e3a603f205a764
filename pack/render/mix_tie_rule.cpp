// Why the rule holds. The formula computes x = fl(t * a) and y = fl(o * b), each rounded once,
// then s = fl(x + y), and rounds s to an integer with ties to even. At a tie x + y lies within
// a few units in the last place of k + 1/2, which is a double with an even last mantissa bit:
// s is k + 1/2 itself (and rounds to even) unless x + y passes k + 1/2 by more than h, half
// the spacing of doubles there, h = 2^(e - 53) for k + 1/2 in [2^e, 2^(e + 1)). Above, s rounds
// up to k + 1; below, down to k.
//
// Write x = t * (100 - p) / 100 + dx and y = o * p / 100 + dy: then x + y - (k + 1/2) = dx + dy,
// and 100 * dx = 100 * x - t * (100 - p) is a multiple of 2^-57 (x >= 0.01 has a spacing of at
// least 2^-59), a whole number D(t) of those units; likewise E(o). The tie rounds up exactly
// when D + E > 100 * h * 2^57 = 25 * 2^(e + 6) and down exactly when D + E < -25 * 2^(e + 6);
// that matters only when it gives the odd neighbour, up from an even k (q odd) or down from an
// odd one. D and E stay below 2^19 in size; the tables hold them divided by 64, rounded down,
// and the thresholds likewise (25 * 2^e, 12 for k = 0), which keeps every decision as it is:
// the exhaustive test of BlendBitmap checks every (t, o, p) against the formula.
#include "pack/render/mix_tie_rule.h"

#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>

namespace zova {

namespace {

constexpr int kScaleShift = 6;  // the tables' values are the units of 2^-57 divided by 64

// 100 * (fl(v * weight) - v * share / 100) in units of 2^-57, divided by 64 and rounded down.
std::int16_t ScaledError(int v, double weight, int share) {
    const double x = v * weight;
    if (x == 0) return 0;
    int e = 0;
    const auto m = static_cast<std::int64_t>(std::ldexp(std::frexp(x, &e), 53));
    // 100 * x - v * share in units of 2^(e - 53): both terms lie near 100 * m < 2^60.
    const std::int64_t diff = 100 * m - (std::int64_t{v * share} << (53 - e));
    // In units of 2^-57 that is diff * 2^(e + 4); e >= -6, and for e < -4 diff is a multiple of 4.
    const std::int64_t units = e + 4 >= 0 ? diff * (std::int64_t{1} << (e + 4)) : diff >> -(e + 4);
    return static_cast<std::int16_t>(units >> kScaleShift);
}

std::int16_t ScaledThreshold(int q) {
    const int k = q - 1;
    if (k == 0) return (25 << 5) >> kScaleShift;
    return static_cast<std::int16_t>((25 << (std::bit_width(static_cast<unsigned>(k)) + 5)) >>
                                     kScaleShift);
}

void AddToSieve(std::array<std::array<std::uint8_t, 16>, 10>& sieve, std::size_t firstRow, int x) {
    sieve[firstRow + static_cast<std::size_t>(x / 128)][static_cast<std::size_t>(x % 16)] |=
        static_cast<std::uint8_t>(1 << ((x / 16) % 8));
}

std::unique_ptr<TzMixTieRule> MakeRule(std::int32_t percent) {
    const double keep = (100.0 - percent) / 100.0, take = 1.0 - keep;
    auto rule = std::make_unique<TzMixTieRule>();
    for (int v = 0; v < 256; ++v) {
        const auto i = static_cast<std::uint8_t>(v);
        rule->Target.Set(i, ScaledError(v, keep, 100 - percent));
        rule->Overlay.Set(i, ScaledError(v, take, percent));
        rule->Threshold.Set(i, v == 0 ? 0 : ScaledThreshold(v));
    }
    rule->TieMixes.assign(std::size_t{1} << 16, 0);
    for (int t = 0; t < 256; ++t) {
        for (int o = 0; o < 256; ++o) {
            const int mix = t * (100 - percent) + o * percent;
            if (mix % 100 != 50) continue;
            const int k = mix / 100;
            const auto q = static_cast<std::uint8_t>(k + 1);
            const bool odd =
                rule->RoundsOdd(static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(o), q);
            rule->TieMixes[TzMixTieRule::TieIndex(static_cast<std::uint8_t>(t),
                                                  static_cast<std::uint8_t>(o))] =
                static_cast<std::uint8_t>(odd ? k | 1 : (k + 1) & ~1);
            if (!odd) continue;
            (q % 2 == 1 ? rule->OddUp : rule->OddDown) = true;
            const std::size_t first = q % 2 == 1 ? 0 : 4;  // the rows of this kind's t set
            AddToSieve(rule->Sieve, first, t);
            AddToSieve(rule->Sieve, first + 2, o);
            AddToSieve(rule->Sieve, 8, (o - t) & 0xFF);
        }
    }
    return rule->OddUp || rule->OddDown ? std::move(rule) : nullptr;
}

}  // namespace

void TzBytePlanes::Set(std::uint8_t i, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    Low[i] = static_cast<std::uint8_t>(bits & 0xFF);
    High[i] = static_cast<std::uint8_t>(bits >> 8);
}

const TzMixTieRule* MixTieRuleOf(std::int32_t percent) {
    static std::array<std::once_flag, 100> once;
    static std::array<std::unique_ptr<TzMixTieRule>, 100> rules;
    const auto i = static_cast<std::size_t>(percent);
    std::call_once(once[i], [percent, i] { rules[i] = MakeRule(percent); });
    return rules[i].get();
}

}  // namespace zova
