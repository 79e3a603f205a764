// Pen widths below 1: a negative width draws as its magnitude and 0 as 1, for every shape and
// line, solid or inside-frame, GDI's recorded pen pixels included.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "host/gfx/canvas.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

// Differs from both kInk and kWhite, so the filled inside of a shape is never counted as pen
// pixels.
constexpr Color kBrush = 0xFF0000;
const Legend kPenLegend{{kWhite, '.'}, {kInk, '#'}, {kBrush, 'o'}};

using Draw = std::function<void(Canvas&)>;

// The coordinates are captured by copy, so the returned Draw outlives this call and can be
// replayed on several canvases.
Draw LineOf(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    return [=](Canvas& c) {
        c.MoveTo(x0, y0);
        c.LineTo(x1, y1);
    };
}

// Each call starts from a fresh white bitmap, so two calls that differ only in pen width can be
// compared whole. The 32 by 22 size must hold every expected box uncut; the vertical line of width
// 7 uses all 22 rows.
Bitmap Drawn(const Draw& draw, std::int32_t penWidth, PenStyle style) {
    Bitmap bitmap = FilledBitmap(32, 22, kWhite);
    Canvas canvas(bitmap);
    canvas.GetPen() = Pen{kInk, penWidth, style};
    canvas.GetBrush() = Brush{kBrush, BrushStyle::Solid};
    draw(canvas);
    return bitmap;
}

struct PenPixels {
    int Count = 0;
    Rect Box;  // the pen pixels' bounding box, right and bottom exclusive
};

PenPixels PenPixelsOf(const Bitmap& bitmap) {
    PenPixels found;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.GetPixel(x, y) != kInk) continue;
            ++found.Count;
            // The box grows from a default Rect, which UnionRect has to treat as empty, or the
            // origin could be drawn into the result. Ink at (2, 2) and (20, 14) gives {2, 2, 21,
            // 15}.
            found.Box = UnionRect(found.Box, Rect{x, y, x + 1, y + 1});
        }
    }
    return found;
}

// Two checks per case: the picture must equal the one drawn with the positive width, and its pen
// pixels must fit the recorded numbers. The second catches an error that both widths share.
TEST(PenWidth, NegativeWidthsDrawAsTheirMagnitudeAndZeroAsOne) {
    struct Case {
        std::string_view Name;
        std::int32_t Width;
        PenStyle Style;
        Draw Shape;
        // GDI's count of pen pixels. Curved and sloped wide strokes are drawn in their symmetric
        // stamped form, which is sparser on the diagonals than GDI's, so only their box is GDI's.
        std::optional<int> Count;
        Rect Box;
    };
    // These factories take the Rect by value and copy it into the closure, so the table entries
    // hold no reference to a temporary.
    const auto rectangle = [](Rect r) { return [r](Canvas& c) { c.Rectangle(r); }; };
    const auto ellipse = [](Rect r) { return [r](Canvas& c) { c.Ellipse(r); }; };
    const auto roundRect = [](Rect r, std::int32_t cw, std::int32_t ch) {
        return [=](Canvas& c) { c.RoundRect(r, cw, ch); };
    };
    constexpr PenStyle kSolid = PenStyle::Solid, kInside = PenStyle::InsideFrame;
    // The counts can be worked out by hand. Width 3 on {3, 3, 20, 14} spans 19 by 13 outside and
    // 13 by 7 inside, 247 - 91 = 156, less one pixel at each rounded corner: 152. Inside-frame
    // keeps the outer edge at 17 by 11, so 187 - 55 - 4 = 128.
    const Case cases[] = {
        {"rectangle", -1, kSolid, rectangle({3, 3, 20, 14}), 52, {3, 3, 20, 14}},
        {"rectangle", -3, kSolid, rectangle({3, 3, 20, 14}), 152, {2, 2, 21, 15}},
        {"rectangle", -4, kSolid, rectangle({3, 3, 20, 14}), 204, {1, 1, 21, 15}},
        {"small rectangle", -5, kSolid, rectangle({4, 5, 9, 6}), 41, {2, 3, 11, 8}},
        {"round rect",
         -2,
         kSolid,
         roundRect({3, 3, 22, 15}, 6, 6),
         {} /* GDI: 116 */,
         {2, 2, 22, 15}},
        {"round rect",
         -5,
         kSolid,
         roundRect({2, 2, 25, 17}, 12, 9),
         {} /* GDI: 334 */,
         {0, 0, 27, 19}},
        {"ellipse", -3, kSolid, ellipse({3, 3, 20, 14}), {} /* GDI: 147 */, {2, 2, 21, 15}},
        {"ellipse", -6, kSolid, ellipse({2, 4, 27, 18}), {} /* GDI: 375 */, {0, 1, 29, 20}},
        {"horizontal line", -4, kSolid, LineOf(3, 8, 20, 8), 80, {1, 6, 22, 10}},
        {"sloped line", -3, kSolid, LineOf(4, 4, 22, 15), {} /* GDI: 81 */, {3, 3, 24, 17}},
        {"vertical line", -7, kSolid, LineOf(6, 3, 6, 18), 142, {3, 0, 10, 22}},
        {"sloped line", -2, kSolid, LineOf(3, 16, 25, 5), {} /* GDI: 60 */, {2, 4, 26, 17}},
        {"point", -5, kSolid, LineOf(10, 10, 10, 10), 21, {8, 8, 13, 13}},
        {"inside-frame rectangle", -3, kInside, rectangle({3, 3, 20, 14}), 128, {3, 3, 20, 14}},
        {"inside-frame ellipse",
         -4,
         kInside,
         ellipse({3, 3, 20, 14}),
         {} /* GDI: 136 */,
         {3, 3, 20, 14}},
        {"rectangle", 0, kSolid, rectangle({3, 3, 20, 14}), 52, {3, 3, 20, 14}},
    };
    for (const Case& c : cases) {
        const Bitmap drawn = Drawn(c.Shape, c.Width, c.Style);
        // Works because the table holds no positive width: -3 becomes 3, and 0 becomes 1.
        const std::int32_t magnitude = c.Width == 0 ? 1 : -c.Width;
        EXPECT_TRUE(SamePicture(drawn, Drawn(c.Shape, magnitude, c.Style), kPenLegend,
                                "pen_width_negative"))
            << c.Name << " pen " << c.Width;
        const PenPixels pen = PenPixelsOf(drawn);
        EXPECT_EQ(pen.Box, c.Box) << c.Name << " pen " << c.Width;
        // This tests whether a count is present, not its value, so a recorded count of 0 would
        // still be compared.
        if (c.Count) {
            EXPECT_EQ(pen.Count, *c.Count) << c.Name << " pen " << c.Width;
        }
    }
}

}  // namespace
}  // namespace host
