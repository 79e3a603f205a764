// The panel painter: the caption's rectangle and alignment in each placement, the cut in the
// frame under a caption on it, and transparency through the outer colour.

#include <cstdint>
#include <string>

#include "host/gfx/canvas.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "pack/core/properties.h"
#include "pack/render/caption.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using host::Rect;
using paint_test::kFormColor;
using render_test::Filled;
using render_test::SamePicture;

constexpr std::int32_t kWidth = 181;
constexpr std::int32_t kHeight = 226;
// The ampersand shows that panel captions keep their mnemonic.
constexpr const char* kCaption = "Tz&Panel1";

class PanelPainterTest : public paint_test::PaintFixture {
  protected:
    PanelPainterTest() : panel(NewTzPanel(form)) {
        panel.SetBounds({0, 0, kWidth, kHeight});
        panel.SetCaption(kCaption);
    }

    // The outer colour, the cached frame, then the caption in text with the alignment bits.
    host::Bitmap Expected(Rect text, std::uint32_t alignment, Rect cut = {}) {
        const TzControlData& data = Record(panel);
        host::Bitmap picture = Filled(panel.Width(), panel.Height(), data.OuterColor);
        host::Canvas canvas(picture);
        canvas.Draw(0, 0, *data.PanelBack);
        canvas.FillRect(cut, panel.GetColor());
        canvas.SetFont(panel.GetFont());
        DrawCaptionText(canvas, kCaption, text,
                        alignment | host::DT_SINGLELINE | host::DT_END_ELLIPSIS, panel.Enabled(),
                        false, 0);
        return picture;
    }

    host::Control& panel;
};

struct PlacementCase {
    std::uint8_t Placement;
    Rect Text;
    std::uint32_t Alignment;
};

// Corner 10 and frame 2: 6 pixels from the sides, 2 from the top and bottom.
TEST_F(PanelPainterTest, CaptionGoesToItsPlacementInsideTheFrameOrOnIt) {
    using host::DT_BOTTOM, host::DT_CENTER, host::DT_RIGHT, host::DT_VCENTER;
    const PlacementCase cases[] = {
        {0, {6, 0, 175, 224}, 0},
        {1, {6, 2, 175, 224}, 0},
        {2, {6, 2, 175, 224}, DT_CENTER},
        {3, {6, 2, 175, 224}, DT_RIGHT},
        {4, {2, 2, 175, 224}, DT_VCENTER},
        {5, {6, 2, 175, 224}, DT_VCENTER | DT_CENTER},
        {6, {6, 2, 179, 224}, DT_VCENTER | DT_RIGHT},
        {7, {6, 2, 175, 224}, DT_BOTTOM},
        {8, {6, 2, 175, 224}, DT_BOTTOM | DT_CENTER},
        {9, {6, 2, 175, 224}, DT_BOTTOM | DT_RIGHT},
        {10, {6, 2, 175, 224}, 0},
        {255, {6, 2, 175, 224}, 0},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "placement " << int(c.Placement));
        zova::SetCaptionPlacement(panel, c.Placement);
        const host::Bitmap picture = Paint(panel);
        EXPECT_TRUE(SamePicture(picture, Expected(c.Text, c.Alignment),
                                "panel_placement" + std::to_string(c.Placement)));
    }
    panel.SetEnabled(false);
    const host::Bitmap disabled = Paint(panel);
    EXPECT_TRUE(SamePicture(disabled, Expected({6, 2, 175, 224}, 0), "panel_disabled"));
}

// The painter fills the part of the cached frame that its build left flat rather than copying
// it: after each change below, whether it rebuilds the frame or not, the paint must still show
// the cached frame as it is.
TEST_F(PanelPainterTest, ShowsTheCachedFrameAsItIsAfterEveryChange) {
    struct Change {
        const char* Name;
        void (*Apply)(host::Control& panel);
    };
    const Change changes[] = {
        {"as made", [](host::Control&) {}},
        {"smaller",
         [](host::Control& p) {
             p.SetBounds({0, 0, 150, 120});
         }},
        {"host colour", [](host::Control& p) { p.SetColor(0x00336699); }},
        {"host colour, rebuilt", [](host::Control& p) { Record(p).Dirty = 1; }},
        {"plain frame, gradient inside",
         [](host::Control& p) {
             zova::SetSmooth(p, false);
             zova::SetGradientFill(p, true);
         }},
        {"smooth again, larger",
         [](host::Control& p) {
             zova::SetSmooth(p, true);
             p.SetBounds({0, 0, 200, 240});
         }},
    };
    for (const Change& c : changes) {
        c.Apply(panel);
        const host::Bitmap picture = Paint(panel);
        const Rect text{6, 2, panel.Width() - 6, panel.Height() - 2};
        EXPECT_TRUE(SamePicture(picture, Expected(text, 0), "panel_after_change")) << c.Name;
    }
}

// With a gradient inside, the cut shows its full depth below the frame too.
TEST_F(PanelPainterTest, CaptionOnTheFrameCutsTheFrameUnderItsLowerHalfWhenShowCaptionIsSet) {
    zova::SetSmooth(panel, false);
    zova::SetGradientFill(panel, true);
    zova::SetCaptionPlacement(panel, 0);
    zova::SetShowCaption(panel, true);
    const host::Bitmap picture = Paint(panel);
    const host::Size text = host::MeasureText(panel.GetFont(), kCaption);
    // Half the 13-pixel text height down, min(2 + 1, 6) rows deep.
    ASSERT_EQ(text.Height, 13);
    EXPECT_TRUE(SamePicture(picture, Expected({6, 0, 175, 224}, 0, {6, 6, 6 + text.Width, 9}),
                            "panel_frame_cut"));
}

TEST_F(PanelPainterTest, CaptionOnAFrameWithoutCornersMovesFivePixelsRight) {
    TzControlData& data = Record(panel);
    zova::SetCornerSize(panel, 0);
    data.BorderWidth = 1;
    zova::SetCaptionPlacement(panel, 0);
    const host::Bitmap picture = Paint(panel);  // rebuilds the frame before Expected reads it
    EXPECT_TRUE(SamePicture(picture, Expected({5, 0, 181, 225}, 0), "panel_cornerless"));
}

TEST_F(PanelPainterTest, TransparentPanelShowsTheParentWhereverItHasTheOuterColour) {
    const host::Bitmap picture = Paint(panel);
    const host::Color outer = host::GetSysColor(host::COLOR_BTNFACE);
    ASSERT_EQ(picture.GetPixel(0, 0), outer);
    panel.SetTransparent(true);
    host::Bitmap expected = picture;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            if (picture.GetPixel(x, y) == outer) expected.SetPixel(x, y, kFormColor);
        }
    }
    EXPECT_TRUE(SamePicture(Shown(panel), expected, "panel_transparent"));
}

}  // namespace
