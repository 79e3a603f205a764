// Canvas basics: clip and origin, FillRect, single pixels, and the empty bitmap.
#include "host/gfx/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "host/gfx/system_colors.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

// Right and bottom are exclusive: logical columns 1 to 3 move by the origin to bitmap columns 2 to
// 4, while rows 1 and 2 stay where they are.
TEST(CanvasFillRect, CoversLeftToRightMinusOneAndTopToBottomMinusOneThroughTheOrigin) {
    Bitmap bitmap = FilledBitmap(7, 5, kWhite);
    Canvas canvas(bitmap);
    canvas.SetOrigin(Point{1, 0});
    canvas.FillRect(Rect{1, 1, 4, 3}, kInk);
    EXPECT_TRUE(MatchesMap(bitmap,
                           Rows({".......",  //
                                 "..###..",  //
                                 "..###..",  //
                                 ".......",  //
                                 "......."}),
                           kInkLegend, "fill_rect_origin"));
}

// FillRect does not normalise: columns L..R-1, or R+1..L when R < L, and rows the same way.
TEST(CanvasFillRect, EachAxisIsFilledOnItsOwnAndASwappedOneCoversTheOtherSide) {
    struct Case {
        Rect R;
        Rect Filled;  // right and bottom exclusive
    };
    // In the first case right 3 is less than left 9, so columns 4 to 9 are filled, written as {4,
    // .., 10, ..}. Equal edges fill nothing, while {5, .., 4, ..} still covers column 5.
    const Case cases[] = {
        {{9, 2, 3, 6}, {4, 2, 10, 6}},
        {{3, 6, 9, 2}, {3, 3, 9, 7}},
        {{9, 6, 3, 2}, {4, 3, 10, 7}},
        {{3, 2, 9, 6}, {3, 2, 9, 6}},
        {{5, 2, 4, 6}, {5, 2, 6, 6}},
        {{4, 2, 5, 6}, {4, 2, 5, 6}},
        {{5, 2, 5, 6}, {}},
        {{6, 2, 5, 6}, {6, 2, 7, 6}},
        {{3, 5, 9, 4}, {3, 5, 9, 6}},
        {{3, 4, 9, 4}, {}},
        {{8, 7, 2, 1}, {3, 2, 9, 8}},
        {{2, 7, 8, 1}, {2, 2, 8, 8}},
        {{8, 1, 2, 7}, {3, 1, 9, 7}},
        {{7, 3, 6, 4}, {7, 3, 8, 4}},
        {{6, 4, 7, 3}, {6, 4, 7, 5}},
        {{10, 2, 2, 3}, {3, 2, 11, 3}},
    };
    for (const Case& c : cases) {
        Bitmap bitmap = FilledBitmap(14, 10, kWhite);
        Canvas(bitmap).FillRect(c.R, kInk);
        // The expected picture comes from FillRect as well, but with ordered edges, which the map
        // test above checks independently.
        Bitmap expected = FilledBitmap(14, 10, kWhite);
        Canvas(expected).FillRect(c.Filled, kInk);
        EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "fill_rect_swapped"))
            << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
    }
}

struct ExtremeFill {
    Point Origin;
    Rect R;
};

