#pragma once
// The one place that asks the processor what it runs and chooses the instruction-set path of the
// engine's kernels (simd_kernels.h). The path is the best the processor runs, capped at start-up
// by the environment variable ZOVA_SIMD (portable, avx2 or avx512; see README.md), so that a
// machine can run and measure the slower paths too.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zova {

// Slowest first: a path needs what the ones before it need.
enum class SimdPath : std::uint8_t { Portable, Avx2, Avx512, Count };

// portable, avx2, avx512: the names ZOVA_SIMD takes.
const char* SimdPathName(SimdPath path);

// Whether this processor runs the path, whatever the cap (Portable always). AVX-512 means the
// foundation with the byte and word, double- and quadword, vector-length and byte-permute (VBMI)
// sets; only x86-64 builds have the vector paths.
bool ProcessorRuns(SimdPath path);

// The path a ZOVA_SIMD value names; none for any other text.
std::optional<SimdPath> SimdPathNamed(std::string_view name);

// The best path the processor runs that is not above cap: what the kernels take, with the cap
// that ZOVA_SIMD names (none: Avx512).
SimdPath BestPathUpTo(SimdPath cap);

// The path the kernels take.
SimdPath ChosenSimdPath();

// Makes the kernels take path, which the processor must run, for everything drawn from now on
// (tests and benches that hold paths side by side; not for use while other threads draw).
void UseSimdPath(SimdPath path);

// The processor's model name as the system reports it, or the architecture's name.
std::string ProcessorName();

}  // namespace zova
