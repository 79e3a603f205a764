// The shared ellipse shape E(w, h): the walk as written, the recorded shapes and corner profiles,
// tall narrow boxes, and rows asked for one window at a time, of shapes of any size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/gfx/ellipse_shape.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using host_test::Rows;

// Left outline run of each row, [first, last] inclusive, from the walk exactly as written (the
// right run is its mirror image by construction).
using RunsByRow = std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>>;

// Follows the left half of the outline from the middle rows outward, marking a lower and an upper
// row at each step, and returns one run per row touched. A row the walk never reaches gets no
// entry, which is how end rows of tall narrow boxes come to be absent. For 3 x 3 it marks (0, 1),
// then (1, 2) and (1, 0), so the left runs start at 1, 0 and 1 from the top.
RunsByRow WalkAsWritten(std::int64_t w, std::int64_t h) {
    RunsByRow runs;
    // Widens the row's run to take in x. Marking the same pixel twice changes nothing, which
    // matters because an odd height starts with down and up on the same row.
    const auto mark = [&](std::int64_t x, std::int64_t y) {
        auto [it, fresh] = runs.try_emplace(y, x, x);
        if (!fresh) it->second = {std::min(it->second.first, x), std::max(it->second.second, x)};
    };
    if (w <= 0 || h <= 0) return runs;
    // A box this thin has no curve to follow, so each row is one run across the full width. The
    // run then overlaps its own mirror image, and the row counts as having no interior.
    if (w <= 2 || h <= 2) {
        for (std::int64_t y = 0; y < h; ++y) runs[y] = {0, w - 1};
        return runs;
    }
    const std::int64_t a = w - 1, b = h - 1, odd = b % 2;
    // The walk starts at the left edge in the middle. With h = 8, b is 7 and odd is 1, giving
    // middle rows 4 and 3; with h = 13, b is 12 and odd is 0, giving row 6 for both.
    std::int64_t left = 0, right = a, down = (b + 1) / 2, up = down - odd;
    std::int64_t ex = 4 * b * b * (1 - a), ey = 4 * a * a * (1 + odd), err = ex + ey + odd * a * a;
    do {
        mark(left, down), mark(left, up);  // (right, down) and (right, up) mirror them
        // The doubled error is taken once, before either step, so that both tests judge the same
        // position. When both pass, the walk moves diagonally; using the updated err in the second
        // test would give a different outline.
        const std::int64_t e2 = 2 * err;
        if (e2 <= ey) ++down, --up, ey += 8 * a * a, err += ey;
        if (e2 >= ex) ++left, --right, ex += 8 * b * b, err += ex;
    } while (left <= right);
    return runs;
}

// '#' outline, 'o' interior, '.' outside.
std::string ShapeMap(const EllipseShape& shape) {
    // Starts with every cell outside, so a row that the shape leaves out stays all dots instead of
    // shifting the rows below it.
    std::vector<std::string> lines(shape.Height(), std::string(shape.Width(), '.'));
    for (const ShapeRow& row : shape.Rows(0, shape.Height())) {
        std::string& line = lines[row.Y];
        // The fill span covers outline and interior alike, so it has to be painted before the
        // interior overwrites its middle. In the other order no 'o' would survive.
        for (std::int64_t x = row.FillX0; x < row.FillX1; ++x) line[x] = '#';
        for (std::int64_t x = row.InteriorX0; x < row.InteriorX1; ++x) line[x] = 'o';
    }
    std::string map;
    for (const std::string& line : lines) map += (map.empty() ? "" : "\n") + line;
    return map;
}

