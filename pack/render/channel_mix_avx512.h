#pragma once
// The channel mix of a percent 1..99 in AVX-512 registers (with the byte permutes of VBMI), for
// the processors that have them: every byte of a block of 64, ties included, is decided in the
// registers, with no branch on the data.

#include <cstddef>
#include <cstdint>

#include "pack/render/mix_tie_rule.h"

namespace zova {

// out[i] = the mix of base[i] (weight 100 - percent) and overlay[i] (weight percent), for
// i < count; rule is MixTieRuleOf(percent). out may be base; overlay overlaps neither. Runs
// where HasAvx512Bytes() (pack/render/processor.h) holds.
void MixAvx512(std::uint8_t* out, const std::uint8_t* base, const std::uint8_t* overlay,
               std::size_t count, std::int32_t percent, const TzMixTieRule* rule);

}  // namespace zova
