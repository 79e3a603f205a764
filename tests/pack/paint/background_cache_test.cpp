// The cached backgrounds: which pictures each kind gets at which size, the check box frame, the
// radio circle's corners, the splitter grip's place, and the panel's frame.

#include <cstdint>
#include <memory>
#include <optional>

#include "host/gfx/canvas.h"
#include "host/gfx/region.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "pack/core/properties.h"
#include "pack/paint/background_cache.h"
#include "pack/render/gradient.h"
#include "pack/render/ornaments.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using paint_test::kFormColor;
using render_test::Filled;
using render_test::SamePicture;

// A whole-bitmap gradient of the given size, as the cache draws it without a region.
host::Bitmap Gradient(host::Size size, host::Color start, host::Color end, std::uint8_t kind) {
    host::Bitmap bitmap(size.Width, size.Height);
    DrawGradient(bitmap, bitmap.Bounds(), start, end, kind, nullptr);
    return bitmap;
}

// The pointer must hold a picture; there is no check for null.
host::Size SizeOf(const std::unique_ptr<host::Bitmap>& bitmap) {
    return {bitmap->Width(), bitmap->Height()};
}

// The tests share one pattern: set up a control or its record, call RebuildBackgrounds, then
// compare the cached bitmaps with a reference drawn here or with single pixels worked out by hand.
class BackgroundCacheTest : public paint_test::PaintFixture {};

TEST_F(BackgroundCacheTest, ButtonGetsItsThreeGradientsAtItsSize) {
    host::Control& button = NewTzButton(form, "OK");
    button.SetSize(60, 20);
    // A kind chosen by the test, so the comparison also shows that the control's setting reaches
    // all three pictures.
    zova::SetGradientKind(button, gkDiagonalTopRight);
    RebuildBackgrounds(button);
    const TzControlData& data = Record(button);
    const TzColorScheme& s = *data.Scheme;
    const host::Size size{60, 20};
    EXPECT_TRUE(SamePicture(
        *data.BackNormal, Gradient(size, s.NormalStartColor, s.NormalEndColor, gkDiagonalTopRight),
        "button_back_normal"));
    EXPECT_TRUE(SamePicture(*data.BackHot,
                            Gradient(size, s.HotStartColor, s.HotEndColor, gkDiagonalTopRight),
                            "button_back_hot"));
    EXPECT_TRUE(SamePicture(*data.BackDown,
                            Gradient(size, s.DownStartColor, s.DownEndColor, gkDiagonalTopRight),
                            "button_back_down"));
}

TEST_F(BackgroundCacheTest, ProgressBarGetsOnlyItsNormalGradient) {
    host::Control& bar = NewTzProgressBar(form);
    bar.SetSize(90, 12);
    RebuildBackgrounds(bar);
    const TzControlData& data = Record(bar);
    const TzColorScheme& s = *data.Scheme;
    EXPECT_TRUE(SamePicture(*data.BackNormal,
                            Gradient({90, 12}, s.NormalStartColor, s.NormalEndColor, gkVertical),
                            "progress_back_normal"));
    // The other two slots stay empty, so code that draws a progress bar may not dereference them.
    EXPECT_EQ(data.BackHot, nullptr);
    EXPECT_EQ(data.BackDown, nullptr);
}

TEST_F(BackgroundCacheTest, CheckBoxKeepsThirteenSquarePicturesWithAFrameOnNormalAndHot) {
    host::Control& box = NewTzCheckBox(form, "Check");
    // Far larger than the picture, to show that the cached size does not follow the control's: the
    // references below are 13 x 13.
    box.SetSize(140, 40);
    RebuildBackgrounds(box);
    const TzControlData& data = Record(box);
    const TzColorScheme& s = *data.Scheme;
    host::Bitmap normal =
        Gradient({13, 13}, s.NormalStartColor, s.NormalEndColor, gkDiagonalTopLeft);
    host::Bitmap hot = Gradient({13, 13}, s.HotStartColor, s.HotEndColor, gkDiagonalTopLeft);
    for (host::Bitmap* framed : {&normal, &hot}) {
        for (std::int32_t i = 0; i < 13; ++i) {
            // Each step sets one pixel on each of the four sides; i = 3 sets (3, 0), (3, 12), (0,
            // 3) and (12, 3). Corners are written twice with the same colour. The Down picture
            // gets no such frame.
            for (const auto& [x, y] : {std::pair{i, 0}, {i, 12}, {0, i}, {12, i}}) {
                framed->SetPixel(x, y, s.BorderColor);
            }
        }
    }
    EXPECT_TRUE(SamePicture(*data.BackNormal, normal, "check_back_normal"));
    EXPECT_TRUE(SamePicture(*data.BackHot, hot, "check_back_hot"));
    EXPECT_TRUE(SamePicture(*data.BackDown,
                            Gradient({13, 13}, s.DownStartColor, s.DownEndColor, gkDiagonalTopLeft),
                            "check_back_down"));
}

