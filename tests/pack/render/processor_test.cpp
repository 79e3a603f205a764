// The choice of the kernels' path: the names ZOVA_SIMD takes, the best path below a cap, and the
// path set for a test.
#include <gtest/gtest.h>

#include <optional>

#include "pack/render/processor.h"

namespace {

using zova::SimdPath;

TEST(ProcessorPath, ZovaSimdNamesEachPathAndNothingElse) {
    for (const SimdPath path : {SimdPath::Portable, SimdPath::Avx2, SimdPath::Avx512}) {
        EXPECT_EQ(zova::SimdPathNamed(zova::SimdPathName(path)), path);
    }
    for (const char* other : {"", "AVX2", "avx", "sse4", "avx512 ", "portable\n"}) {
        EXPECT_EQ(zova::SimdPathNamed(other), std::nullopt) << '"' << other << '"';
    }
}

// A cap the processor lacks falls to the best path below it; the portable path always runs.
TEST(ProcessorPath, TheBestPathBelowACapIsOneTheProcessorRuns) {
    EXPECT_TRUE(zova::ProcessorRuns(SimdPath::Portable));
    SimdPath best = SimdPath::Portable;
    for (const SimdPath cap : {SimdPath::Portable, SimdPath::Avx2, SimdPath::Avx512}) {
        if (zova::ProcessorRuns(cap)) best = cap;
        EXPECT_EQ(zova::BestPathUpTo(cap), best) << zova::SimdPathName(cap);
    }
    EXPECT_FALSE(zova::ProcessorName().empty());
}

TEST(ProcessorPath, UseSimdPathTakesOnlyPathsTheProcessorRuns) {
    const SimdPath before = zova::ChosenSimdPath();
    for (const SimdPath path : {SimdPath::Portable, SimdPath::Avx2, SimdPath::Avx512}) {
        zova::UseSimdPath(SimdPath::Portable);
        zova::UseSimdPath(path);
        EXPECT_EQ(zova::ChosenSimdPath(), zova::ProcessorRuns(path) ? path : SimdPath::Portable)
            << zova::SimdPathName(path);
    }
    zova::UseSimdPath(before);
}

}  // namespace
