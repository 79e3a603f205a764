// FillRegion: exactly the region's pixels, moved by the origin and clipped.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/region.h"
#include "host/gfx/system_colors.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

TEST(FillRegion, PaintsEachSpanThroughTheOriginInsideTheClip) {
    const Rect clip{1, 1, 9, 7};
    Bitmap bitmap = FilledBitmap(10, 8, kGuard);
    Canvas(bitmap).FillRect(clip, kWhite);
    const Region region(std::vector<Region::Span>{
        {-1, 0, 3},  // bitmap row 1, x 2..4
        {0, -5, 1},  // row 2, clipped on the left
        {1, 2, 40},  // row 3, clipped on the right
        {3, 1, 2},   // row 5, one pixel
        {3, 4, 6},   // a second span on that row
        {6, 0, 9},   // row 8: below the clip
        {-2, 0, 9},  // row 0: above the clip
    });
    Canvas(bitmap, Point{2, 2}, clip).FillRegion(region, kInk);
    EXPECT_TRUE(MatchesMap(bitmap,
                           Rows({"gggggggggg",  //
                                 "g.###....g",  //
                                 "g##......g",  //
                                 "g...#####g",  //
                                 "g........g",  //
                                 "g..#..##.g",  //
                                 "g........g",  //
                                 "gggggggggg"}),
                           kInkLegend, "fill_region"));
}

TEST(FillRegion, FarSpansAndOriginsNeitherOverflowNorLeaveTheClip) {
    const Rect clip{1, 1, 9, 7};
    Bitmap bitmap = FilledBitmap(10, 8, kGuard);
    Canvas(bitmap).FillRect(clip, kWhite);
    const Region region(std::vector<Region::Span>{
        {INT_MIN, INT_MIN, INT_MAX},          // bitmap row -1 (origin INT_MAX): nothing
        {INT_MIN + 3, INT_MIN, INT_MIN + 4},  // row 2, x -1..2 -> 1..2
        {INT_MIN + 4, INT_MAX - 1, INT_MAX},  // row 3, far right: nothing
        {INT_MIN + 5, INT_MIN, INT_MAX},      // row 4, the whole clip width
    });
    Canvas(bitmap, Point{INT_MAX, INT_MAX}, clip).FillRegion(region, SystemColor(COLOR_BTNFACE));
    const Legend legend{{kWhite, '.'}, {kGuard, 'g'}, {GetSysColor(COLOR_BTNFACE), 'f'}};
    EXPECT_TRUE(MatchesMap(bitmap,
                           Rows({"gggggggggg",  //
                                 "g........g",  //
                                 "gff......g",  //
                                 "g........g",  //
                                 "gffffffffg",  //
                                 "g........g",  //
                                 "g........g",  //
                                 "gggggggggg"}),
                           legend, "fill_region_far"));
}

}  // namespace
}  // namespace host
