// Draw, CopyRect and DrawTransparent: what lands where, and that nothing lands outside the clip.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

#include "host/gfx/canvas.h"
#include "host/gfx/system_colors.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

// A copy of source (sx, sy, w, h) to logical (x, y) of a canvas with origin and clip, worked
// out pixel by pixel: bitmap pixel (bx, by) inside the clip takes source pixel
// (bx - origin - x + sx, ...) when that lies in the source rectangle and in the source.
struct CopyCase {
    Point Origin;
    std::int32_t X, Y, W, H, Sx, Sy;
};

// With a key, source pixels of that colour are left out.
Bitmap ReferenceCopy(Bitmap target, Rect clip, const Bitmap& source, const CopyCase& c,
                     std::optional<Color> key = std::nullopt) {
    for (std::int32_t by = clip.Top; by < clip.Bottom; ++by) {
        for (std::int32_t bx = clip.Left; bx < clip.Right; ++bx) {
            const std::int64_t i = std::int64_t{bx} - c.Origin.X - c.X;  // index in the copy
            const std::int64_t j = std::int64_t{by} - c.Origin.Y - c.Y;
            if (i < 0 || j < 0 || i >= c.W || j >= c.H) continue;
            const std::int64_t sx = c.Sx + i, sy = c.Sy + j;
            if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) continue;
            const Color pixel =
                source.GetPixel(static_cast<std::int32_t>(sx), static_cast<std::int32_t>(sy));
            if (pixel != key) target.SetPixel(bx, by, pixel);
        }
    }
    return target;
}

TEST(CanvasDraw, CopiesTheWholeBitmapThroughTheOrigin) {
    Bitmap bitmap = FilledBitmap(7, 5, kWhite);
    Canvas canvas(bitmap);
    canvas.SetOrigin(Point{1, 1});
    canvas.Draw(2, 1, FilledBitmap(3, 2, kInk));
    EXPECT_TRUE(MatchesMap(bitmap,
                           Rows({".......",  //
                                 ".......",  //
                                 "...###.",  //
                                 "...###.",  //
                                 "......."}),
                           kInkLegend, "draw_origin"));
}

// Guard ring around the clip; copies partly outside the clip, the source, or the int32 range
// change exactly the pixels the reference names.
TEST(CanvasCopyRect, CopiesOnlyWhatIsInsideTheClipAndTheSource) {
    const Bitmap source = NumberedBitmap(6, 5);
    const Rect clip{1, 1, 11, 9};
    const CopyCase cases[] = {
        {{0, 0}, 2, 2, 6, 5, 0, 0},
        {{0, 0}, -3, -2, 6, 5, 0, 0},    // off the top-left
        {{0, 0}, 8, 6, 6, 5, 0, 0},      // off the bottom-right
        {{0, 0}, 2, 2, 20, 20, -2, -1},  // source rectangle larger than the source
        {{0, 0}, 1, 1, 3, 2, 4, 3},      // a piece of the source
        {{0, 0}, 1, 1, 4, 4, 6, 0},      // starts right of the source: nothing
        {{0, 0}, 2, 2, -3, 4, 0, 0},     // negative extents copy nothing
        {{0, 0}, 2, 2, 3, -4, 0, 0},     //
        {{INT_MAX, INT_MAX}, INT_MIN + 2, INT_MIN + 3, 6, 5, 0, 0},
        {{0, 0}, INT_MAX - 1, 2, INT_MAX, 5, 0, 0},
        {{0, 0}, 0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {{0, 0}, 0, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {{-5, 0}, 7, 2, INT_MAX, INT_MAX, 1, 1},
    };
    for (const CopyCase& c : cases) {
        Bitmap bitmap = FilledBitmap(12, 10, kGuard);
        Canvas(bitmap).FillRect(clip, kWhite);
        const Bitmap expected = ReferenceCopy(bitmap, clip, source, c);
        Canvas(bitmap, c.Origin, clip).CopyRect(c.X, c.Y, c.W, c.H, source, c.Sx, c.Sy);
        EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "copy_rect_case"))
            << "at " << c.X << "," << c.Y << " size " << c.W << "x" << c.H << " from " << c.Sx
            << "," << c.Sy;
    }
}

