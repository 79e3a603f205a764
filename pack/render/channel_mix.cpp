// Why the integer path is exact. Let N = t * (100 - p) + o * p, a whole number: the mix is
// exactly N / 100. When N mod 100 is not 50, that value lies at least 0.01 from a half, while
// the double evaluation errs by less than 1e-12, so both round to (N + 50) div 100. When
// N mod 100 is 50 the exact value is a half, k + 0.5, and the double evaluation's own rounding
// decides: mostly it lands on k + 0.5 itself and rounds to the even neighbour, but for a few
// hundred (t, o) pairs of some percents it lands just above or below and gives the odd one.
// Those pairs follow a rule of small integers (mix_tie_rule.h): no double is computed while
// mixing; each instruction set's kernel (simd_kernels.h) applies the rule its own way. The
// exhaustive tests compare every (t, o, p) with the formula on every path.
#include "pack/render/channel_mix.h"

#include <algorithm>
#include <cstring>

#include "pack/render/mix_tie_rule.h"
#include "pack/render/rounding.h"
#include "pack/render/simd_kernels.h"

namespace zova {
namespace {

constexpr std::int32_t kMaxIntegerPercent = 100;

double KeepWeight(std::int32_t percent) {
    return (100.0 - percent) / 100.0;
}

}  // namespace

TzChannelMix::TzChannelMix(std::int32_t percent)
    : percent_(percent), keep_(KeepWeight(percent)), take_(1.0 - keep_) {}

std::uint8_t TzChannelMix::Channel(std::uint8_t target, std::uint8_t overlay) const {
    return static_cast<std::uint8_t>(
        RoundHalfEven(std::clamp(target * keep_ + overlay * take_, 0.0, 255.0)));
}

void TzChannelMix::Apply(std::uint8_t* target, const std::uint8_t* overlay,
                         std::size_t count) const {
    Apply(target, target, overlay, count);
}

void TzChannelMix::Apply(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
                         std::size_t count) const {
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
    Kernels().Mix(out, base, overlay, count, percent_, MixTieRuleOf(percent_));
}

}  // namespace zova
