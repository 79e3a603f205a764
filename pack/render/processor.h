#pragma once

namespace zova {

// What the processor offers the engine's vector paths.

// Whether it runs AVX-512 with the byte and word instructions, their 128- and 256-bit forms and
// the byte permutes (BW, VL and VBMI).
bool HasAvx512Bytes();

}  // namespace zova