TEST(CanvasCopyRect, OverlappingCopyWithinOneBitmapReadsThePictureBeforeTheCopy) {
    struct Shift {
        std::int32_t Dx, Dy;
    };
    for (const Shift s : {Shift{2, 1}, Shift{-2, -1}, Shift{1, -2}, Shift{-1, 2}, Shift{3, 0}}) {
        Bitmap bitmap = NumberedBitmap(10, 8);
        const Bitmap before = bitmap;
        const CopyCase c{{0, 0}, 2 + s.Dx, 2 + s.Dy, 5, 4, 2, 2};
        const Bitmap expected = ReferenceCopy(bitmap, bitmap.Bounds(), before, c);
        Canvas(bitmap).CopyRect(c.X, c.Y, c.W, c.H, bitmap, c.Sx, c.Sy);
        EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "copy_rect_overlap"))
            << "shift " << s.Dx << "," << s.Dy;
    }
}

// Whole rows of bitmaps of one width are copied as one run of bytes: every row must still land
// in its own place, cut by the target's and the source's height, also onto itself.
TEST(CanvasCopyRect, WholeRowsLandRowForRow) {
    const Bitmap source = NumberedBitmap(7, 6);
    const CopyCase cases[] = {
        {{0, 0}, 0, 0, 7, 6, 0, 0},   {{0, 0}, 0, 3, 7, 6, 0, 0},  // runs off the bottom
        {{0, 0}, 0, -2, 7, 6, 0, 0},  {{0, 0}, 0, 1, 7, 3, 0, 2},  // a band of the source
        {{0, 2}, 0, 1, 7, 20, 0, -1},
    };
    for (const CopyCase& c : cases) {
        Bitmap bitmap = FilledBitmap(7, 8, kGuard);
        const Bitmap expected = ReferenceCopy(bitmap, bitmap.Bounds(), source, c);
        Canvas(bitmap, c.Origin, bitmap.Bounds()).CopyRect(c.X, c.Y, c.W, c.H, source, c.Sx, c.Sy);
        EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "copy_whole_rows"))
            << "at " << c.Y << " from " << c.Sy << " rows " << c.H;
    }
    for (const std::int32_t dy : {-2, -1, 1, 3}) {
        Bitmap self = NumberedBitmap(7, 8);
        const Bitmap expected =
            ReferenceCopy(self, self.Bounds(), Bitmap(self), {{0, 0}, 0, dy, 7, 8, 0, 0});
        Canvas(self).CopyRect(0, dy, 7, 8, self, 0, 0);
        EXPECT_TRUE(SamePicture(self, expected, kInkLegend, "copy_whole_rows_self")) << dy;
    }
}