// Compares the class with the walk in two ways: exhaustively for sides 0 to 64, where the empty,
// thin and odd or even cases lie, and then on 180 larger boxes drawn from a fixed seed so that a
// failure can be repeated.
TEST(EllipseShape, RowsAreTheWalkAsWritten) {
    std::vector<std::pair<std::int64_t, std::int64_t>> sizes;
    for (std::int64_t w = 0; w <= 64; ++w) {
        for (std::int64_t h = 0; h <= 64; ++h) sizes.emplace_back(w, h);
    }
    std::mt19937 random(7);
    // The thin range is paired with the wide one in both orders, giving strongly flattened boxes
    // that two wide draws would rarely produce.
    std::uniform_int_distribution<std::int64_t> any(3, 3000), thin(3, 12);
    for (int i = 0; i < 60; ++i) {
        sizes.emplace_back(any(random), any(random));
        sizes.emplace_back(thin(random), any(random));
        sizes.emplace_back(any(random), thin(random));
    }
    for (const auto& [w, h] : sizes) {
        const EllipseShape shape(w, h);
        const std::vector<ShapeRow> rows = shape.Rows(0, h);
        const RunsByRow walk = WalkAsWritten(w, h);
        // Has to stop the test on a mismatch, because the loop below advances the walk's iterator
        // once per row and would otherwise run past the end of the map.
        ASSERT_EQ(rows.size(), walk.size()) << w << "x" << h;
        auto marked = walk.begin();
        for (const ShapeRow& row : rows) {
            // The map iterates in ascending y, so this pairing also requires Rows to return its
            // rows from top to bottom.
            const auto& [y, run] = *marked++;
            ASSERT_EQ(row.Y, y) << w << "x" << h;
            // Left run first..last and its mirror image on the right.
            EXPECT_EQ(row.FillX0, run.first) << w << "x" << h << " row " << y;
            // FillX1 is exclusive. The mirrored run ends at pixel w - 1 - first, one less than w -
            // first: in row 0 of 8 x 8 the left run starts at 2 and the fill is [2, 6).
            EXPECT_EQ(row.FillX1, w - run.first) << w << "x" << h << " row " << y;
            // The mirrored run begins at w - 1 - last. If the left run touches or passes it, no
            // pixel lies between them. With w = 8, a run ending at 3 gives 4 >= 4 and no interior;
            // one ending at 1 gives the interior [2, 6).
            const bool meets = run.second + 1 >= w - 1 - run.second;
            EXPECT_EQ(row.HasInterior(), !meets) << w << "x" << h << " row " << y;
            if (!meets) {
                EXPECT_EQ(row.InteriorX0, run.second + 1) << w << "x" << h << " row " << y;
                EXPECT_EQ(row.InteriorX1, w - 1 - run.second) << w << "x" << h << " row " << y;
            }
        }
        // A box with a zero side has no rows, hence no first row to compare TopRow with.
        if (!rows.empty()) {
            EXPECT_EQ(shape.TopRow(), rows.front().Y) << w << "x" << h;
        }
    }
}

// Whole pictures pin the result independently of the walk above, for an even side, an odd side and
// two boxes too thin to have an interior.
TEST(EllipseShape, RecordedShapes) {
    EXPECT_EQ(ShapeMap(EllipseShape(8, 8)), Rows({
                                                "..####..",
                                                ".#oooo#.",
                                                "#oooooo#",
                                                "#oooooo#",
                                                "#oooooo#",
                                                "#oooooo#",
                                                ".#oooo#.",
                                                "..####..",
                                            }));
    EXPECT_EQ(ShapeMap(EllipseShape(13, 13)), Rows({
                                                  "....#####....",
                                                  "...#ooooo#...",
                                                  "..#ooooooo#..",
                                                  ".#ooooooooo#.",
                                                  "#ooooooooooo#",
                                                  "#ooooooooooo#",
                                                  "#ooooooooooo#",
                                                  "#ooooooooooo#",
                                                  "#ooooooooooo#",
                                                  ".#ooooooooo#.",
                                                  "..#ooooooo#..",
                                                  "...#ooooo#...",
                                                  "....#####....",
                                              }));
    EXPECT_EQ(ShapeMap(EllipseShape(2, 3)), Rows({"##", "##", "##"}));
    EXPECT_EQ(ShapeMap(EllipseShape(1, 1)), "#");
}

// Pixels cut off at the left end of each row from the top, down to the first uncut row.
std::vector<std::int64_t> CornerProfile(std::int64_t w, std::int64_t h) {
    std::vector<std::int64_t> cuts;
    for (const ShapeRow& row : EllipseShape(w, h).Rows(0, h)) {
        // Stopping here keeps the list to the upper half; the lower half would repeat the same
        // cuts in reverse.
        if (row.FillX0 == 0) break;
        cuts.push_back(row.FillX0);
    }
    return cuts;
}

TEST(EllipseShape, CornerProfiles) {
    using Cuts = std::vector<std::int64_t>;
    const std::pair<std::int64_t, Cuts> squares[] = {
        {2, {}},
        {3, {1}},
        {4, {1}},
        {5, {1}},
        {6, {2, 1}},
        {7, {2, 1}},
        {8, {2, 1}},
        {9, {3, 1, 1}},
        {10, {3, 2, 1}},
        {11, {3, 2, 1}},
        {12, {4, 2, 1, 1}},
        {13, {4, 3, 2, 1}},
        {14, {5, 3, 2, 1, 1}},
        {15, {5, 3, 2, 1, 1}},
        {16, {5, 4, 2, 2, 1}},
        {17, {6, 4, 3, 2, 1, 1}},
        {18, {6, 4, 3, 2, 1, 1}},
        {19, {7, 5, 3, 2, 2, 1, 1}},
        {20, {7, 5, 4, 3, 2, 1, 1}},
        {24, {9, 6, 5, 4, 3, 2, 1, 1, 1}},
        {30, {11, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1}},
    };
    for (const auto& [e, cuts] : squares) EXPECT_EQ(CornerProfile(e, e), cuts) << "E(" << e << ")";
    // These two boxes are each other turned on their side, and so are their corners: cuts of 6, 3,
    // 2 and 1 along the rows leave columns of height 4, 3, 2, 1, 1 and 1.
    EXPECT_EQ(CornerProfile(20, 10), (Cuts{6, 3, 2, 1}));
    EXPECT_EQ(CornerProfile(10, 20), (Cuts{4, 3, 2, 1, 1, 1}));
}

