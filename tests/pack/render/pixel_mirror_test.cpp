// Mirrored copies of pixel runs, as the radial gradient makes its left half from its right.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "pack/render/pixel_mirror.h"
#include "tests/pack/render/render_support.h"

namespace {

// Runs of every length around the sixteen-pixel blocks, the source ending exactly at the end
// of its allocation (so no read may run past it) and the target between guard bytes.
class CopyPixelsMirrored : public render_test::OnEachSimdPath {};

TEST_P(CopyPixelsMirrored, ReversesThePixelsAndTouchesNothingElse) {
    for (const std::size_t count :
         {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 15, 16, 17, 31, 32, 33, 47, 1000}) {
        std::vector<std::uint8_t> from(3 * count);
        for (std::size_t i = 0; i < from.size(); ++i)
            from[i] = static_cast<std::uint8_t>(i * 7 + 1);
        std::vector<std::uint8_t> to(3 * count + 2, 0xA5);
        zova::CopyPixelsMirrored(to.data() + 1, from.data(), count);
        for (std::size_t i = 0; i < count; ++i) {
            for (std::size_t c = 0; c < 3; ++c) {
                ASSERT_EQ(to[1 + 3 * i + c], from[3 * (count - 1 - i) + c])
                    << count << " pixels, pixel " << i;
            }
        }
        EXPECT_EQ(to.front(), 0xA5);
        EXPECT_EQ(to.back(), 0xA5) << count << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, CopyPixelsMirrored, render_test::EverySimdPath(),
                         render_test::SimdPathTestName);

}  // namespace
