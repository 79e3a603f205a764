// Border lines, the raised dot and the splitter's grip.
#include "pack/render/ornaments.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/pack/render/render_support.h"

namespace {

using host::Bitmap;
using host::Canvas;
using host::Rect;
using render_test::Filled;
using render_test::SamePicture;

// Red is the low byte of a colour, so yellow paper and the dark blue line below differ in every
// channel.
constexpr host::Color kPaper = 0x00FFFF;  // yellow: a pixel nobody drew
constexpr host::Color kLine = 0x800000;

// The pixels of (0, 0, 72, 22) that an edge set covers.
bool OnEdge(std::int32_t x, std::int32_t y, std::uint8_t sides) {
    // Right and bottom are exclusive, so a 72 x 22 rectangle ends at column 71 and row 21. A
    // corner pixel counts as soon as either of its two edges is chosen.
    return ((sides & zova::kBorderTop) != 0 && y == 0) ||
           ((sides & zova::kBorderBottom) != 0 && y == 21) ||
           ((sides & zova::kBorderLeft) != 0 && x == 0) ||
           ((sides & zova::kBorderRight) != 0 && x == 71);
}

TEST(DrawBorderLines, DrawsTheChosenEdgesAlongTheOutermostPixels) {
    // The counter has 8 bits, so kBorderAll must stay below 255 or the loop would never end.
    for (std::uint8_t sides = 0; sides <= zova::kBorderAll; ++sides) {
        Bitmap bitmap = Filled(72, 22, kPaper);
        Canvas canvas(bitmap);
        DrawBorderLines(canvas, Rect{0, 0, 72, 22}, sides, kLine);
        // The pen keeps the line colour even for sides == 0, where no edge is drawn.
        EXPECT_EQ(canvas.GetPen().PenColor, kLine);
        Bitmap expected = Filled(72, 22, kPaper);
        for (std::int32_t y = 0; y < 22; ++y) {
            for (std::int32_t x = 0; x < 72; ++x) {
                if (OnEdge(x, y, sides)) expected.SetPixel(x, y, kLine);
            }
        }
        EXPECT_TRUE(SamePicture(bitmap, expected, "border_lines_" + std::to_string(sides)));
    }
}

TEST(DrawBorderLines, EdgesAtTheEndsOfTheCoordinateRangeDrawNothingHere) {
    // The first rectangle is empty, and taking 1 from its right or bottom in 32 bits would
    // overflow. The second surrounds the bitmap with all its edges far outside, so any pixel
    // changed here would be an error.
    for (const Rect r :
         {Rect{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}) {
        Bitmap bitmap = Filled(6, 4, kPaper);
        Canvas canvas(bitmap);
        DrawBorderLines(canvas, r, zova::kBorderAll, kLine);
        EXPECT_EQ(bitmap, Filled(6, 4, kPaper));
    }
}

TEST(Draw3DDot, PaintsTheRaisedPatternAndLeavesTheBrushWhite) {
    Bitmap bitmap = Filled(5, 5, kPaper);
    Canvas canvas(bitmap);
    Draw3DDot(canvas, 1, 1);
    const host::Color W = 0xFFFFFF, G = 0x808080, S = 0xC0C0C0, _ = kPaper;
    // Indexed [y][x]. The dot takes up 3 x 3 pixels from (1, 1), but leaves its top right (3, 1)
    // and bottom left (1, 3) as they were.
    const host::Color expected[5][5] = {
        {_, _, _, _, _}, {_, W, G, _, _}, {_, G, G, W, _}, {_, _, S, W, _}, {_, _, _, _, _},
    };
    for (std::int32_t y = 0; y < 5; ++y) {
        for (std::int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(bitmap.GetPixel(x, y), expected[y][x]) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.GetBrush().BrushColor, W);
}

// The dots a grip at (x, y) should consist of, drawn one by one.
Bitmap DotsAt(std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y,
              bool horizontal) {
    Bitmap bitmap = Filled(width, height, kPaper);
    Canvas canvas(bitmap);
    // Offsets run -40, -37, ..., 38, and the last dot's three pixels reach +40. The step equals
    // the dot's size, so neighbours touch without overlapping.
    for (std::int32_t k = 0; k < 27; ++k) {
        Draw3DDot(canvas, horizontal ? x - 40 + 3 * k : x, horizontal ? y : y - 40 + 3 * k);
    }
    return bitmap;
}

TEST(DrawGrip, DrawsTwentySevenDotsFromFortyBeforeToFortyAfterThePoint) {
    // A column at (1, 50): dots at y = 10, 13, ..., 88, covering rows 10..90 from x = 1.
    Bitmap column = Filled(6, 100, kPaper);
    Canvas columnCanvas(column);
    DrawGrip(columnCanvas, 1, 50, false);
    EXPECT_TRUE(SamePicture(column, DotsAt(6, 100, 1, 50, false), "grip_column"));
    EXPECT_EQ(column.GetPixel(1, 10), 0xFFFFFFu);  // the first dot's white corner
    EXPECT_EQ(column.GetPixel(2, 90), 0xC0C0C0u);  // the last dot's silver pixel
    for (std::int32_t x = 0; x < 6; ++x) {
        // Rows 9 and 91 lie just outside the grip.
        EXPECT_EQ(column.GetPixel(x, 9), kPaper);
        EXPECT_EQ(column.GetPixel(x, 91), kPaper);
    }
    // A row, clipped where it leaves the bitmap.
    Bitmap row = Filled(60, 8, kPaper);
    Canvas rowCanvas(row);
    // Dots start at x = -10, -7, ..., 68, so the one at -1 is cut by the left border and the one
    // at 59 by the right.
    DrawGrip(rowCanvas, 30, 2, true);
    EXPECT_TRUE(SamePicture(row, DotsAt(60, 8, 30, 2, true), "grip_row"));
}

TEST(DrawGrip, DrawsNothingAtOrLeftOfOrAboveZero) {
    // At (0, 50) and (3, 0) part of the grip would fall inside the bitmap, so clipping alone would
    // not leave it blank. With INT_MIN, going 40 back would overflow.
    for (const host::Point p :
         {host::Point{0, 50}, host::Point{3, 0}, host::Point{-4, 50}, host::Point{3, INT_MIN}}) {
        Bitmap bitmap = Filled(8, 100, kPaper);
        Canvas canvas(bitmap);
        DrawGrip(canvas, p.X, p.Y, false);
        EXPECT_EQ(bitmap, Filled(8, 100, kPaper)) << p.X << "," << p.Y;
    }
    Bitmap bitmap = Filled(8, 8, kPaper);
    Canvas canvas(bitmap);
    // Counting from INT_MAX - 40 in steps of 3, the fifteenth dot would already lie past INT_MAX.
    DrawGrip(canvas, INT_MAX, INT_MAX, true);  // far away, and no overflow
    DrawGrip(canvas, INT_MAX, INT_MAX, false);
    EXPECT_EQ(bitmap, Filled(8, 8, kPaper));
}

}  // namespace