TEST_F(BackgroundCacheTest, RadioCirclesKeepTheHostColourInTheirCorners) {
    host::Control& radio = NewTzRadioButton(form, "Radio");
    // A colour of its own, so that corner pixels holding it can only have been taken from the
    // control.
    radio.SetColor(0x00123456);
    TzControlData& data = Record(radio);
    // Written straight into the record, so the cached pictures keep their old size until the
    // rebuild on the next line.
    data.CircleSize = 15;
    RebuildBackgrounds(radio);
    const TzColorScheme& s = *data.Scheme;
    // Pairs each cached picture with its reference gradient. The pointers are borrowed from the
    // record, so no rebuild may happen while they are in use.
    const std::pair<const host::Bitmap*, host::Bitmap> looks[] = {
        {data.BackNormal.get(),
         Gradient({15, 15}, s.NormalStartColor, s.NormalEndColor, gkDiagonalTopLeft)},
        {data.BackHot.get(), Gradient({15, 15}, s.HotStartColor, s.HotEndColor, gkDiagonalTopLeft)},
        {data.BackDown.get(),
         Gradient({15, 15}, s.DownStartColor, s.DownEndColor, gkDiagonalTopLeft)},
    };
    for (const auto& [cached, gradient] : looks) {
        ASSERT_EQ(cached->Width(), 15);
        ASSERT_EQ(cached->Height(), 15);
        // The four corners and the two neighbours of the top left one lie outside the circle and
        // must hold the control's colour exactly, with nothing of the outline blended in.
        for (const auto& [x, y] : {std::pair{0, 0}, {14, 0}, {0, 14}, {14, 14}, {1, 0}, {0, 1}}) {
            EXPECT_EQ(cached->GetPixel(x, y), 0x00123456u) << x << "," << y;
        }
        // Far from the outline every 4 x 4 block is one colour, so the gradient stays exact.
        for (const auto& [x, y] : {std::pair{7, 7}, {4, 5}, {10, 9}}) {
            EXPECT_EQ(cached->GetPixel(x, y), gradient.GetPixel(x, y)) << x << "," << y;
        }
    }
}

// The 4-pixel pen on the ellipse (3, 3, 49, 49) of the 52 x 52 picture covers columns 1 to 4
// and 46 to 49 of the middle rows (and the same rows of the middle columns): 3, 1, 2 and 2 of
// the four sub-pixels of the 1x pixels 0, 1, 11 and 12.
TEST_F(BackgroundCacheTest, RadioOutlineIsAveragedFromAFourPixelPenAtFourTimesTheSize) {
    host::Control& radio = NewTzRadioButton(form, "Radio");
    radio.SetColor(0xFFFFFF);
    TzColorScheme& scheme = *Record(radio).Scheme;
    // With both gradient ends and the control's colour white, the black pen is the one thing that
    // can darken a pixel, and each grey measures how much of the pixel it covers.
    zova::SetNormalStartColor(scheme, 0xFFFFFF);
    zova::SetNormalEndColor(scheme, 0xFFFFFF);
    zova::SetBorderColor(scheme, 0x000000);
    RebuildBackgrounds(radio);
    const host::Bitmap& normal = *Record(radio).BackNormal;
    // Integer division truncates: 3 covered sub-pixels of 4 give 63, 2 give 127, 1 gives 191 and
    // none gives 255.
    const auto grey = [](int covered) {
        return host::MakeRgb(255 * (4 - covered) / 4, 255 * (4 - covered) / 4,
                             255 * (4 - covered) / 4);
    };
    const std::pair<std::int32_t, int> across[] = {{0, 3},  {1, 1},  {2, 0},
                                                   {10, 0}, {11, 2}, {12, 2}};
    // Pixel 6 is the middle of 13, where the outline runs straight across the scan. Checking the
    // row and the column with the same numbers also shows that the circle is symmetric.
    for (const auto& [at, covered] : across) {
        EXPECT_EQ(normal.GetPixel(at, 6), grey(covered)) << "column " << at;
        EXPECT_EQ(normal.GetPixel(6, at), grey(covered)) << "row " << at;
    }
}

