// The gradient engine with a region: only the region's pixels change, and the equal-colour
// path fills the whole region.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/gfx/system_colors.h"
#include "pack/render/gradient.h"
#include "tests/pack/render/gradient_reference_support.h"
#include "tests/pack/render/render_support.h"

namespace {

using host::Bitmap;
using host::MakeRgb;
using host::Rect;
using host::Region;
using render_test::Filled;
using render_test::ReferenceGradient;
using render_test::SamePicture;

constexpr host::Color kBackground = MakeRgb(1, 2, 3);

// The regions the background cache makes (an ellipse in the bitmap, a rounded rectangle) and
// one that reaches beyond the rectangle and the bitmap.
const Region kRegions[] = {Region::Ellipse(Rect{0, 0, 30, 20}),
                           Region::RoundRect(Rect{2, 1, 28, 19}, 9, 9),
                           Region::Ellipse(Rect{-6, -4, 40, 26})};

TEST(DrawGradientWithRegion, PaintsTheRampOnlyWhereTheRegionAndTheRectangleMeet) {
    const Rect rect{3, 2, 25, 17};
    // Kind 7 is an unknown one, so the fallback of measuring across over the height is compared
    // with a region as well.
    for (std::uint8_t kind = 0; kind <= 7; ++kind) {
        for (const Region& region : kRegions) {
            Bitmap bitmap = Filled(30, 20, kBackground);
            // Must be computed before DrawGradient runs: the reference starts from a copy of the
            // bitmap, which has to hold the plain background still.
            const Bitmap expected =
                ReferenceGradient(bitmap, rect, 0x00FF8000, 0x000040FF, kind, &region);
            DrawGradient(bitmap, rect, 0x00FF8000, 0x000040FF, kind, &region);
            ASSERT_TRUE(SamePicture(bitmap, expected, "gradient_region_" + std::to_string(kind)));
        }
    }
}

// The rectangle below is only 2 x 1 pixels, yet the expected picture has the colour wherever the
// region lies in the bitmap. The region reaches past all four edges, so the fill has to stop at
// them, and 200 shows that an unknown kind makes no difference.
TEST(DrawGradientWithRegion, EqualColoursFillTheWholeRegionWhateverTheRectAndKind) {
    const Region& region = kRegions[2];
    Bitmap expected = Filled(30, 20, kBackground);
    for (std::int32_t y = 0; y < 20; ++y) {
        for (std::int32_t x = 0; x < 30; ++x) {
            if (region.Contains(x, y)) expected.SetPixel(x, y, 0x00336699);
        }
    }
    for (const std::uint8_t kind : {0, 4, 200}) {
        Bitmap bitmap = Filled(30, 20, kBackground);
        DrawGradient(bitmap, Rect{10, 8, 12, 9}, 0x00336699, 0x00336699, kind, &region);
        EXPECT_TRUE(SamePicture(bitmap, expected, "gradient_region_equal"));
    }
}

// The two colours resolve to the same RGB but are different values as passed, so they do not count
// as equal. The ramp then has a step of 0 and gives one flat colour, bounded by the rectangle,
// where the equal-colour path would have filled the region.
TEST(DrawGradientWithRegion, SystemColourAgainstItsRgbTakesTheRampInsideTheRectOnly) {
    const Region& region = kRegions[2];
    Bitmap bitmap = Filled(30, 20, kBackground);
    const Rect rect{5, 5, 20, 15};
    DrawGradient(bitmap, rect, host::SystemColor(host::COLOR_BTNFACE), MakeRgb(212, 208, 200),
                 gkVertical, &region);
    Bitmap expected = Filled(30, 20, kBackground);
    // No region check is needed here, because the whole rectangle lies inside this ellipse.
    for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
        for (std::int32_t x = rect.Left; x < rect.Right; ++x)
            expected.SetPixel(x, y, MakeRgb(212, 208, 200));
    }
    EXPECT_TRUE(SamePicture(bitmap, expected, "gradient_region_system_colour"));
}

TEST(DrawGradientWithRegion, EmptyBitmapStaysEmptyOnEveryPath) {
    Bitmap empty(0, 5);
    // Equal colours take the fill path; the next call, with 7 and 9, takes the ramp, and its
    // rectangle is wider than the zero-width bitmap.
    DrawGradient(empty, Rect{0, 0, 0, 5}, 7, 7, gkHorizontal, &kRegions[0]);
    DrawGradient(empty, Rect{0, 0, 4, 5}, 7, 9, gkRadial, &kRegions[0]);
    EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
