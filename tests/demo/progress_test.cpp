// "+ 10" and "-10" move both progress bars, clamped at 100, and the bars show it: the part of
// each bar's cached gradient under its new length, the control's colour beyond it.

#include <gtest/gtest.h>

#include "pack/core/control_data.h"
#include "pack/input/progress.h"
#include "tests/demo/demo_fixture_support.h"

namespace demo::test {
namespace {

using MC = MainControl;

constexpr host::Color kPanelColor = 0x00E3DFDF;

class DemoProgressTest : public DemoTest {
  protected:
    // The bar's client rectangle in form coordinates, less what the two-pixel rings (border
    // line and gap) take: where the gradient may show.
    static host::Rect BarArea(host::Control& bar) {
        const host::Point origin = bar.ClientOriginInForm();
        return host::Rect{origin.X + 2, origin.Y + 2, origin.X + bar.Width() - 2,
                          origin.Y + bar.Height() - 2};
    }

    // The screen shows the bar's cached gradient in filled and its colour in the rest of area.
    ::testing::AssertionResult Shows(host::Control& bar, host::Rect area, host::Rect filled) {
        const host::Bitmap& gradient = *zova::GetControlData(bar)->BackNormal;
        const host::Point origin = bar.ClientOriginInForm();
        const host::Rect inControl = host::OffsetRect(filled, -origin.X, -origin.Y);
        if (auto same = SamePixels(Screen(), filled, gradient, {inControl.Left, inControl.Top});
            !same) {
            return same << " (in the filled part)";
        }
        for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
            for (std::int32_t x = area.Left; x < area.Right; ++x) {
                if (filled.Contains(x, y) || Screen().GetPixel(x, y) == kPanelColor) continue;
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") beyond the bar is not the colour";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Progress bar 1 carries its percentage in the middle; these columns at both ends stay
    // clear of the text.
    static host::Rect LeftEnd(host::Rect area) {
        return host::Rect{area.Left, area.Top, area.Left + 20, area.Bottom};
    }
    static host::Rect RightEnd(host::Rect area) {
        return host::Rect{area.Right - 20, area.Top, area.Right, area.Bottom};
    }

    host::Control& bar1 = main[MC::ProgressBar1];
    host::Control& bar2 = main[MC::ProgressBar2];
};

TEST_F(DemoProgressTest, BothBarsStartAtHalfAndShowIt) {
    EXPECT_EQ(zova::GetPosition(bar1), 50);
    EXPECT_EQ(zova::GetPosition(bar2), 50);
    // 150 wide: the bar ends at 50% of 150, less the rings; 131 high: it starts at 65 + 2.
    const host::Rect area1 = BarArea(bar1);
    EXPECT_TRUE(Shows(bar1, RightEnd(area1), {}));
    const host::Rect area2 = BarArea(bar2);
    EXPECT_TRUE(Shows(bar2, area2,
                      {area2.Left, bar2.ClientOriginInForm().Y + 67, area2.Right, area2.Bottom}));
}

TEST_F(DemoProgressTest, FivePlusTensFillBothBarsAndASixthChangesNothing) {
    for (int i = 0; i < 5; ++i) Click(MC::PlusTen);
    EXPECT_EQ(zova::GetPosition(bar1), 100);
    EXPECT_EQ(zova::GetPosition(bar2), 100);
    const host::Rect area1 = BarArea(bar1);
    EXPECT_TRUE(Shows(bar1, LeftEnd(area1), LeftEnd(area1)));
    EXPECT_TRUE(Shows(bar1, RightEnd(area1), RightEnd(area1)));
    EXPECT_TRUE(Shows(bar2, BarArea(bar2), BarArea(bar2)));

    const host::Bitmap full = Screen();
    Click(MC::PlusTen);
    EXPECT_EQ(zova::GetPosition(bar1), 100);
    EXPECT_EQ(zova::GetPosition(bar2), 100);
    for (host::Control* bar : {&bar1, &bar2}) {
        const host::Rect rect = bar->VisibleRectInForm();
        EXPECT_TRUE(SamePixels(Screen(), rect, full, {rect.Left, rect.Top}));
    }
}

TEST_F(DemoProgressTest, MinusTenFromFullLowersBothBarsTo90) {
    for (int i = 0; i < 5; ++i) Click(MC::PlusTen);
    Click(MC::MinusTen);
    EXPECT_EQ(zova::GetPosition(bar1), 90);
    EXPECT_EQ(zova::GetPosition(bar2), 90);
    // 90% of 150 is 135, less the rings: the gradient covers x 2 to 132 of the bar.
    const host::Rect area1 = BarArea(bar1);
    const std::int32_t end1 = bar1.ClientOriginInForm().X + 133;
    EXPECT_TRUE(Shows(bar1, RightEnd(area1), {area1.Right - 20, area1.Top, end1, area1.Bottom}));
    // 10% of 131 is 13: the gradient starts at row 15 of the bar.
    const host::Rect area2 = BarArea(bar2);
    EXPECT_TRUE(Shows(bar2, area2,
                      {area2.Left, bar2.ClientOriginInForm().Y + 15, area2.Right, area2.Bottom}));
}

TEST_F(DemoProgressTest, MinusTenStopsAtEmpty) {
    for (int i = 0; i < 6; ++i) Click(MC::MinusTen);
    EXPECT_EQ(zova::GetPosition(bar1), 0);
    EXPECT_EQ(zova::GetPosition(bar2), 0);
    EXPECT_TRUE(Shows(bar2, BarArea(bar2), {}));
}

TEST_F(DemoProgressTest, EnterRightAfterStartClicksPlusTenWhichHasTheFocus) {
    ASSERT_EQ(main.Form->FocusedControl(), &main[MC::PlusTen]);
    Tap(host::VK_RETURN);
    EXPECT_EQ(zova::GetPosition(bar1), 60);
    EXPECT_EQ(zova::GetPosition(bar2), 60);
    EXPECT_TRUE(dialogs.Messages.empty());
}

}  // namespace
}  // namespace demo::test
