// DrawText placement: alignment, vertical centring, the returned height, DT_CALCRECT, clipping,
// the canvas origin, colours and the font's lines.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "host/gfx/canvas.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using namespace host_test;

// The width sweep tries these one by one, adding DT_SINGLELINE itself.
constexpr std::uint32_t kHorizontal[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
// Used by the height sweep, also with DT_SINGLELINE, without which the last two would have no
// effect.
constexpr std::uint32_t kVertical[] = {DT_TOP, DT_VCENTER, DT_BOTTOM};

// Division in C++ rounds toward zero, so negative values need their own branch: -3 gives -(4 / 2)
// = -2, where -3 / 2 would be -1. Even values come out exact: -4 gives -(5 / 2) = -2.
std::int32_t FloorHalf(std::int32_t v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

// Where the text cell's top-left corner belongs, by GDI's rules: centring rounds (L + R - w) / 2
// toward zero, vertical centring floors each half on its own.
Point CellCorner(Rect r, std::int32_t w, std::int32_t h, std::uint32_t flags) {
    // Left and top are the starting values, so DT_LEFT and DT_TOP need no test of their own.
    Point p{r.Left, r.Top};
    // "Abc" is 21 wide, so in 0..75 it starts at (75 - 21) / 2 = 27.
    if (flags & DT_CENTER) p.X = (r.Left + r.Right - w) / 2;
    if (flags & DT_RIGHT) p.X = r.Right - w;
    // Halving each height alone is not the same as halving the difference: for heights 24 and 13
    // it gives 12 - 6 = 6, while 11 / 2 would be 5.
    if (flags & DT_VCENTER) p.Y = r.Top + FloorHalf(r.Height()) - FloorHalf(h);
    if (flags & DT_BOTTOM) p.Y = r.Bottom - h;
    return p;
}

// The same text drawn top-left aligned at corner, clipped to r: what an aligned drawing in r
// must look like.
DrawnText DrawnAt(std::string_view text, Point corner, Rect r, Size size, const Font& font) {
    // The large rectangle only fixes the corner; what may be seen is limited by the clip, which is
    // r cut to the picture. An aligned drawing that spills over r therefore differs from this one.
    return DrawText(text, Rect{corner.X, corner.Y, corner.X + 1000, corner.Y + 1000}, DT_SINGLELINE,
                    size, font, IntersectRect(r, RectOfSize(size.Width, size.Height)));
}

// "Abc" measures 21 x 13 here. Right alignment starts at 75 - 21 = 54, bottom alignment at 25 - 13
// = 12, and vertical centring at 12 - 6 = 6.
TEST(DrawTextPlacement, ReproducesGdisNumbersForAbcIn75By25) {
    struct Case {
        std::uint32_t Flags;
        Rect Cell;
        // The distance from the rectangle's top to the bottom of the text cell, not the text
        // height alone: centred it is 6 + 13 = 19, at the bottom 12 + 13 = 25.
        std::int32_t Result;
    };
    const Case cases[] = {
        {DT_LEFT | DT_VCENTER, {0, 6, 21, 19}, 19},   {DT_CENTER | DT_VCENTER, {27, 6, 48, 19}, 19},
        {DT_RIGHT | DT_VCENTER, {54, 6, 75, 19}, 19}, {DT_LEFT | DT_BOTTOM, {0, 12, 21, 25}, 25},
        {DT_LEFT | DT_TOP, {0, 0, 21, 13}, 13},
    };
    for (const Case& c : cases) {
        const DrawnText drawn = DrawText("Abc", Rect{0, 0, 75, 25}, c.Flags | DT_SINGLELINE);
        EXPECT_EQ(drawn.Result, c.Result) << c.Flags;
        // Inside and not equal, because the cell includes room above and below the letters that
        // holds no ink.
        EXPECT_TRUE(Inside(InkBox(drawn.Picture), c.Cell)) << c.Flags;
    }
    // Glyphs stand on row y + ascent: the lowest ink of "Abc" is the row above it.
    EXPECT_EQ(InkBox(DrawText("Abc", Rect{0, 0, 75, 25}, DT_VCENTER | DT_SINGLELINE).Picture),
              (Rect{0, 7, 21, 16}));
}

// Widths from 1 to 59 take "Abc" from far too wide to well inside, with odd and even differences,
// so both the rounding and the clipping are exercised. The rectangle starts at 8, which leaves
// space on its left where spilled ink would show.
TEST(DrawTextPlacement, AlignedTextIsTheCellAtGdisCornerForEveryWidth) {
    const Font font = DejaVu11();
    for (const char* text : {"Abc", "Wide text", "i"}) {
        const std::int32_t w = TextWidth(text);
        for (std::int32_t width = 1; width <= 59; ++width) {
            for (const std::uint32_t flags : kHorizontal) {
                const Rect r{8, 2, 8 + width, 27};
                const DrawnText drawn = DrawText(text, r, flags | DT_SINGLELINE, {80, 30});
                const DrawnText expected =
                    DrawnAt(text, CellCorner(r, w, 13, flags), r, {80, 30}, font);
                // ASSERT ends the test at the first mismatch; a wrong rounding rule would
                // otherwise report a large part of the 3 * 59 * 3 = 531 pictures.
                ASSERT_TRUE(SamePicture(drawn.Picture, expected.Picture, kInkLegend,
                                        "draw_text_horizontal"))
                    << text << " W=" << width << " flags=" << flags;
            }
        }
    }
}

// The heights from 1 to 35 include rectangles lower than the text, where the offset is negative:
// with height 1 and a 13-high cell, centring gives 0 - 6 = -6 and the result is 7.
TEST(DrawTextPlacement, VerticalPlacementAndResultFollowGdiForEveryHeightAndFontSize) {
    for (std::int32_t size = -7; size >= -18; --size) {
        Font font = DejaVu11();
        font.Height = size;
        // The cell height has to be asked for, as it is not the font's Height: -11 gives a cell of
        // 13.
        const std::int32_t h = GetTextMetrics(font).Height;
        for (std::int32_t height = 1; height <= 35; ++height) {
            for (const std::uint32_t flags : kVertical) {
                const Rect r{3, 4, 60, 4 + height};
                const DrawnText drawn = DrawText("Abc", r, flags | DT_SINGLELINE, {64, 44}, font);
                // The width is passed as 0 because only Y is used; the next line sets the left
                // edge to 3, the left of r.
                const Point corner = CellCorner(r, 0, h, flags);
                const DrawnText expected = DrawnAt("Abc", Point{3, corner.Y}, r, {64, 44}, font);
                ASSERT_TRUE(
                    SamePicture(drawn.Picture, expected.Picture, kInkLegend, "draw_text_vertical"))
                    << "size=" << size << " H=" << height << " flags=" << flags;
                EXPECT_EQ(drawn.Result, corner.Y - r.Top + h);
            }
        }
    }
}

// Uses fixed numbers and not CellCorner, so the rounding that helper assumes is itself backed by
// known results. Negative sums are what tell rounding toward zero from rounding down.
TEST(DrawTextPlacement, CentringRoundsTowardZeroAlsoWhenTheTextIsWiderThanTheRectangle) {
    struct Case {
        std::string_view Text;
        Rect R;
        // Where the text cell starts. It may lie left of the rectangle, in which case the clip
        // hides the first part of the text.
        std::int32_t X;
    };
    const Case cases[] = {
        {"Abc", {20, 0, 35, 25}, 17},                     // W = 15, w = 21: L - 3
        {"Supercalifragilistic", {-30, 0, 10, 25}, -61},  // (L + R - w) / 2 = -123 / 2
        {"Supercalifragilistic", {-31, 0, 9, 25}, -62},   // -125 / 2, not the floor -63
    };
    for (const Case& c : cases) {
        const DrawnText drawn = DrawText(c.Text, c.R, DT_CENTER | DT_SINGLELINE);
        const DrawnText expected = DrawnAt(c.Text, Point{c.X, 0}, c.R, {75, 25}, DejaVu11());
        EXPECT_TRUE(
            SamePicture(drawn.Picture, expected.Picture, kInkLegend, "draw_text_center_wide"))
            << c.R.Left;
    }
}

// Without DT_SINGLELINE the text stays at the top even if it fits on one line. The result shows it
// too: 13, where centring a single line would return 19.
TEST(DrawTextPlacement, VcenterAndBottomNeedSingleLine) {
    const DrawnText top = DrawText("Abc", Rect{0, 0, 75, 25}, DT_TOP);
    for (const std::uint32_t flags : {DT_VCENTER, DT_BOTTOM, DT_VCENTER | DT_WORDBREAK}) {
        const DrawnText drawn = DrawText("Abc", Rect{0, 0, 75, 25}, flags);
        EXPECT_TRUE(SamePicture(drawn.Picture, top.Picture, kInkLegend, "draw_text_multi_top"));
        EXPECT_EQ(drawn.Result, 13);
    }
}

// Vertical alignment enters the measured bottom: centred, it is 6 + 13 = 19, and at the bottom it
// stays 25. Horizontal centring does not move the left edge, so the width alone decides the right.
TEST(DrawTextCalcRect, MeasuresWithTheCentringOffsetAndDrawsNothing) {
    struct Case {
        std::uint32_t Flags;
        Rect Expected;
        std::int32_t Result;
    };
    const Case cases[] = {
        {DT_VCENTER | DT_SINGLELINE, {0, 0, 21, 19}, 19},
        {DT_BOTTOM | DT_SINGLELINE, {0, 0, 21, 25}, 25},
        {DT_SINGLELINE, {0, 0, 21, 13}, 13},
        {DT_CENTER | DT_SINGLELINE, {0, 0, 21, 13}, 13},
        {DT_TOP, {0, 0, 21, 13}, 13},
    };
    for (const Case& c : cases) {
        // The rectangle's height of 25 still counts as input here, since the vertical offset is
        // computed from it before the bottom is replaced.
        const DrawnText drawn = DrawText("Abc", Rect{0, 0, 75, 25}, c.Flags | DT_CALCRECT);
        EXPECT_EQ(drawn.R, c.Expected) << c.Flags;
        EXPECT_EQ(drawn.Result, c.Result) << c.Flags;
        EXPECT_TRUE(InkBox(drawn.Picture).IsEmpty());
    }
    // Elsewhere than at the origin, the rectangle keeps its left and top.
    EXPECT_EQ(DrawText("Abc", Rect{5, 7, 6, 8}, DT_CALCRECT | DT_SINGLELINE).R,
              (Rect{5, 7, 26, 20}));
}

// The bitmap is filled with a guard colour, and after drawing each pixel outside both the
// rectangle and the clip must still have it. The cases make one or the other the tighter limit,
// including a rectangle far larger than the bitmap.
TEST(DrawTextClip, NothingChangesOutsideTheRectangleOrTheClip) {
    struct Case {
        Rect R;
        std::uint32_t Flags;
        Rect Clip;  // in bitmap pixels
    };
    const Case cases[] = {
        {{10, 10, 30, 20}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, {0, 0, 60, 40}},
        {{10, 10, 30, 20}, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, {0, 0, 60, 40}},
        {{10, 10, 30, 20}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {0, 0, 60, 40}},
        {{10, 10, 50, 35}, DT_WORDBREAK, {0, 0, 60, 40}},
        {{0, 0, 60, 40}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {12, 15, 40, 22}},
        {{-500, -500, 500, 500}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {5, 5, 55, 35}},
        {{-3, -4, 50, 500}, DT_WORDBREAK, {-100, -100, 1000, 1000}},
    };
    Font underlined = DejaVu11();
    // The lines through and under the text are drawn as well as the glyphs and have to obey the
    // same clip.
    underlined.Underline = underlined.StrikeOut = true;
    for (const Case& c : cases) {
        Bitmap bitmap = FilledBitmap(60, 40, kGuard);
        Rect r = c.R;
        DrawTextOnBitmap(bitmap, c.Clip, underlined, "&Wide text that overflows", r, c.Flags);
        // For the rectangle 0,0,60,40 with clip 12,15,40,22 only the clip may change; an empty
        // string means that no guard pixel was touched.
        EXPECT_EQ(BrokenGuard(bitmap, IntersectRect(c.R, c.Clip), kGuard), "")
            << c.R.Left << "," << c.R.Top << " flags=" << c.Flags;
        // Without this a drawing that did nothing at all would pass.
        EXPECT_FALSE(InkBox(bitmap, kGuard).IsEmpty());
    }
}

// GDI lays the text out against the edges as given and clips to the normalised rectangle; with
// B < T half the (negative) height rounds toward zero. Ink boxes and results are GDI's (whose
// text was not anti-aliased: ours may reach one more column at either end).
TEST(DrawTextClip, AnInvertedRectangleClipsToItsNormalisedRectangle) {
    // "Save" centred at (30 + 20 - w) / 2 runs past both edges; only 20..29 stays.
    const DrawnText across =
        DrawText("Save", Rect{30, 5, 20, 25}, DT_CENTER | DT_NOPREFIX, {80, 30});
    EXPECT_TRUE(InkBox(across.Picture) == (Rect{20, 9, 30, 15}));

    const std::uint32_t vcentre = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    // Half of -10 is -5, so the cell starts at 30 - 5 - 6 = 19. The upright rectangle 20..30 gives
    // 20 + 5 - 6 = 19 too, which is why both pictures must be equal.
    const DrawnText upward = DrawText("Save", Rect{10, 30, 60, 20}, vcentre, {80, 40});
    EXPECT_TRUE(Inside(InkBox(upward.Picture), Rect{10, 21, 38, 29}));
    EXPECT_TRUE(upward.Picture ==
                DrawText("Save", Rect{10, 20, 60, 30}, vcentre, {80, 40}).Picture);

    // The height is -9, and its half rounds toward zero to -4. The offset is -4 - 6 = -10 and the
    // result -10 + 13 = 3, which also puts the measured bottom at 128 + 3 = 131. Rounding down
    // would give 2 and 130.
    const Rect upsideDown{193, 128, 255, 119};
    const std::uint32_t centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    EXPECT_EQ(DrawText("&Save as", upsideDown, centred, {260, 140}).Result, 3);
    EXPECT_EQ(DrawText("&Save as", upsideDown, centred | DT_CALCRECT).R.Bottom, 131);
}

// With R < L nothing is shortened for width, but a drawing that stops for want of height still
// ends its last line in "...": GDI's "a\nbb\nccc\ndddd" at -14 in (171, 53, 146, 80) draws "a"
// and then "..." alone, both centred on the edges as given (there the dots fall below B; four
// rows more show them).
TEST(DrawTextClip, AnInvertedRectangleStillEndsAnEarlyStopInAnEllipsis) {
    Font font = DejaVu11();
    font.Height = -14;
    const std::int32_t h = MeasureText(font, "a").Height;
    const std::int32_t dots = TextWidth("...", font);
    const std::uint32_t flags = DT_CENTER | DT_WORDBREAK;
    const Size size{200, 100};
    // Both bottoms stop the drawing after two of the four lines, so the result is 2 * h, while
    // measuring goes through all four and returns 4 * h.
    for (const std::int32_t bottom : {80, 84}) {
        const Rect inverted{171, 53, 146, bottom};
        const DrawnText drawn =
            DrawText("a\nbb\nccc\ndddd", inverted, flags | DT_END_ELLIPSIS, size, font);
        EXPECT_EQ(drawn.Result, 2 * h);
        EXPECT_TRUE(SamePicture(drawn.Picture,
                                DrawText("a\n...", inverted, flags, size, font).Picture, kInkLegend,
                                "draw_text_inverted_ellipsis"))
            << "B = " << bottom;
        // Measured, every line is there and none is shortened.
        EXPECT_EQ(DrawText("a\nbb\nccc\ndddd", inverted, flags | DT_END_ELLIPSIS | DT_CALCRECT,
                           size, font)
                      .Result,
                  4 * h);
    }
    // The dots stand at trunc((L + R - w) / 2) on the second line.
    Bitmap second =
        DrawText("a\nbb\nccc\ndddd", Rect{171, 53, 146, 84}, flags | DT_END_ELLIPSIS, size, font)
            .Picture;
    // Whitens everything above the second line, so that the ink box afterwards holds the dots
    // alone and not the "a".
    for (std::int32_t y = 0; y < 53 + h; ++y) {
        for (std::int32_t x = 0; x < size.Width; ++x) second.SetPixel(x, y, kWhite);
    }
    const std::int32_t left = (171 + 146 - dots) / 2;
    const Rect ink = InkBox(second);
    EXPECT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(Inside(ink, Rect{left, 53 + h, left + dots, 53 + 2 * h}));
}

// The full range is wider than a 32-bit integer can tell. Centred in it, the text would end at
// 2147483647 - 6 + 13, past INT_MAX, so the result stops there.
TEST(DrawTextClip, ExtremeRectanglesAndOriginsAreSafeAndSaturate) {
    const Rect everything{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    DrawnText drawn = DrawText("Abc", everything, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(drawn.Result, INT_MAX);
    // The cell would reach 21 to the right of INT_MAX - 5, so the right edge is held at INT_MAX.
    drawn = DrawText("Abc", Rect{INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX},
                     DT_CALCRECT | DT_BOTTOM | DT_SINGLELINE);
    EXPECT_EQ(drawn.R.Right, INT_MAX);
    EXPECT_EQ(drawn.R.Bottom, INT_MAX);
    for (const Point origin :
         {Point{INT_MAX, INT_MAX}, Point{INT_MIN, INT_MIN}, Point{INT_MIN, 5}}) {
        Bitmap bitmap = FilledBitmap(30, 20, kWhite);
        Canvas canvas(bitmap, origin, bitmap.Bounds());
        // These calls have no expected values: the loop only has to run to its end. The rectangle
        // is copied in each round because DrawText takes it by reference.
        for (Rect r : {everything, Rect{INT_MAX - 10, 0, INT_MAX, 20}, Rect{-5, -5, 40, 40}}) {
            canvas.DrawText("Abc", r, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
            canvas.DrawText("Abc def", r, DT_WORDBREAK | DT_CENTER);
        }
    }
}

TEST(CanvasText, DrawsThroughTheOriginAndClipAndMeasuresInItsFont) {
    Bitmap bitmap = FilledBitmap(75, 30, kWhite);
    // The origin moves the drawing but not the clip, which stays in bitmap pixels: -2,1,60,21
    // lands on 5,5,67,25 and is still cut at column 60.
    Canvas canvas(bitmap, Point{7, 4}, Rect{0, 0, 60, 30});
    canvas.SetFont(DejaVu11());
    Rect r{-2, 1, 60, 21};
    // The height is 20, so the offset is 10 - 6 = 4 and the result 4 + 13 = 17; the origin has no
    // part in it.
    EXPECT_EQ(canvas.DrawText("Centred", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 17);
    const DrawnText expected =
        DrawText("Centred", Rect{5, 5, 67, 25}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, {75, 30},
                 DejaVu11(), Rect{0, 0, 60, 30});
    EXPECT_TRUE(SamePicture(bitmap, expected.Picture, kInkLegend, "canvas_text_origin"));
    // DT_CALCRECT answers in the canvas's own coordinates.
    Rect measured{-2, 1, 60, 21};
    canvas.DrawText("Centred", measured, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(measured, (Rect{-2, 1, -2 + TextWidth("Centred"), 14}));
    EXPECT_EQ(canvas.TextExtent("Abc"), (Size{21, 13}));
    EXPECT_EQ(canvas.TextExtent("A&&bc"), MeasureText(DejaVu11(), "A&&bc"));
}

// Each channel of a pixel lies between the background's and the text colour's.
bool IsBlendOf(Color pixel, Color background, Color ink) {
    // The ink may be darker or brighter than the background in a channel, so the limits are taken
    // in either order.
    const auto between = [](int v, int a, int b) {
        return v >= std::min(a, b) && v <= std::max(a, b);
    };
    return between(RedOf(pixel), RedOf(background), RedOf(ink)) &&
           between(GreenOf(pixel), GreenOf(background), GreenOf(ink)) &&
           between(BlueOf(pixel), BlueOf(background), BlueOf(ink));
}

TEST(DrawTextColour, BlendsTheResolvedFontColourOverAnUntouchedBackground) {
    // Three different channel values, so that swapped channels or blending over another colour
    // would leave the allowed range.
    const Color background = MakeRgb(200, 100, 50);
    Font font = DejaVu11();
    // The font holds the system colour itself, and the drawing has to resolve it to the value that
    // GetSysColor gives.
    font.FontColor = SystemColor(COLOR_HIGHLIGHT);
    const Color ink = GetSysColor(COLOR_HIGHLIGHT);
    Bitmap bitmap = FilledBitmap(75, 25, background);
    Rect r{0, 0, 75, 25};
    DrawTextOnBitmap(bitmap, bitmap.Bounds(), font, "Hillbilly", r, DT_VCENTER | DT_SINGLELINE);
    int solid = 0;
    for (std::int32_t y = 0; y < 25; ++y) {
        for (std::int32_t x = 0; x < 75; ++x) {
            const Color pixel = bitmap.GetPixel(x, y);
            ASSERT_TRUE(IsBlendOf(pixel, background, ink)) << x << "," << y;
            // Counts the pixels that are exactly the text colour. The range check alone would also
            // accept a bitmap left as plain background.
            solid += pixel == ink;
        }
    }
    EXPECT_GT(solid, 10);  // the stems are fully covered
}

TEST(DrawTextFontLines, UnderlineSpansTheCellBelowTheBaselineAndStrikeOutCrossesTheLetters) {
    const Rect r{0, 0, 75, 25};
    const std::uint32_t flags = DT_VCENTER | DT_SINGLELINE;  // cell at y = 6, baseline row 16
    const Bitmap plain = DrawText("Abc", r, flags).Picture;
    Font underlined = DejaVu11(), struck = DejaVu11();
    underlined.Underline = true;
    struck.StrikeOut = true;
    const Bitmap withUnderline = DrawText("Abc", r, flags, {75, 25}, underlined).Picture;
    // Expected is the plain picture with only row 17 added, over all 21 columns of the cell, so
    // the underline must be one pixel high and change no letter.
    Bitmap expected = plain;
    for (std::int32_t x = 0; x < 21; ++x) expected.SetPixel(x, 17, kInk);
    EXPECT_TRUE(SamePicture(withUnderline, expected, kInkLegend, "draw_text_underline"));

    const Bitmap withStrikeOut = DrawText("Abc", r, flags, {75, 25}, struck).Picture;
    // Counts the rows that are solid ink from column 0 to 20. Exactly one may be, and it has to
    // lie in rows 10 to 15.
    std::int32_t barRows = 0;
    for (std::int32_t y = 0; y < 25; ++y) {
        bool full = true;
        for (std::int32_t x = 0; x < 21; ++x) full = full && withStrikeOut.GetPixel(x, y) == kInk;
        if (full) {
            EXPECT_GT(y, 6 + 3) << "above the lower-case letters";
            EXPECT_LT(y, 16) << "below the baseline";
            ++barRows;
        }
    }
    EXPECT_EQ(barRows, 1);
    // The bar adds nothing to the outline, as the letters' own ink already spans columns 0 to 20
    // and rows 7 to 15.
    EXPECT_EQ(InkBox(withStrikeOut), InkBox(plain));
}

TEST(DrawTextFaceless, UnknownFacesDrawWithTheFallbackAndBoldDrawsMoreInk) {
    Font unknown = DejaVu11(), bold = DejaVu11();
    unknown.Face = "NoSuchFace 123";
    bold.Weight = FW_BOLD;
    const Rect r{0, 0, 75, 25};
    const DrawnText fallback = DrawText("Abc", r, DT_SINGLELINE, {75, 25}, unknown);
    Font sans = DejaVu11();
    sans.Face = "sans-serif";
    EXPECT_TRUE(SamePicture(fallback.Picture,
                            DrawText("Abc", r, DT_SINGLELINE, {75, 25}, sans).Picture, kInkLegend,
                            "draw_text_fallback"));
    // Weighs each pixel by its darkness in the red channel: white adds 0, full black 255. Partly
    // covered edge pixels thus count in proportion, which a plain count of inked pixels would
    // miss.
    const auto inkSum = [](const Bitmap& b) {
        long sum = 0;
        for (std::int32_t y = 0; y < b.Height(); ++y)
            for (std::int32_t x = 0; x < b.Width(); ++x) sum += 255 - RedOf(b.GetPixel(x, y));
        return sum;
    };
    // Asks for more than a quarter more ink, so that small differences at the edges do not pass
    // for bold. The product is formed before the division, which keeps the rounding loss below one
    // unit.
    EXPECT_GT(inkSum(DrawText("Abc", r, DT_SINGLELINE, {75, 25}, bold).Picture),
              inkSum(DrawText("Abc", r, DT_SINGLELINE).Picture) * 5 / 4);
}

}  // namespace
}  // namespace host
