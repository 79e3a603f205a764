// The gradient engine: the worked values, every kind's start and end positions, and a pixel for
// pixel comparison with the plain per-pixel definition, which guards the engine's shortcuts.
#include "pack/render/gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/gfx/system_colors.h"
#include "tests/pack/render/gradient_reference_support.h"
#include "tests/pack/render/render_support.h"

namespace {

using host::Bitmap;
using host::Color;
using host::MakeRgb;
using host::Rect;
using render_test::Filled;
using render_test::ReferenceGradient;
using render_test::Rgb;
using render_test::SamePicture;

constexpr Color kBackground = MakeRgb(1, 2, 3);

// The red channel along the only row (or, for a one-column rectangle, the only column).
std::vector<int> Reds(const Bitmap& bitmap) {
    std::vector<int> reds;
    const bool column = bitmap.Width() == 1;
    for (std::int32_t i = 0; i < (column ? bitmap.Height() : bitmap.Width()); ++i) {
        reds.push_back(Rgb(bitmap, column ? 0 : i, column ? i : 0)[0]);
    }
    return reds;
}

struct LineCase {
    std::string Name;
    std::uint8_t Kind;
    std::int32_t Width, Height;
    int StartRed, EndRed;
    std::vector<int> Expected;  // red along the row, or the column of a one-column rectangle
};

class GradientLine : public testing::TestWithParam<LineCase> {};

TEST_P(GradientLine, GivesTheRoundedRampValues) {
    const LineCase& c = GetParam();
    Bitmap bitmap = Filled(c.Width, c.Height, kBackground);
    DrawGradient(bitmap, bitmap.Bounds(), MakeRgb(std::uint8_t(c.StartRed), 0, 0),
                 MakeRgb(std::uint8_t(c.EndRed), 0, 0), c.Kind, nullptr);
    EXPECT_EQ(Reds(bitmap), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    , GradientLine,
    testing::Values(
        // 127.5 rounds to the even 128; the last column is one step short of the end.
        LineCase{"HorizontalWorkedExample", gkHorizontal, 4, 1, 0, 255, {0, 64, 128, 191}},
        LineCase{"HalvesRoundToEven", gkHorizontal, 4, 1, 0, 2, {0, 0, 1, 2}},
        LineCase{"VerticalLastRowOneStepShort", gkVertical, 1, 4, 0, 255, {0, 64, 128, 191}},
        LineCase{"DownhillRamp", gkHorizontal, 4, 1, 255, 0, {255, 191, 128, 64}},
        // Even width: the left column is at distance L, the right one a step short of it.
        LineCase{"HorizontalMirrorEven", gkHorizontalMirror, 4, 1, 0, 255, {255, 128, 0, 128}},
        LineCase{"HorizontalMirrorOdd", gkHorizontalMirror, 5, 1, 0, 255, {255, 128, 0, 128, 255}},
        LineCase{"VerticalMirrorEven", gkVerticalMirror, 1, 4, 0, 255, {255, 128, 0, 128}},
        LineCase{"VerticalMirrorOdd", gkVerticalMirror, 1, 5, 0, 255, {255, 128, 0, 128, 255}},
        // L = 0 makes the steps 255, but the only pixel is at distance 0.
        LineCase{"HorizontalMirrorOnePixelWide", gkHorizontalMirror, 1, 1, 48, 255, {48}},
        LineCase{"VerticalMirrorOnePixelHigh", gkVerticalMirror, 1, 1, 48, 255, {48}},
        LineCase{"RadialSinglePixel", gkRadial, 1, 1, 48, 255, {48}},
        // L = Round(sqrt(17)) = 4; the top-left pixel is the start colour...
        LineCase{"DiagonalTopLeft", gkDiagonalTopLeft, 4, 1, 0, 255, {0, 64, 128, 191}},
        // ... and the top-right pixel of the other diagonal is one step from it.
        LineCase{"DiagonalTopRight", gkDiagonalTopRight, 4, 1, 0, 255, {255, 191, 128, 64}},
        // cx = 2, L = Round(sqrt(26)) div 2 = 2.
        LineCase{"RadialFromTheMiddle", gkRadial, 5, 1, 0, 255, {255, 128, 0, 128, 255}},
        // An unknown kind measures across and is as long as the height: it runs past the end
        // colour and is clamped.
        LineCase{"UnknownKindAcrossOverTheHeight", 7, 4, 2, 0, 255, {0, 128, 255, 255}}),
    [](const testing::TestParamInfo<LineCase>& param) { return param.param.Name; });

TEST(DrawGradient, DiagonalLengthIsTheRoundedDiagonal) {
    // 100 x 20: L = Round(101.98...) = 102, so 0 -> 204 steps by exactly 2 and the far corner,
    // at sqrt(99^2 + 19^2) = 100.806..., gets 202 (L = 101 would give 204, 103 would give 200).
    Bitmap bitmap(100, 20);
    DrawGradient(bitmap, bitmap.Bounds(), 0, MakeRgb(204, 0, 0), gkDiagonalTopLeft, nullptr);
    EXPECT_EQ(Rgb(bitmap, 99, 19)[0], 202);
    EXPECT_EQ(Rgb(bitmap, 0, 0)[0], 0);
}

// Where each kind has exactly the start colour and which pixel comes closest to the end colour,
// on a 9 x 7 rectangle placed at (3, 2) in a larger bitmap.
struct PositionCase {
    std::uint8_t Kind;
    std::vector<host::Point> StartPixels;
    host::Point FarPixel;
    int FarRed;  // 0 -> 90
};

TEST(DrawGradient, EveryKindPutsStartAndEndWhereItsShapeSays) {
    const Rect rect{3, 2, 12, 9};  // w = 9, h = 7; L of the diagonals = Round(11.40) = 11
    const PositionCase cases[] = {
        {gkHorizontal, {{3, 2}, {3, 8}}, {11, 5}, 80},       // 90 * 8/9
        {gkVertical, {{3, 2}, {11, 2}}, {7, 8}, 77},         // 90 * 6/7
        {gkDiagonalTopLeft, {{3, 2}}, {11, 8}, 82},          // 90 * 10/11
        {gkDiagonalTopRight, {}, {3, 8}, 88},                // 90 * sqrt(117)/11
        {gkRadial, {{7, 5}}, {3, 2}, 90},                    // cx 4, cy 3; L = 5
        {gkHorizontalMirror, {{7, 2}, {7, 8}}, {3, 5}, 90},  // L = 4
        {gkVerticalMirror, {{3, 5}, {11, 5}}, {7, 2}, 90},   // L = 3
    };
    for (const PositionCase& c : cases) {
        Bitmap bitmap = Filled(16, 12, kBackground);
        DrawGradient(bitmap, rect, 0, MakeRgb(90, 0, 0), c.Kind, nullptr);
        for (const host::Point p : c.StartPixels) {
            EXPECT_EQ(Rgb(bitmap, p.X, p.Y)[0], 0) << int(c.Kind) << " at " << p.X << "," << p.Y;
        }
        EXPECT_EQ(Rgb(bitmap, c.FarPixel.X, c.FarPixel.Y)[0], c.FarRed) << int(c.Kind);
        EXPECT_EQ(bitmap.GetPixel(2, 2), kBackground) << int(c.Kind);
        EXPECT_EQ(bitmap.GetPixel(12, 9), kBackground) << int(c.Kind);
    }
    // The top-right diagonal's nearest pixel is its top-right one, one step (90/11) from 0.
    Bitmap bitmap = Filled(16, 12, kBackground);
    DrawGradient(bitmap, rect, 0, MakeRgb(90, 0, 0), gkDiagonalTopRight, nullptr);
    EXPECT_EQ(Rgb(bitmap, 11, 2)[0], 8);
}

TEST(DrawGradient, SystemColourAndTheSameRgbTakeTheRampAndGiveThatColour) {
    Bitmap bitmap(6, 4);
    DrawGradient(bitmap, bitmap.Bounds(), host::SystemColor(host::COLOR_BTNFACE),
                 MakeRgb(212, 208, 200), gkRadial, nullptr);
    EXPECT_TRUE(SamePicture(bitmap, Filled(6, 4, MakeRgb(212, 208, 200)), "gradient_system_rgb"));
}

TEST(DrawGradient, EqualColoursFillTheRectangleSolidly) {
    Bitmap bitmap = Filled(6, 5, kBackground);
    DrawGradient(bitmap, Rect{1, 1, 4, 3}, 0x123456, 0x123456, 200, nullptr);
    Bitmap expected = Filled(6, 5, kBackground);
    for (std::int32_t y = 1; y < 3; ++y) {
        for (std::int32_t x = 1; x < 4; ++x) expected.SetPixel(x, y, 0x123456);
    }
    EXPECT_TRUE(SamePicture(bitmap, expected, "gradient_equal_colours"));
}

struct CompareCase {
    Rect R;
    Color Start, End;
};

// The engine finds colour steps over squared distances and copies rows; pixel for pixel it must
// give what the definition gives, on rectangles inside, across and beyond the bitmap's edges.
class GradientOnEachPath : public render_test::OnEachSimdPath {};

TEST_P(GradientOnEachPath, EveryKindMatchesThePerPixelDefinition) {
    const CompareCase cases[] = {
        {{0, 0, 37, 23}, 0x000000, 0xFFFFFF},
        {{0, 0, 37, 23}, 0xFFFFFF, 0x000000},
        {{0, 0, 37, 23}, MakeRgb(250, 3, 128), MakeRgb(7, 252, 129)},
        {{2, 3, 30, 11}, host::SystemColor(host::COLOR_HIGHLIGHT), 0x00F0E0D0},
        {{-9, -4, 20, 14}, MakeRgb(255, 0, 10), MakeRgb(0, 255, 245)},
        {{10, 8, 80, 60}, MakeRgb(30, 200, 90), MakeRgb(200, 30, 91)},
        {{0, 0, 1, 23}, 0x000000, 0xFFFFFF},
        {{0, 0, 37, 1}, 0x0000FF, 0xFF0000},
        {{5, 5, 6, 6}, 0x000000, 0xFFFFFF},
    };
    for (std::uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 255}) {
        for (const CompareCase& c : cases) {
            Bitmap bitmap = Filled(37, 23, kBackground);
            const Bitmap expected = ReferenceGradient(bitmap, c.R, c.Start, c.End, kind, nullptr);
            DrawGradient(bitmap, c.R, c.Start, c.End, kind, nullptr);
            ASSERT_TRUE(
                SamePicture(bitmap, expected, "gradient_definition_" + std::to_string(kind)))
                << "rect " << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
        }
    }
}

// The radial kind copies each row below the centre from its mirror above it: even and odd sides
// (the centre rounded down), centres near or past the bitmap's top and bottom rows, one-row and
// two-row rectangles; whole bitmaps up to 4000 x 3000, where runs of one colour are long; a
// strip wide enough for squared distances beyond 2^24 (where float roots need a second
// correction); and rectangles reaching so far past the bitmap that squares pass 2^30, which
// take 64-bit roots.
TEST_P(GradientOnEachPath, LargeAndMirroredRectanglesMatchThePerPixelDefinition) {
    struct SizedCase {
        host::Size Bitmap;
        Rect R;
    };
    const SizedCase cases[] = {
        {{16, 12}, {0, 0, 16, 12}},       {{17, 13}, {0, 0, 17, 13}},
        {{16, 13}, {0, 0, 16, 13}},       {{17, 12}, {0, 0, 17, 12}},
        {{16, 12}, {0, 0, 16, 2}},        {{16, 12}, {0, 5, 16, 7}},
        {{16, 12}, {0, -9, 16, 12}},      {{16, 12}, {0, 0, 16, 21}},
        {{16, 12}, {3, 1, 4, 11}},        {{16, 12}, {-3, 4, 13, 5}},
        {{1000, 700}, {0, 0, 1000, 700}}, {{4000, 3000}, {0, 0, 4000, 3000}},
        {{8400, 3}, {0, 0, 8400, 3}},     {{16, 3}, {-70000, 0, 16, 3}},
        {{16, 3}, {0, 0, 70016, 3}},
    };
    for (std::uint8_t kind : {gkDiagonalTopLeft, gkDiagonalTopRight, gkRadial}) {
        for (const SizedCase& c : cases) {
            Bitmap bitmap = Filled(c.Bitmap.Width, c.Bitmap.Height, kBackground);
            const Bitmap expected = ReferenceGradient(bitmap, c.R, MakeRgb(30, 60, 200),
                                                      MakeRgb(240, 220, 20), kind, nullptr);
            DrawGradient(bitmap, c.R, MakeRgb(30, 60, 200), MakeRgb(240, 220, 20), kind, nullptr);
            ASSERT_TRUE(SamePicture(bitmap, expected, "gradient_large_" + std::to_string(kind)))
                << "rect " << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, GradientOnEachPath, render_test::EverySimdPath(),
                         render_test::SimdPathTestName);

TEST(DrawGradient, EmptyInvertedAndOutsideRectanglesDrawNothing) {
    const Bitmap untouched = Filled(8, 6, kBackground);
    for (const Rect r : {Rect{4, 1, 1, 3}, Rect{1, 3, 4, 1}, Rect{2, 2, 2, 5}, Rect{8, 0, 12, 6},
                         Rect{-5, -5, 0, 0}, Rect{INT_MAX - 1, 0, INT_MAX, 6}}) {
        for (std::uint8_t kind = 0; kind <= 7; ++kind) {
            Bitmap bitmap = untouched;
            DrawGradient(bitmap, r, 0x000000, 0xFFFFFF, kind, nullptr);
            EXPECT_EQ(bitmap, untouched) << int(kind);
        }
    }
    Bitmap empty(0, 5);
    DrawGradient(empty, Rect{0, 0, 0, 5}, 7, 7, gkHorizontal, nullptr);
    DrawGradient(empty, Rect{0, 0, 0, 5}, 7, 9, gkHorizontal, nullptr);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(DrawGradient, HugeRectanglesPaintTheBitmapWithoutOverflow) {
    const Rect huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    for (std::uint8_t kind = 0; kind <= 7; ++kind) {
        Bitmap bitmap = Filled(8, 6, kBackground);
        DrawGradient(bitmap, huge, 0x000000, 0xFFFFFF, kind, nullptr);
        // Every pixel was painted: the background's channels differ, a ramp pixel's do not.
        for (std::int32_t y = 0; y < 6; ++y) {
            for (std::int32_t x = 0; x < 8; ++x) {
                const auto c = Rgb(bitmap, x, y);
                EXPECT_TRUE(c[0] == c[1] && c[1] == c[2]) << int(kind) << " " << x << "," << y;
            }
        }
    }
    // Where the distance is a whole number of pixels the values are exact even out there.
    for (std::uint8_t kind : {0, 1, 5, 6}) {
        Bitmap bitmap = Filled(8, 6, kBackground);
        const Bitmap expected = ReferenceGradient(bitmap, huge, 0x000000, 0xFFFFFF, kind, nullptr);
        DrawGradient(bitmap, huge, 0x000000, 0xFFFFFF, kind, nullptr);
        EXPECT_TRUE(SamePicture(bitmap, expected, "gradient_huge_" + std::to_string(kind)));
    }
}

}  // namespace
