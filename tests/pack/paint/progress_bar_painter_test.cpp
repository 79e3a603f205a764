// The progress bar painter: the bar's rectangle for each percentage and direction, border lines
// and the gap around the bar, the text, and transparency.

#include <cstdint>
#include <string>

#include "host/gfx/canvas.h"
#include "host/gfx/text_flags.h"
#include "pack/core/properties.h"
#include "pack/render/caption.h"
#include "pack/render/ornaments.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using host::Rect;
using paint_test::kFormColor;
using render_test::Filled;
using render_test::SamePicture;

class ProgressBarPainterTest : public paint_test::PaintFixture {
  protected:
    host::Control& Make(host::Size size, std::int32_t percent, bool vertical = false) {
        host::Control& bar = NewTzProgressBar(form);
        bar.SetBounds({10, 10, 10 + size.Width, 10 + size.Height});
        zova::SetVertical(bar, vertical);
        zova::SetShowPercent(bar, false);
        zova::SetShowCaption(bar, false);
        Record(bar).Percent = percent;
        Paint(bar);  // builds the cache
        return bar;
    }
};

// The host colour, the part bar of the cached gradient, then the border lines.
host::Bitmap Expected(const host::Control& control, const TzControlData& data, Rect bar) {
    host::Bitmap picture = Filled(control.Width(), control.Height(), kFormColor);
    host::Canvas canvas(picture);
    canvas.CopyRect(bar.Left, bar.Top, bar.Width(), bar.Height(), *data.BackNormal, bar.Left,
                    bar.Top);
    DrawBorderLines(canvas, control.ClientRect(), data.BorderLines, data.FrameColor);
    return picture;
}

struct BarCase {
    const char* Name;
    host::Size Size;
    bool Vertical;
    std::int32_t Percent;
    Rect Bar;  // the gradient's visible part before the border lines
};

TEST_F(ProgressBarPainterTest, BarUncoversItsShareOfTheGradientInsideTheLinesAndTheGap) {
    const BarCase cases[] = {
        {"full", {150, 16}, false, 100, {2, 2, 148, 14}},
        {"half", {150, 16}, false, 50, {2, 2, 73, 14}},
        {"none", {150, 16}, false, 0, {}},
        // After the inset 1 % gives Right -1 left of Left 2, 3 % gives Right 2 on Left 2:
        // inverted and empty bars show nothing; 4 % gives the first columns, 2 and 3.
        {"inverted", {150, 16}, false, 1, {}},
        {"empty", {150, 16}, false, 3, {}},
        {"first columns", {150, 16}, false, 4, {2, 2, 4, 14}},
        {"vertical", {19, 100}, true, 30, {2, 72, 17, 98}},
        {"vertical inverted", {19, 100}, true, 2, {}},
        {"vertical first row", {19, 100}, true, 5, {2, 97, 17, 98}},
        {"vertical full", {19, 131}, true, 100, {2, 2, 17, 129}},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.Name);
        host::Control& bar = Make(c.Size, c.Percent, c.Vertical);
        EXPECT_TRUE(SamePicture(Paint(bar), Expected(bar, Record(bar), c.Bar),
                                std::string("progress_") + c.Name));
        bar.Destroy();
    }
}

// The pixels of the bar: those inside the lines that differ from the host colour, which is set
// to one the gradient does not have.
std::int64_t BarPixels(const host::Bitmap& picture, host::Color background) {
    std::int64_t count = 0;
    for (std::int32_t y = 1; y < picture.Height() - 1; ++y) {
        for (std::int32_t x = 1; x < picture.Width() - 1; ++x) {
            if (picture.GetPixel(x, y) != background) ++count;
        }
    }
    return count;
}

