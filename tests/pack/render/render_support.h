#pragma once
// Helpers for the render tests: bitmaps with known contents, pixel access by channel, and a
// picture comparison that writes the actual picture as a PNG when it fails.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "pack/render/processor.h"

namespace render_test {

host::Bitmap Filled(std::int32_t width, std::int32_t height, host::Color color);

// Red, green and blue of pixel (x, y).
std::array<int, 3> Rgb(const host::Bitmap& bitmap, std::int32_t x, std::int32_t y);

// Succeeds when the bitmaps are equal. Otherwise writes actual as <name>.png (and expected as
// <name>_expected.png) in the test output folder and fails naming the first differing pixel.
testing::AssertionResult SamePicture(const host::Bitmap& actual, const host::Bitmap& expected,
                                     std::string_view name);

// A suite whose tests run once on each instruction-set path: each is skipped, naming the path,
// where the processor lacks it, and the path chosen before is restored afterwards. Instantiate
// with INSTANTIATE_TEST_SUITE_P(Paths, Suite, EverySimdPath(), SimdPathTestName).
class OnEachSimdPath : public testing::TestWithParam<zova::SimdPath> {
  protected:
    void SetUp() override;
    void TearDown() override;

  private:
    zova::SimdPath before_ = zova::SimdPath::Portable;
};

testing::internal::ParamGenerator<zova::SimdPath> EverySimdPath();
std::string SimdPathTestName(const testing::TestParamInfo<zova::SimdPath>& info);

}  // namespace render_test