TEST_F(BackgroundCacheTest, SmoothShapeOfTheBitmapsOwnColourChangesNothing) {
    host::Control& radio = NewTzRadioButton(form, "Radio");
    // Outline and bitmap share one colour, so each average is taken over equal values. A rounding
    // loss in the reduction would show up as a changed pixel.
    zova::SetBorderColor(*Record(radio).Scheme, 0x00336699);
    host::Bitmap bitmap = Filled(13, 13, 0x00336699);
    DrawSmoothShape(radio, bitmap);
    EXPECT_TRUE(SamePicture(bitmap, Filled(13, 13, 0x00336699), "smooth_shape_uniform"));
}

// Size is that of the whole splitter, and Horizontal is the direction handed both to the control
// and to the reference grip.
struct GripCase {
    const char* Name;
    host::Size Size;
    bool Horizontal;
    std::optional<host::Point> Grip;  // where DrawGrip is called; none: no grip at all
};

TEST_F(BackgroundCacheTest, SplitterGripSitsInTheMiddleAndVanishesOnNarrowBars) {
    // Along the bar the grip starts at half the length, 226 / 2 = 113; across a 5-pixel bar it
    // starts at 1. One pixel less in width removes it, and so does a length of 1.
    const GripCase cases[] = {
        {"column in a 5-pixel bar", {5, 226}, false, host::Point{1, 113}},
        {"column in a 4-pixel bar", {4, 226}, false, std::nullopt},
        {"column in a 1-pixel-high bar", {5, 1}, false, std::nullopt},
        {"row in a 5-pixel bar", {226, 5}, true, host::Point{113, 1}},
        {"row in a 4-pixel bar", {226, 4}, true, std::nullopt},
    };
    for (const GripCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The size given at creation does not matter here, because SetBounds replaces it before
        // the rebuild.
        host::Control& splitter = NewTzSplitter(form, 0, 0, 2);
        splitter.SetBounds(host::RectOfSize(c.Size.Width, c.Size.Height));
        zova::SetGripHorizontal(splitter, c.Horizontal);
        RebuildBackgrounds(splitter);
        const TzControlData& data = Record(splitter);
        const TzColorScheme& s = *data.Scheme;
        // The normal look is a flat fill with the system's button face colour; the scheme's
        // gradient appears in the hot look alone.
        host::Bitmap normal =
            Filled(c.Size.Width, c.Size.Height, host::GetSysColor(host::COLOR_BTNFACE));
        host::Bitmap hot = Gradient(c.Size, s.HotStartColor, s.HotEndColor, gkHorizontal);
        if (c.Grip) {
            // Both looks get the same grip at the same place, so it does not move when the pointer
            // enters.
            for (host::Bitmap* look : {&normal, &hot}) {
                host::Canvas canvas(*look);
                DrawGrip(canvas, c.Grip->X, c.Grip->Y, c.Horizontal);
            }
        }
        EXPECT_TRUE(SamePicture(*data.BackNormal, normal, "splitter_back_normal"));
        EXPECT_TRUE(SamePicture(*data.BackHot, hot, "splitter_back_hot"));
        splitter.Destroy();
        app.ProcessPending();
    }
}

TEST_F(BackgroundCacheTest, SmoothPanelIsExactlyTheHostColourInsideItsBand) {
    host::Control& panel = NewTzPanel(form);
    panel.SetSize(181, 226);
    RebuildBackgrounds(panel);
    const host::Bitmap& back = *Record(panel).PanelBack;
    ASSERT_EQ(SizeOf(Record(panel).PanelBack), (host::Size{181, 226}));
    // Leaves out 15 pixels on each side for the frame and its rounded corners, so x runs from 15
    // to 165 and y from 15 to 210. ASSERT stops at the first wrong pixel instead of reporting
    // thousands.
    for (std::int32_t y = 15; y < 226 - 15; ++y) {
        for (std::int32_t x = 15; x < 181 - 15; ++x) {
            ASSERT_EQ(back.GetPixel(x, y), kFormColor) << x << "," << y;
        }
    }
    // The 5-pixel pen at three times the size covers the outer column's three sub-columns and
    // two of the next column's three.
    const host::Color frame = Record(panel).FrameColor;
    // Row 113 is halfway down, away from the rounded corners, where the left edge is a straight
    // vertical line.
    EXPECT_EQ(back.GetPixel(0, 113), frame);
    // Weighs two frame sub-columns against one of the host colour, truncating like the picture
    // does: a frame part of 100 and a host part of 200 give 400 / 3 = 133.
    const auto third = [](std::uint8_t f, std::uint8_t h) { return (2 * f + h) / 3; };
    EXPECT_EQ(back.GetPixel(1, 113),
              host::MakeRgb(third(host::RedOf(frame), host::RedOf(kFormColor)),
                            third(host::GreenOf(frame), host::GreenOf(kFormColor)),
                            third(host::BlueOf(frame), host::BlueOf(kFormColor))));
}