TEST(EllipseShape, TallNarrowBoxesLeaveTheirEndRowsEmpty) {
    // The walk for 4 x 11 starts on row 5 and stops once left passes right, having marked rows 1
    // to 9. Rows 0 and 10 are therefore missing, and 9 rows remain.
    EXPECT_EQ(EllipseShape(4, 11).TopRow(), 1);
    EXPECT_EQ(EllipseShape(4, 11).Rows(0, 11).size(), 9u);
    // For 3 x 15 two rows are missing at each end, leaving rows 2 to 12.
    EXPECT_EQ(EllipseShape(3, 15).TopRow(), 2);
    EXPECT_EQ(EllipseShape(3, 15).Rows(0, 15).back().Y, 12);
    // A window lying wholly on a missing row yields no entries, not a row with an empty span.
    EXPECT_TRUE(EllipseShape(4, 11).Rows(0, 1).empty());
}

// Asks for random windows and compares them with the same rows cut from the full list. This shows
// that a row does not depend on where the window starts; whether the rows themselves are right is
// settled by the walk test.
TEST(EllipseShape, AWindowOfRowsMatchesTheWholeShape) {
    const std::pair<std::int64_t, std::int64_t> sizes[] = {{13, 13},  {46, 46},  {5000, 3000},
                                                           {7, 9000}, {9000, 7}, {2001, 2001}};
    std::mt19937 random(11);
    for (const auto& [w, h] : sizes) {
        const EllipseShape shape(w, h);
        // Both this request and the windows below may reach past the box, so rows above 0 and from
        // h on must simply yield nothing.
        const std::vector<ShapeRow> all = shape.Rows(-5, h + 5);
        std::uniform_int_distribution<std::int64_t> row(-3, h + 3);
        for (int i = 0; i < 20; ++i) {
            std::int64_t first = row(random), last = row(random);
            // The two draws come in any order. Equal draws are kept and make an empty window.
            if (first > last) std::swap(first, last);
            std::vector<ShapeRow> expected;
            std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                         [&](const ShapeRow& r) { return r.Y >= first && r.Y < last; });
            const std::vector<ShapeRow> window = shape.Rows(first, last);
            // Sizes must agree before the loop indexes both lists with the same k.
            ASSERT_EQ(window.size(), expected.size())
                << w << "x" << h << " " << first << ".." << last;
            for (std::size_t k = 0; k < window.size(); ++k) {
                EXPECT_EQ(window[k].Y, expected[k].Y);
                EXPECT_EQ(window[k].FillX0, expected[k].FillX0) << "row " << expected[k].Y;
                EXPECT_EQ(window[k].InteriorX0, expected[k].InteriorX0) << "row " << expected[k].Y;
            }
        }
    }
}

TEST(EllipseShape, HugeShapesAnswerAFewRowsSymmetrically) {
    // 4294967295 is INT_MAX - INT_MIN, the largest distance between two int32 coordinates. A full
    // list would hold about four billion rows, so the test asks for single rows only.
    const std::int64_t side = std::int64_t{0xFFFFFFFF};
    const EllipseShape shape(side, side - 6);
    const std::int64_t h = shape.Height();
    for (const std::int64_t y :
         {std::int64_t{0}, std::int64_t{1}, h / 2 - 1, h / 2, h / 7, h - 1 - h / 7, h - 1}) {
        const std::vector<ShapeRow> rows = shape.Rows(y, y + 1);
        // Row y mirrors row h - 1 - y, and the window is half-open, hence the end at h - y.
        const std::vector<ShapeRow> mirror = shape.Rows(h - 1 - y, h - y);
        ASSERT_EQ(rows.size(), 1u) << "row " << y;
        ASSERT_EQ(mirror.size(), 1u) << "row " << y;
        EXPECT_EQ(rows[0].FillX0, mirror[0].FillX0) << "row " << y;
        // Left and right symmetry in one sum: if FillX0 pixels are cut on the left, FillX1 must be
        // side - FillX0.
        EXPECT_EQ(rows[0].FillX0 + rows[0].FillX1, side) << "row " << y;
    }
    // The height is odd, so h / 2 is the single middle row, where the shape reaches the full
    // width.
    EXPECT_EQ(shape.Rows(h / 2, h / 2 + 1)[0].FillX0, 0);
    EXPECT_EQ(shape.TopRow(), 0);
    const std::vector<ShapeRow> top = shape.Rows(0, 1);
    EXPECT_FALSE(top[0].HasInterior());
    // Half a pixel below the top of a circle with radius near 2^31, the half chord is about
    // sqrt(2^31), or 46341 pixels. The cut therefore ends about that far short of side / 2, within
    // the allowed 100000.
    EXPECT_GT(top[0].FillX0, side / 2 - 100000);  // the top run of a circle this big is short
}

}  // namespace
}  // namespace host
