// StretchDraw: GDI's choice of source pixel when enlarging, negative extents, shrinking, and
// clipping of any extent.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/gfx/canvas.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

// Checks StretchDraw pixel by pixel against a separate model of its mapping and against
// written-out index lists. Sources are numbered pictures, so a copied pixel tells which column and
// row it came from, and Stretched fills its target with kGuard first, so an untouched pixel stays
// recognisable. SourceOf maps one coordinate on one axis; ReferenceStretch applies it to both axes
// over a clip, while Stretched runs the real canvas on the same case, and the two pictures must
// match. An Extent is a start and a signed length, whose sign gives the direction of counting.
struct Extent {
    std::int32_t At, Length;
};

// X and Y are the destination extents, Sx and Sy the source ones; the brace lists in the tests
// depend on this order.
struct StretchCase {
    Extent X, Y, Sx, Sy;
};

// Which source index destination pixel p of the extent dest takes, from the rule as written:
// (p, n>0) covers p..p+n-1 from p upward, (p, n<0) covers p+n+1..p from p downward; index d takes
// source index (d*|SW| + (|SW|-1) div 2) div |DW|, counted the same way in the source extent.
std::optional<std::int64_t> SourceOf(std::int64_t p, Extent dest, Extent src) {
    if (dest.Length == 0 || src.Length == 0) return std::nullopt;
    const std::int64_t d = dest.Length > 0 ? p - dest.At : dest.At - p;
    // The length is widened before it is negated, because INT_MIN has no positive counterpart in
    // int32.
    const std::int64_t dw = dest.Length > 0 ? dest.Length : -std::int64_t{dest.Length};
    const std::int64_t sw = src.Length > 0 ? src.Length : -std::int64_t{src.Length};
    // Besides rejecting pixels outside the extent, this keeps d below 2^31, so d * sw below stays
    // within 64 bits even for INT_MIN lengths.
    if (d < 0 || d >= dw) return std::nullopt;
    // Shrinking 9 to 3 gives (0 + 4) / 3 = 1, (9 + 4) / 3 = 4 and (18 + 4) / 3 = 7. Both operands
    // are non-negative, so the division rounds down.
    const std::int64_t s = (d * sw + (sw - 1) / 2) / dw;
    return src.Length > 0 ? src.At + s : src.At - s;
}

// The target is taken by value, so the caller's bitmap stays as it was and the result starts from
// its pixels. The clip has to lie within the target.
Bitmap ReferenceStretch(Bitmap target, Rect clip, const Bitmap& source, const StretchCase& c) {
    for (std::int32_t y = clip.Top; y < clip.Bottom; ++y) {
        for (std::int32_t x = clip.Left; x < clip.Right; ++x) {
            const std::optional<std::int64_t> sx = SourceOf(x, c.X, c.Sx);
            const std::optional<std::int64_t> sy = SourceOf(y, c.Y, c.Sy);
            // A pixel whose source index falls outside the source keeps its old colour instead of
            // taking the nearest edge pixel. The check also makes the narrowing casts below
            // lossless.
            if (!sx || !sy || *sx < 0 || *sy < 0 || *sx >= source.Width() ||
                *sy >= source.Height()) {
                continue;
            }
            target.SetPixel(
                x, y,
                source.GetPixel(static_cast<std::int32_t>(*sx), static_cast<std::int32_t>(*sy)));
        }
    }
    return target;
}

Bitmap Stretched(std::int32_t width, std::int32_t height, const Bitmap& source,
                 const StretchCase& c, Rect clip) {
    Bitmap bitmap = FilledBitmap(width, height, kGuard);
    Canvas(bitmap, Point{}, clip)
        .StretchDraw(c.X.At, c.Y.At, c.X.Length, c.Y.Length, source, c.Sx.At, c.Sy.At, c.Sx.Length,
                     c.Sy.Length);
    return bitmap;
}

// The source column each destination column of row 0 came from; -1 for an untouched one.
std::vector<int> SourceColumns(const Bitmap& bitmap) {
    std::vector<int> columns;
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
        const Color c = bitmap.GetPixel(x, 0);
        columns.push_back(c == kGuard ? -1 : RedOf(c));
    }
    return columns;
}

// The source is 16 columns wide, so a src extent reaching past column 15 reports -1 for those
// columns.
std::vector<int> StretchedColumns(std::int32_t width, Extent dest, Extent src) {
    const Bitmap source = NumberedBitmap(16, 1);
    return SourceColumns(
        Stretched(width, 1, source, {dest, {0, 1}, src, {0, 1}}, RectOfSize(width, 1)));
}