// The first row, from the top, in which the middle column of the panel's picture holds the
// frame colour.
std::int32_t FrameTop(const host::Bitmap& back, host::Color frame) {
    // The comparison is exact, so a row that a smooth frame covers partly is passed over and the
    // first wholly covered row is returned; -1 means that no row matched.
    for (std::int32_t y = 0; y < back.Height(); ++y) {
        if (back.GetPixel(back.Width() / 2, y) == frame) return y;
    }
    return -1;
}

TEST_F(BackgroundCacheTest, CaptionOnTheFrameLowersItsTopEdgeByHalfTheTextHeight) {
    host::Control& panel = NewTzPanel(form);
    panel.SetSize(120, 80);
    panel.SetCaption("Group");
    const std::int32_t textHeight = host::MeasureText(panel.GetFont(), "Group").Height;
    // The expected rows below are worked out for this height, so another font must stop the test
    // here. Without smoothing the edge drops by 13 / 2 = 6 rows.
    ASSERT_EQ(textHeight, 13);
    struct Case {
        bool Smooth;
        std::uint8_t Placement;
        std::int32_t Top;
    };
    // Smooth: the pen's centre line at 2 + (13 * 3) div 2 = 21 of the 3x picture covers
    // sub-rows 19 to 23, so row 7 (21..23) is the first wholly covered one.
    for (const Case c :
         {Case{false, 1, 0}, Case{false, 0, 6}, Case{true, 1, 0}, Case{true, 0, 7}}) {
        SCOPED_TRACE(testing::Message()
                     << "smooth " << c.Smooth << " placement " << int(c.Placement));
        // The panel is reused across the cases, so both settings are written each time before the
        // rebuild and nothing carries over from the case before.
        zova::SetSmooth(panel, c.Smooth);
        zova::SetCaptionPlacement(panel, c.Placement);
        RebuildBackgrounds(panel);
        const TzControlData& data = Record(panel);
        EXPECT_EQ(FrameTop(*data.PanelBack, data.FrameColor), c.Top);
        // Column 60 is the middle of the 120-pixel panel. With the frame lowered, the row above it
        // must show the button face colour.
        EXPECT_EQ(data.PanelBack->GetPixel(60, 0),
                  c.Top == 0 ? data.FrameColor : host::GetSysColor(host::COLOR_BTNFACE));
    }
}

TEST_F(BackgroundCacheTest, GradientPanelHasTheGradientInsideAndOuterColourOutside) {
    host::Control& panel = NewTzPanel(form);
    panel.SetSize(100, 60);
    // Without smoothing, frame and gradient are not blended at the edge, so exact colours can be
    // expected right beside the frame.
    zova::SetSmooth(panel, false);
    zova::SetGradientFill(panel, true);
    zova::SetOuterColor(panel, 0x00102030);
    RebuildBackgrounds(panel);
    const TzControlData& data = Record(panel);
    const host::Bitmap gradient =
        Gradient({100, 60}, data.Scheme->NormalStartColor, data.Scheme->NormalEndColor, gkVertical);
    const host::Bitmap& back = *data.PanelBack;
    // The frame is rounded, so the corners and the pixel next to the top left one lie outside it
    // and take the outer colour.
    for (const auto& [x, y] : {std::pair{0, 0}, {99, 0}, {0, 59}, {99, 59}, {1, 0}}) {
        EXPECT_EQ(back.GetPixel(x, y), 0x00102030u) << x << "," << y;
    }
    EXPECT_EQ(back.GetPixel(50, 0), data.FrameColor);
    EXPECT_EQ(back.GetPixel(0, 30), data.FrameColor);
    // The reference spans the full 100 x 60, so these points also show that the gradient is laid
    // over the whole panel and not squeezed into the area within the frame. The point (50, 1) lies
    // directly under the top edge, which makes the frame one pixel thick there.
    for (const auto& [x, y] : {std::pair{50, 1}, {50, 30}, {3, 3}, {95, 55}}) {
        EXPECT_EQ(back.GetPixel(x, y), gradient.GetPixel(x, y)) << x << "," << y;
    }
}

TEST_F(BackgroundCacheTest, ControlOfNoSizeKeepsItsCache) {
    host::Control& button = NewTzButton(form, "OK");
    // Keeps the address for comparison and never reads through it. An unchanged address after the
    // rebuild means the picture was not replaced.
    const host::Bitmap* before = Record(button).BackNormal.get();
    // One side of zero is enough to count as no size; the height stays at 25.
    button.SetSize(0, 25);
    RebuildBackgrounds(button);
    EXPECT_EQ(Record(button).BackNormal.get(), before);
}

}  // namespace
