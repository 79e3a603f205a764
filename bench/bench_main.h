#pragma once
// The main of every bench: the run's context names the processor and the instruction-set path
// that the engine's kernels take (the best the processor runs, capped by ZOVA_SIMD), so that
// every figure says what it was measured on.

#include <benchmark/benchmark.h>

#include "pack/render/processor.h"

namespace zova_bench {

inline int Main(int argc, char** argv) {
    benchmark::AddCustomContext("processor", zova::ProcessorName());
    benchmark::AddCustomContext("simd_path", zova::SimdPathName(zova::ChosenSimdPath()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace zova_bench