// With 13 to 52 the added 6 never pushes a pixel into the next block: d = 3 gives 45 / 52 = 0 and
// d = 4 gives 58 / 52 = 1.
TEST(StretchDraw, FourTimesMakesEverySourcePixelAnExactBlock) {
    const Bitmap source = NumberedBitmap(13, 13);
    const Bitmap bitmap =
        Stretched(52, 52, source, {{0, 52}, {0, 52}, {0, 13}, {0, 13}}, RectOfSize(52, 52));
    Bitmap expected(52, 52);
    for (std::int32_t y = 0; y < 52; ++y) {
        for (std::int32_t x = 0; x < 52; ++x) expected.SetPixel(x, y, NumberedColor(x / 4, y / 4));
    }
    EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "stretch_13_to_52"));
}

// 30 is no multiple of 13, so nine source columns appear twice and four (1, 4, 8 and 11) three
// times. The literal list pins that pattern without using the formula.
TEST(StretchDraw, ThirteenToThirtyColumnsFollowsGdi) {
    EXPECT_EQ(StretchedColumns(30, {0, 30}, {0, 13}),
              (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 3, 3,  4,  4,  4,  5,  5,  6,
                                6, 7, 7, 8, 8, 8, 9, 9, 10, 10, 11, 11, 11, 12, 12}));
}

TEST(StretchDraw, EveryEnlargementUpToThirteenColumnsFollowsTheRule) {
    for (std::int32_t sw = 1; sw <= 13; ++sw) {
        // Starting at sw + 1 leaves out equal sizes and shrinking.
        for (std::int32_t dw = sw + 1; dw <= 39; ++dw) {
            std::vector<int> expected;
            for (std::int32_t d = 0; d < dw; ++d) expected.push_back((d * sw + (sw - 1) / 2) / dw);
            EXPECT_EQ(StretchedColumns(dw, {0, dw}, {0, sw}), expected) << sw << " -> " << dw;
        }
    }
}

TEST(StretchDraw, TwoDimensionsMapRowsAndColumnsAlike) {
    const Bitmap source = NumberedBitmap(13, 5);
    // The axes use different ratios, so swapping them would show. Rows 0 and 1 come from source
    // row 0, since (5 + 2) / 12 = 0, and rows 2 to 4 from row 1, since (10 + 2) / 12 = 1.
    const StretchCase c{{0, 30}, {0, 12}, {0, 13}, {0, 5}};
    const Rect whole = RectOfSize(30, 12);
    EXPECT_TRUE(SamePicture(Stretched(30, 12, source, c, whole),
                            ReferenceStretch(FilledBitmap(30, 12, kGuard), whole, source, c),
                            kInkLegend, "stretch_13x5_to_30x12"));
}

TEST(StretchDraw, NegativeExtentsIncludeTheirCoordinateAndTwoFlipsCancel) {
    // (2, -3) from (2, -3): destination 0, 1, 2 from source 0, 1, 2; column 3 untouched.
    EXPECT_EQ(StretchedColumns(6, {2, -3}, {2, -3}), (std::vector<int>{0, 1, 2, -1, -1, -1}));
    // (5, -3) from (2, 3): a mirror, destination 3, 4, 5 = source 4, 3, 2.
    EXPECT_EQ(StretchedColumns(7, {5, -3}, {2, 3}), (std::vector<int>{-1, -1, -1, 4, 3, 2, -1}));
    // (10, -4) covers 7..10.
    EXPECT_EQ(StretchedColumns(12, {10, -4}, {0, 4}),
              (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, 3, 2, 1, 0, -1}));
    // Both heights negative too: (y 5, -3) covers rows 3..5, not flipped.
    const Bitmap source = NumberedBitmap(8, 16);
    const Bitmap bitmap =
        Stretched(4, 8, source, {{2, -3}, {5, -3}, {2, -3}, {5, -3}}, RectOfSize(4, 8));
    // Source and destination extents are identical here, so each covered pixel carries its own
    // coordinates; the rest of the 4 by 8 bitmap must keep the guard colour.
    Bitmap expected = FilledBitmap(4, 8, kGuard);
    for (std::int32_t y = 3; y <= 5; ++y) {
        for (std::int32_t x = 0; x <= 2; ++x) expected.SetPixel(x, y, NumberedColor(x, y));
    }
    EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "stretch_both_negative"));
}