// A red guard ring around a white area that is the clip: whatever the rectangle and origin, the
// ring stays red and exactly the clipped pixels of the rectangle turn blue.
TEST(CanvasFillRect, AnyRectangleAndOriginFillsOnlyItsClippedPixels) {
    // Sums of origin and edge leave the int32 range or meet at its ends. In the second case
    // INT_MAX + INT_MIN = -1, so the rectangle lands on columns -1 to 3 and rows -1 to 2, of which
    // columns 1 to 3 and rows 1 to 2 are inside the clip.
    const ExtremeFill cases[] = {
        {{0, 0}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 4}},
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
        {{INT_MIN, 0}, {INT_MAX - 2, 1, INT_MAX, 3}},
        {{INT_MAX, 0}, {INT_MIN, 2, INT_MAX, 3}},
        {{5, 5}, {-10, -10, -3, -3}},
        {{0, 0}, {2, 2, 100000, 3}},
        {{0, 0}, {-100, 6, 3, 100}},
        {{3, -2}, {0, 0, 4, 4}},
        {{0, 0}, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}},  // swapped: INT_MIN+1 .. INT_MAX
        {{-3, 0}, {6, 5, -100, 2}},
    };
    // Columns L..R-1, or R+1..L when swapped; rows alike.
    const auto inAxis = [](std::int64_t v, std::int32_t from, std::int32_t to) {
        // Equal edges take the first branch, which then holds for no v, so such an axis is empty.
        return from <= to ? v >= from && v < to : v > to && v <= from;
    };
    const Rect inner{1, 1, 9, 7};
    for (const ExtremeFill& c : cases) {
        Bitmap bitmap = FilledBitmap(10, 8, kGuard);
        // Painted through a canvas without origin or narrower clip, so the white area is exactly
        // the clip used next.
        Canvas(bitmap).FillRect(inner, kWhite);
        Canvas canvas(bitmap, c.Origin, inner);
        canvas.FillRect(c.R, kInk);

        Bitmap expected = FilledBitmap(10, 8, kGuard);
        // Only pixels of the clip are visited, so the expected guard ring stays untouched whatever
        // the rectangle says.
        for (std::int32_t y = inner.Top; y < inner.Bottom; ++y) {
            for (std::int32_t x = inner.Left; x < inner.Right; ++x) {
                // Done in 64 bits, since subtracting an origin of INT_MIN from a small x does not
                // fit in 32.
                const std::int64_t lx = std::int64_t{x} - c.Origin.X;
                const std::int64_t ly = std::int64_t{y} - c.Origin.Y;
                const bool in = inAxis(lx, c.R.Left, c.R.Right) && inAxis(ly, c.R.Top, c.R.Bottom);
                expected.SetPixel(x, y, in ? kInk : kWhite);
            }
        }
        EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "fill_rect_extreme"))
            << "origin " << c.Origin.X << "," << c.Origin.Y << " rect " << c.R.Left << ","
            << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
    }
}

// Long fills are written from a filled start copied along: runs longer than that start, within
// a row and across whole rows (one run), must hold the colour in every pixel, and stop at their
// ends.
TEST(CanvasFillRect, LongRunsHoldTheColourToTheirEnds) {
    constexpr Color kColour = 0x00123456;
    struct LongFill {
        Size Bitmap;
        Rect Box;
    };
    const LongFill cases[] = {
        {{10003, 3}, {1, 1, 10002, 2}},  // one row, not the whole of it
        {{300, 45}, {0, 1, 300, 44}},    // whole rows: 12900 pixels in one run
        {{8193, 2}, {0, 0, 8193, 1}},    // one pixel past the start that is copied along
    };
    for (const LongFill& c : cases) {
        Bitmap bitmap = FilledBitmap(c.Bitmap.Width, c.Bitmap.Height, kGuard);
        Canvas(bitmap).FillRect(c.Box, kColour);
        std::int64_t wrong = 0;
        for (std::int32_t y = 0; y < c.Bitmap.Height; ++y) {
            for (std::int32_t x = 0; x < c.Bitmap.Width; ++x) {
                const bool in = c.Box.Contains(x, y);
                wrong += bitmap.GetPixel(x, y) != (in ? kColour : kGuard);
            }
        }
        EXPECT_EQ(wrong, 0) << c.Bitmap.Width << "x" << c.Bitmap.Height;
    }
}

// The two fills touch opposite corners, so the pixel at (2, 0) shows that neither spills over.
// System colours are compared with their RGB values, not with the SystemColor that was passed in.
TEST(CanvasFillRect, ResolvesSystemColoursAndTheBrushOverloadUsesTheBrushColour) {
    Bitmap bitmap = FilledBitmap(4, 2, kWhite);
    Canvas canvas(bitmap);
    canvas.FillRect(Rect{0, 0, 2, 1}, SystemColor(COLOR_BTNFACE));
    canvas.SetBrushColor(SystemColor(COLOR_BTNSHADOW));
    canvas.SetBrushStyle(BrushStyle::Clear);  // FillRect ignores the style
    canvas.FillRect(Rect{2, 1, 4, 2});
    EXPECT_EQ(bitmap.GetPixel(1, 0), MakeRgb(212, 208, 200));
    EXPECT_EQ(bitmap.GetPixel(3, 1), MakeRgb(128, 128, 128));
    EXPECT_EQ(bitmap.GetPixel(2, 0), kWhite);
}