TEST_F(ProgressBarPainterTest, ABarNeverShowsLessAtAHigherPercentage) {
    constexpr host::Color kBackground = 0x0000FF00;
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        host::Control& bar =
            Make(vertical ? host::Size{16, 150} : host::Size{150, 16}, 0, vertical);
        bar.SetColor(kBackground);
        std::int64_t before = 0;
        for (std::int32_t percent = 0; percent <= 100; ++percent) {
            Record(bar).Percent = percent;
            const std::int64_t shown = BarPixels(Paint(bar), kBackground);
            EXPECT_GE(shown, before) << percent << " %";
            before = shown;
        }
        EXPECT_EQ(before, 146 * 12) << "the whole bar at 100 %";
        bar.Destroy();
    }
}

TEST_F(ProgressBarPainterTest, WithoutLinesOrGapTheFullBarCoversTheWholeControl) {
    host::Control& bar = Make({150, 16}, 100);
    zova::SetBorderLines(bar, 0);
    Record(bar).BorderWidth = 0;
    EXPECT_TRUE(SamePicture(Paint(bar), *Record(bar).BackNormal, "progress_borderless"));
    // Lines off but the gap kept: one pixel of the host colour on every side.
    Record(bar).BorderWidth = 1;
    EXPECT_TRUE(
        SamePicture(Paint(bar), Expected(bar, Record(bar), {1, 1, 149, 15}), "progress_gap_only"));
}

struct TextCase {
    const char* Name;
    bool ShowPercent;
    bool ShowCaption;
    const char* Caption;
    const char* Text;
};

TEST_F(ProgressBarPainterTest, TextIsThePercentageTheCaptionOrBothCentred) {
    const TextCase cases[] = {
        {"percent", true, false, "Load", "40%"},
        {"caption", false, true, "Load", "Load"},
        {"both", true, true, "Load", "Load 40%"},
        {"empty caption", false, true, "", ""},
        {"empty caption and percent", true, true, "", "40%"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.Name);
        host::Control& bar = Make({150, 16}, 40);
        bar.SetCaption(c.Caption);
        const TzControlData& data = Record(bar);
        host::Bitmap expected = Expected(bar, data, {2, 2, 58, 14});
        host::Canvas canvas(expected);
        canvas.SetFont(bar.GetFont());
        DrawCaptionText(canvas, c.Text, bar.ClientRect(),
                        host::DT_CENTER | host::DT_VCENTER | host::DT_SINGLELINE, true, false, 0);
        DrawBorderLines(canvas, bar.ClientRect(), data.BorderLines, data.FrameColor);
        zova::SetShowPercent(bar, c.ShowPercent);
        zova::SetShowCaption(bar, c.ShowCaption);
        EXPECT_TRUE(SamePicture(Paint(bar), expected, std::string("progress_text_") + c.Name));
        // A disabled bar shows its text the same way.
        bar.SetEnabled(false);
        EXPECT_TRUE(SamePicture(Paint(bar), expected, std::string("progress_disabled_") + c.Name));
        bar.Destroy();
    }
}

TEST_F(ProgressBarPainterTest, TransparentBarShowsTheParentAroundTheBar) {
    host::Control& bar = NewTzProgressBar(form);
    bar.SetBounds({10, 10, 160, 26});
    bar.SetColor(0x00203040);
    zova::SetShowPercent(bar, false);
    Record(bar).Percent = 50;
    const host::Bitmap picture = Paint(bar);
    bar.SetTransparent(true);
    host::Bitmap expected = picture;
    for (std::int32_t y = 0; y < 16; ++y) {
        for (std::int32_t x = 0; x < 150; ++x) {
            if (picture.GetPixel(x, y) == 0x00203040) expected.SetPixel(x, y, kFormColor);
        }
    }
    EXPECT_EQ(expected.GetPixel(1, 8), kFormColor);    // the ring inside the lines
    EXPECT_EQ(expected.GetPixel(100, 8), kFormColor);  // beyond the bar
    EXPECT_TRUE(SamePicture(Shown(bar), expected, "progress_transparent"));
}

}  // namespace
