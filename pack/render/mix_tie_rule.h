#pragma once
// Which exact ties of the channel mix the double formula rounds away from the even neighbour,
// as a rule of integers that byte permutes can evaluate (see mix_tie_rule.cpp for why it holds).
//
// With a percent p, a target byte t and an overlay byte o, N = t * (100 - p) + o * p; a tie is
// N mod 100 = 50, exact value k + 1/2 with k = N div 100, and q = k + 1 is what the integer mix
// gives there before rounding to even. The tie rounds to the odd neighbour exactly when
// S = Target[t] + Overlay[o] satisfies S > Threshold[q] for odd q, -S > Threshold[q] for even q.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zova {

// A table of 256 sixteen-bit values kept as its low and its high bytes, the layout that byte
// permutes look up.
struct TzBytePlanes {
    alignas(64) std::array<std::uint8_t, 256> Low{};
    alignas(64) std::array<std::uint8_t, 256> High{};

    std::int16_t operator[](std::uint8_t i) const {
        return static_cast<std::int16_t>(Low[i] | (High[i] << 8));
    }
    void Set(std::uint8_t i, std::int16_t value);
};

struct TzMixTieRule {
    TzBytePlanes Target;
    TzBytePlanes Overlay;
    TzBytePlanes Threshold;
    // A coarser test that byte shuffles look up: five sets of byte values, the t and the o of
    // some odd tie with q odd (sets 0 and 1), the same with q even (sets 2 and 3), and the
    // differences o - t, modulo 256, of every odd tie (set 4). Value x of set s is bit
    // (x / 16) % 8 of Sieve[2 * s + x / 128][x % 16]. Every odd tie has its t and its o in the
    // sets of its kind, and its difference in set 4.
    std::array<std::array<std::uint8_t, 16>, 10> Sieve{};
    // Whether the percent has odd ties up from an even k (q odd), and down from an odd one.
    bool OddUp = false;
    bool OddDown = false;

    // The mix of every tie (t, o) at TieIndex(t, o), as the rule decides it, for the paths that
    // decide ties one at a time: one load instead of the rule's six.
    std::vector<std::uint8_t> TieMixes;

    static std::size_t TieIndex(std::uint8_t t, std::uint8_t o) { return std::size_t{t} << 8 | o; }

    bool RoundsOdd(std::uint8_t t, std::uint8_t o, std::uint8_t q) const {
        const int sum = Target[t] + Overlay[o];
        return (q % 2 == 1 ? sum : -sum) > Threshold[q];
    }
};

// The rule of a percent 1..99, made on first use; null when every tie of the percent rounds to
// even.
const TzMixTieRule* MixTieRuleOf(std::int32_t percent);

}  // namespace zova
