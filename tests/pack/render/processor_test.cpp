// The choice of the kernels' path: the best the processor runs, capped by ZOVA_SIMD, which is
// read once, at the first drawing; each case runs in a child process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "pack/render/processor.h"

namespace {

using zova::SimdPath;

SimdPath Best() {
    for (const SimdPath path : {SimdPath::Avx512, SimdPath::Avx2}) {
        if (zova::ProcessorRuns(path)) return path;
    }
    return SimdPath::Portable;
}

TEST(ProcessorPathDeathTest, ZovaSimdCapsThePathAndAnUnknownValueIsReported) {
    struct Case {
        const char* Value;
        SimdPath Cap;
        const char* Message;
    };
    const Case cases[] = {
        {"portable", SimdPath::Portable, ""},
        {"avx2", SimdPath::Avx2, ""},
        {"avx512", SimdPath::Avx512, ""},
        {"", SimdPath::Avx512, ""},
        {"AVX2", SimdPath::Avx512, "ZOVA_SIMD=AVX2 is none of portable, avx2, avx512"},
        {"sse9", SimdPath::Avx512, "ZOVA_SIMD=sse9 is none of"},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        const SimdPath want = std::min(c.Cap, Best());
        EXPECT_EXIT(
            {
                setenv("ZOVA_SIMD", c.Value, 1);
                std::exit(static_cast<int>(zova::ChosenSimdPath()));
            },
            testing::ExitedWithCode(static_cast<int>(want)), c.Message)
            << "ZOVA_SIMD=" << c.Value;
    }
}

TEST(ProcessorPath, UseSimdPathTakesOnlyPathsTheProcessorRuns) {
    const SimdPath before = zova::ChosenSimdPath();
    for (const SimdPath path : {SimdPath::Portable, SimdPath::Avx2, SimdPath::Avx512}) {
        zova::UseSimdPath(path);
        EXPECT_EQ(zova::ChosenSimdPath(), zova::ProcessorRuns(path) ? path : SimdPath::Portable)
            << zova::SimdPathName(path);
        zova::UseSimdPath(SimdPath::Portable);
    }
    zova::UseSimdPath(before);
    EXPECT_STREQ(zova::SimdPathName(SimdPath::Avx2), "avx2");
    EXPECT_FALSE(zova::ProcessorName().empty());
}

}  // namespace
