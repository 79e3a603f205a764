// Averaging a supersampled picture back down, over the whole target or its edge band only.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "pack/render/compositing.h"
#include "tests/pack/render/render_support.h"

namespace {

using host::Bitmap;
using host::MakeRgb;
using render_test::Filled;
using render_test::Rgb;
using render_test::SamePicture;

constexpr host::Color kUntouched = MakeRgb(9, 8, 7);

// A source whose factor x factor block (tx, ty) holds the values 4 * tx + k and 4 * ty + k
// (k = 0..factor*factor-1 within the block): each block mean is easy to name.
Bitmap BlockSource(std::int32_t width, std::int32_t height, std::int32_t factor) {
    Bitmap source(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const int k = (y % factor) * factor + x % factor;
            source.SetPixel(x, y,
                            MakeRgb(std::uint8_t(4 * (x / factor) + k),
                                    std::uint8_t(4 * (y / factor) + k), 200));
        }
    }
    return source;
}

// The value of block (tx, ty) of BlockSource: sums divided by divisor.
host::Color BlockValue(std::int32_t tx, std::int32_t ty, std::int32_t factor,
                       std::int32_t divisor) {
    const int n = factor * factor, ks = n * (n - 1) / 2;
    auto channel = [&](int base) { return std::uint8_t(std::min(255, (n * base + ks) / divisor)); };
    return MakeRgb(channel(4 * tx), channel(4 * ty),
                   std::uint8_t(std::min(255, n * 200 / divisor)));
}

TEST(ReduceSupersampled, EachTargetPixelIsItsBlockSumDividedAndTruncated) {
    for (const auto& [factor, divisor] : {std::pair{4, 16}, std::pair{3, 9}, std::pair{2, 3}}) {
        const Bitmap source = BlockSource(5 * factor, 3 * factor, factor);
        Bitmap target(5, 3);
        ReduceSupersampled(source, target, factor, divisor);
        Bitmap expected(5, 3);
        for (std::int32_t y = 0; y < 3; ++y) {
            for (std::int32_t x = 0; x < 5; ++x)
                expected.SetPixel(x, y, BlockValue(x, y, factor, divisor));
        }
        EXPECT_TRUE(SamePicture(target, expected, "reduce_blocks_" + std::to_string(factor)));
    }
}

TEST(ReduceSupersampled, UniformSourceGivesTheSameColour) {
    Bitmap target(6, 5);
    ReduceSupersampled(Filled(24, 20, MakeRgb(77, 160, 255)), target, 4, 16);
    EXPECT_EQ(target, Filled(6, 5, MakeRgb(77, 160, 255)));
}

TEST(ReduceSupersampled, OnlyBlocksInsideTheSourceAreComputed) {
    // A 3x source of 10 x 7 holds whole blocks for columns 0..2 and rows 0..1 of the target.
    Bitmap target = Filled(5, 4, kUntouched);
    ReduceSupersampled(Filled(10, 7, MakeRgb(50, 60, 70)), target, 3, 9);
    for (std::int32_t y = 0; y < 4; ++y) {
        for (std::int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(target.GetPixel(x, y), x < 3 && y < 2 ? MakeRgb(50, 60, 70) : kUntouched)
                << x << "," << y;
        }
    }
}

TEST(ReduceSupersampled, BadFactorsAndDivisorsChangeNothingOrClamp) {
    const Bitmap source = Filled(16, 16, MakeRgb(200, 100, 0));
    for (const auto& [factor, divisor] : {std::pair{0, 16}, std::pair{-4, 16}, std::pair{4, 0},
                                          std::pair{INT_MAX, 1}, std::pair{INT_MIN, 1}}) {
        Bitmap target = Filled(4, 4, kUntouched);
        ReduceSupersampled(source, target, factor, divisor);
        EXPECT_EQ(target, Filled(4, 4, kUntouched)) << factor << " / " << divisor;
    }
    // Sums that overshoot or go negative are held at 255 and 0.
    Bitmap target(4, 4);
    ReduceSupersampled(source, target, 4, 1);
    EXPECT_EQ(Rgb(target, 0, 0), (std::array<int, 3>{255, 255, 0}));
    ReduceSupersampled(source, target, 4, -1);
    EXPECT_EQ(Rgb(target, 0, 0), (std::array<int, 3>{0, 0, 0}));
    Bitmap empty;
    ReduceSupersampled(empty, target, 4, 16);
    ReduceSupersampled(source, empty, 4, 16);
    EXPECT_TRUE(empty.IsEmpty());
}