// CopyPixelsWithSolid fills the flat part instead of reading it, so for a source that is flat
// there it must give what CopyPixels gives, whether the copy is whole rows (one fill across the
// rows) or part of them (row by row), cut by the clip or the source, or on a canvas at a factor.
TEST(CanvasCopyPixelsWithSolid, GivesWhatCopyPixelsGivesForASourceFlatThere) {
    constexpr Color kFlat = 0x00C0FFEE;
    struct SolidCase {
        const char* Name;
        Size Target;
        Point At;
        Rect Clip;
        Rect Solid;
    };
    const SolidCase cases[] = {
        {"whole rows", {9, 8}, {0, 1}, {0, 0, 9, 8}, {2, 2, 7, 5}},
        {"whole rows, solid across", {9, 8}, {0, 0}, {0, 0, 9, 8}, {0, 1, 9, 4}},
        {"whole rows, one flat row", {9, 8}, {0, 2}, {0, 0, 9, 8}, {3, 2, 4, 3}},
        {"whole rows, cut at the bottom", {9, 5}, {0, 1}, {0, 0, 9, 5}, {1, 1, 8, 6}},
        {"part of rows", {12, 9}, {2, 1}, {0, 0, 12, 9}, {2, 2, 7, 5}},
        {"clip cuts the solid", {12, 9}, {1, 1}, {4, 3, 9, 6}, {2, 1, 8, 6}},
        {"solid beyond the source", {12, 9}, {1, 1}, {0, 0, 12, 9}, {-3, 4, 20, 30}},
        {"no solid", {12, 9}, {1, 1}, {0, 0, 12, 9}, {}},
        {"off the left", {12, 9}, {-4, 0}, {0, 0, 12, 9}, {2, 2, 7, 5}},
        {"solid swapped", {12, 9}, {1, 1}, {0, 0, 12, 9}, {7, 5, 2, 2}},
        {"solid of any size", {9, 8}, {0, 1}, {0, 0, 9, 8}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
    };
    Bitmap source = NumberedBitmap(9, 6);
    for (const SolidCase& c : cases) {
        Bitmap flat = source;
        Canvas(flat).FillRect(c.Solid, kFlat);
        Bitmap expected = FilledBitmap(c.Target.Width, c.Target.Height, kGuard);
        Bitmap actual = expected;
        Canvas(expected, Point{}, c.Clip).CopyPixels(c.At.X, c.At.Y, flat);
        Canvas(actual, Point{}, c.Clip).CopyPixelsWithSolid(c.At.X, c.At.Y, flat, c.Solid, kFlat);
        EXPECT_TRUE(SamePicture(actual, expected, kInkLegend, "copy_pixels_with_solid")) << c.Name;
    }
    // At a factor, with the picture's own density the factor or not: its pixels one for one.
    for (const double density : {2.0, 1.0}) {
        Bitmap flat = source;
        const Rect solid{2, 2, 7, 5};
        Canvas(flat).FillRect(solid, kFlat);
        flat.SetDensity(density);
        Bitmap expected = FilledBitmap(24, 16, kGuard);
        expected.SetDensity(2.0);
        Bitmap actual = expected;
        Canvas(expected).CopyPixels(1, 1, flat);
        Canvas(actual).CopyPixelsWithSolid(1, 1, flat, solid, kFlat);
        EXPECT_TRUE(SamePicture(actual, expected, kInkLegend, "copy_pixels_with_solid_scaled"))
            << density;
    }
}

TEST(CanvasDrawTransparent, LeavesOutThePixelsOfTheResolvedKeyColour) {
    const Color face = GetSysColor(COLOR_BTNFACE);
    Bitmap source = FilledBitmap(4, 3, face);
    source.SetPixel(1, 1, kInk);
    source.SetPixel(2, 1, face ^ 0x000001);  // one bit away from the key: copied
    source.SetPixel(3, 0, kWhite);
    Bitmap bitmap = FilledBitmap(6, 4, kGuard);
    Canvas canvas(bitmap);
    canvas.DrawTransparent(1, 1, source, SystemColor(COLOR_BTNFACE));
    const host_test::Legend legend{{kGuard, 'g'}, {kInk, '#'}, {kWhite, '.'}, {face ^ 1, 'n'}};
    EXPECT_TRUE(MatchesMap(bitmap,
                           Rows({"gggggg",  //
                                 "gggg.g",  //
                                 "gg#ngg",  //
                                 "gggggg"}),
                           legend, "transparent_key"));
}

TEST(CanvasDrawTransparent, ClipsLikeDrawAndWorksOnItsOwnBitmap) {
    const Bitmap source = NumberedBitmap(6, 5);
    const Color key = NumberedColor(2, 2);
    const Rect clip{1, 1, 7, 6};
    for (const Point at : {Point{-2, -1}, Point{3, 2}, Point{INT_MAX, 0}, Point{INT_MIN, 1}}) {
        Bitmap bitmap = FilledBitmap(8, 7, kGuard);
        const CopyCase whole{{0, 0}, at.X, at.Y, 6, 5, 0, 0};
        const Bitmap expected = ReferenceCopy(bitmap, clip, source, whole, key);
        Canvas(bitmap, Point{}, clip).DrawTransparent(at.X, at.Y, source, key);
        EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "transparent_clip"))
            << at.X << "," << at.Y;
    }

    // Overlapping itself, the copy still reads the picture from before the call.
    Bitmap self = NumberedBitmap(8, 6);
    const Bitmap expected =
        ReferenceCopy(self, self.Bounds(), Bitmap(self), {{0, 0}, 2, 1, 8, 6, 0, 0}, key);
    Canvas(self).DrawTransparent(2, 1, self, key);
    EXPECT_TRUE(SamePicture(self, expected, kInkLegend, "transparent_self"));
}

}  // namespace
}  // namespace host