// The origin is added first and the clip tested afterwards in bitmap coordinates, for reading as
// well as for writing. A read outside the clip gives kNoPixel even where the bitmap has a pixel.
TEST(CanvasPixels, GoThroughTheOriginAndStopAtTheClip) {
    Bitmap bitmap = FilledBitmap(6, 5, kWhite);
    Canvas canvas(bitmap, Point{2, 1}, Rect{1, 1, 5, 4});
    canvas.SetPixel(0, 0, kInk);                          // bitmap (2, 1)
    canvas.SetPixel(-2, -1, kInk);                        // bitmap (0, 0): outside the clip
    canvas.SetPixel(INT_MAX, INT_MIN, kInk);              // far outside, no overflow
    canvas.SetPixel(1, 2, SystemColor(COLOR_HIGHLIGHT));  // bitmap (3, 3)
    EXPECT_EQ(canvas.GetPixel(0, 0), kInk);
    EXPECT_EQ(canvas.GetPixel(1, 2), MakeRgb(10, 36, 106));
    EXPECT_EQ(canvas.GetPixel(-2, -1), Bitmap::kNoPixel);  // in the bitmap, not in the clip
    // INT_MAX plus the origin's 2 does not fit in int32; a wrapped sum must not be taken for a
    // pixel inside the clip.
    EXPECT_EQ(canvas.GetPixel(INT_MAX, INT_MAX), Bitmap::kNoPixel);
    EXPECT_EQ(canvas.GetPixel(INT_MIN, INT_MIN), Bitmap::kNoPixel);
    EXPECT_EQ(bitmap.GetPixel(0, 0), kWhite);
    // Painting the two expected pixels white again must give back the untouched picture, which
    // proves that no other pixel changed.
    bitmap.SetPixel(2, 1, kWhite);
    bitmap.SetPixel(3, 3, kWhite);
    EXPECT_EQ(bitmap, FilledBitmap(6, 5, kWhite));
}

// A requested clip is cut to the bitmap, both in the constructor and in SetClip: {-5, 2, 100, 100}
// on 8 x 6 becomes {0, 2, 8, 6}.
TEST(CanvasClip, IsAlwaysInsideTheBitmap) {
    Bitmap bitmap(8, 6);
    EXPECT_EQ(Canvas(bitmap).Clip(), (Rect{0, 0, 8, 6}));
    Canvas canvas(bitmap, Point{}, Rect{-5, 2, 100, 100});
    EXPECT_EQ(canvas.Clip(), (Rect{0, 2, 8, 6}));
    canvas.SetClip(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(canvas.Clip(), (Rect{0, 0, 8, 6}));
    // A clip with swapped edges is not turned round as FillRect would treat a rectangle; it
    // becomes empty and stops the fill below.
    canvas.SetClip(Rect{5, 5, 1, 1});
    EXPECT_TRUE(canvas.Clip().IsEmpty());
    canvas.FillRect(Rect{0, 0, 8, 6}, kWhite);
    EXPECT_EQ(bitmap, Bitmap(8, 6));
}

// The sources and rectangles of the first half are not empty, so it is the target without pixels
// that has to stop each call, including the one with extreme edges.
TEST(CanvasEmptyBitmap, EveryOperationDoesNothing) {
    Bitmap empty;
    const Bitmap source = FilledBitmap(4, 4, kInk);
    Canvas canvas(empty);
    EXPECT_TRUE(canvas.Clip().IsEmpty());
    canvas.FillRect(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kInk);
    canvas.SetPixel(0, 0, kInk);
    EXPECT_EQ(canvas.GetPixel(0, 0), Bitmap::kNoPixel);
    canvas.Draw(0, 0, source);
    canvas.CopyRect(0, 0, 4, 4, source, 0, 0);
    canvas.StretchDraw(0, 0, 10, 10, source, 0, 0, 4, 4);
    canvas.DrawTransparent(0, 0, source, 0);
    canvas.DrawFocusRect(Rect{0, 0, 5, 5});
    canvas.SetPenWidth(5);
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 7);
    EXPECT_TRUE(empty.IsEmpty());

    // And an empty source draws nothing on a real bitmap.
    Bitmap bitmap = FilledBitmap(4, 4, kWhite);
    // The reverse case: the target has pixels and the requested areas lie on it, so only the empty
    // source can keep the picture white.
    Canvas onBitmap(bitmap);
    onBitmap.Draw(0, 0, empty);
    onBitmap.CopyRect(0, 0, 4, 4, empty, 0, 0);
    onBitmap.StretchDraw(0, 0, 4, 4, empty, 0, 0, 1, 1);
    onBitmap.DrawTransparent(0, 0, empty, 0);
    EXPECT_EQ(bitmap, FilledBitmap(4, 4, kWhite));
}

}  // namespace
}  // namespace host