// The band rule on a 12 x 10 target of a 3x source: pixels with B <= x < 12 - B and
// B <= y < 10 - B get the fill colour, the others their block value.
Bitmap ExpectedBorder(std::int32_t b, host::Color fill) {
    Bitmap expected(12, 10);
    for (std::int32_t y = 0; y < 10; ++y) {
        for (std::int32_t x = 0; x < 12; ++x) {
            const bool inside = x >= b && x < 12 - b && y >= b && y < 10 - b;
            expected.SetPixel(x, y, inside ? fill : BlockValue(x, y, 3, 9));
        }
    }
    return expected;
}

TEST(ReduceSupersampledBorder, ReducesTheEdgeBandAndFillsTheInside) {
    struct Case {
        std::int32_t Band;
        std::int32_t Halved;  // the band as used
    };
    // Band 0 becomes the factor (3), then 3 div 2 = 1; 5 and 4 halve to 2; 9 halves to 4;
    // 10 halves to 5, where 2 * 5 reaches the height and every pixel is reduced; so does a
    // huge band.
    const Case cases[] = {{0, 1}, {-7, 1}, {1, 0}, {4, 2}, {5, 2}, {9, 4}, {10, 5}, {INT_MAX, 99}};
    const Bitmap source = BlockSource(36, 30, 3);
    for (const Case& c : cases) {
        Bitmap target = Filled(12, 10, kUntouched);
        ReduceSupersampledBorder(source, target, 3, 9, c.Band, 0x00ABCDEF);
        EXPECT_TRUE(SamePicture(target, ExpectedBorder(c.Halved, 0x00ABCDEF),
                                "reduce_border_" + std::to_string(c.Band)))
            << "band " << c.Band;
    }
}

// A picture with straight sides: its pixels depend on the row alone above and below the
// corner squares (side s target pixels), on the column alone left and right of them, are one
// colour where both lie between the corners, and are all different inside the corners.
zova::TzSupersampledPicture StraightSidedPicture(std::int32_t width, std::int32_t height,
                                                 std::int32_t s) {
    return [=](Bitmap& tile, host::Point origin) {
        const auto between = [](std::int32_t v, std::int32_t length, std::int32_t side) {
            return v >= 3 * side && v < 3 * (length - side);
        };
        for (std::int32_t y = 0; y < tile.Height(); ++y) {
            for (std::int32_t x = 0; x < tile.Width(); ++x) {
                const std::int32_t px = origin.X + x, py = origin.Y + y;
                const bool alongX = between(px, width, s), alongY = between(py, height, s);
                const host::Color c =
                    alongX && alongY ? MakeRgb(10, 20, 30)
                    : alongX         ? MakeRgb(std::uint8_t(py * 7), 1, 2)
                    : alongY         ? MakeRgb(3, std::uint8_t(px * 5), 4)
                             : MakeRgb(std::uint8_t(px * 3 + py), std::uint8_t(px + py * 11), 5);
                tile.SetPixel(x, y, c);
            }
        }
    };
}

TEST(ReduceSupersampledFrameTiles, GivesWhatTheBorderTilesGiveForStraightSides) {
    struct Case {
        std::int32_t Width, Height, Band, Straight;
    };
    const Case cases[] = {
        {40, 30, 10, 6},   // runs on all four sides
        {40, 30, 10, 3},   // corners smaller than the band
        {40, 30, 10, 12},  // left and right runs start below the band
        {40, 30, 10, 20},  // runs too short to copy
        {40, 30, 70, 6},   // band over the whole target
        {700, 9, 6, 4},    // long thin picture
    };
    for (const Case& c : cases) {
        const zova::TzSupersampledPicture picture =
            StraightSidedPicture(c.Width, c.Height, c.Straight);
        Bitmap want = Filled(c.Width, c.Height, kUntouched);
        zova::ReduceSupersampledBorderTiles(picture, want, 3, 9, c.Band, 0x00ABCDEF);
        Bitmap got = Filled(c.Width, c.Height, kUntouched);
        zova::ReduceSupersampledFrameTiles(picture, got, 3, 9, c.Band, 0x00ABCDEF,
                                           host::Size{c.Straight, c.Straight});
        EXPECT_TRUE(SamePicture(got, want, "reduce_frame_" + std::to_string(c.Straight)))
            << c.Width << "x" << c.Height << " band " << c.Band << " straight " << c.Straight;
    }
}

}  // namespace