// From 8 to 4 each centre falls on the border between two source pixels, and the left one wins: (0
// + 3) / 4 = 0, not 1.
TEST(StretchDraw, ShrinkingTakesThePixelUnderEachCentreTiesGoingLeft) {
    EXPECT_EQ(StretchedColumns(3, {0, 3}, {0, 9}), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(StretchedColumns(4, {0, 4}, {0, 8}), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(StretchedColumns(5, {0, 5}, {0, 16}), (std::vector<int>{1, 4, 7, 11, 14}));
    EXPECT_EQ(StretchedColumns(3, {2, -3}, {0, 9}), (std::vector<int>{7, 4, 1}));
}

// A guard ring around the clip; extents partly or wholly outside the clip, the source or the
// int32 range change exactly what the rule names and nothing else.
TEST(StretchDraw, AnyExtentChangesOnlyClippedPixelsWithReadableSources) {
    const Bitmap source = NumberedBitmap(7, 6);
    // In the 12 by 10 target this clip leaves a border one pixel wide that must keep kGuard.
    const Rect clip{1, 1, 11, 9};
    // In the third case, destination columns 2 and 3 map to source columns -3 and -2 and stay
    // untouched; column 4 gives -3 + (2 * 10 + 4) / 8 = 0, the first readable one. The extent
    // (INT_MAX, INT_MIN) covers 0 to INT_MAX, so the clip lies at its far end and reads the last
    // source column and row.
    const StretchCase cases[] = {
        {{-5, 20}, {-3, 15}, {0, 7}, {0, 6}},
        {{10, -20}, {8, -15}, {0, 7}, {0, 6}},
        {{2, 8}, {2, 6}, {-3, 10}, {4, 5}},  // source rectangle beyond the source
        {{2, 8}, {2, 6}, {6, -10}, {-2, 12}},
        {{2, 8}, {2, 6}, {7, 3}, {0, 6}},  // source wholly outside: nothing
        {{0, INT_MAX}, {0, INT_MAX}, {0, 7}, {0, 6}},
        {{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}, {0, 7}, {0, 6}},
        {{INT_MIN, INT_MAX}, {5, -INT_MAX}, {INT_MAX, INT_MIN}, {0, INT_MAX}},
        {{3, 5}, {3, 4}, {0, INT_MAX}, {INT_MIN, INT_MIN}},
        {{0, 0}, {0, 5}, {0, 7}, {0, 6}},  // zero extents copy nothing
        {{0, 5}, {0, 5}, {0, 0}, {0, 6}},
    };
    for (const StretchCase& c : cases) {
        const Bitmap expected = ReferenceStretch(FilledBitmap(12, 10, kGuard), clip, source, c);
        EXPECT_TRUE(
            SamePicture(Stretched(12, 10, source, c, clip), expected, kInkLegend, "stretch_case"))
            << c.X.At << "," << c.X.Length << " " << c.Y.At << "," << c.Y.Length << " from "
            << c.Sx.At << "," << c.Sx.Length << " " << c.Sy.At << "," << c.Sy.Length;
    }
}

TEST(StretchDraw, PlacesTheDestinationThroughTheOrigin) {
    const Bitmap source = NumberedBitmap(5, 4);
    Bitmap moved = FilledBitmap(12, 10, kGuard);
    // The origin is added to the start only: -1 + 3 = 2 and -1 + 2 = 1, with the lengths
    // unchanged. The height of -7 then covers rows -5 to 1, of which rows 0 and 1 are on the
    // bitmap.
    Canvas(moved, Point{3, 2}, moved.Bounds()).StretchDraw(-1, -1, 9, -7, source, 0, 0, 5, 4);
    EXPECT_TRUE(SamePicture(
        moved, Stretched(12, 10, source, {{2, 9}, {1, -7}, {0, 5}, {0, 4}}, RectOfSize(12, 10)),
        kInkLegend, "stretch_origin"));
}

TEST(StretchDraw, WithinOneBitmapReadsThePictureBeforeTheCopy) {
    Bitmap bitmap = NumberedBitmap(12, 10);
    const StretchCase c{{2, 10}, {1, 9}, {0, 5}, {0, 4}};
    // This must run before the draw, which overwrites part of its own source. Destination (6, 3)
    // reads source (2, 1), which is also the first destination pixel; copying in place from the
    // top would already have replaced it with source (0, 0).
    const Bitmap expected = ReferenceStretch(bitmap, bitmap.Bounds(), Bitmap(bitmap), c);
    Canvas(bitmap).StretchDraw(2, 1, 10, 9, bitmap, 0, 0, 5, 4);
    EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "stretch_self"));
}

}  // namespace
}  // namespace host
