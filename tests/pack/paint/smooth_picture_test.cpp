// The smooth panel's frame and the radio circle are built from their enlarged pictures tile by
// tile. Wherever the whole enlarged picture fits a bitmap, the result must be the very pixels
// that drawing it whole and reducing it give; beyond that, panels of any size are still drawn.

#include <cstdint>
#include <string>

#include "host/gfx/canvas.h"
#include "host/gfx/system_colors.h"
#include "pack/core/properties.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/panel_frame.h"
#include "pack/paint/picture.h"
#include "pack/render/compositing.h"
#include "pack/render/gradient.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using paint_test::kFormColor;
using render_test::SamePicture;

// The smooth panel's picture the direct way: the whole 3x picture, then the band reduction.
host::Bitmap WholeSmoothPanel(const host::Control& panel) {
    const TzControlData& data = *zova::GetControlData(const_cast<host::Control&>(panel));
    host::Bitmap back(panel.Width(), panel.Height());
    host::Bitmap work(3 * panel.Width(), 3 * panel.Height());
    host::Canvas canvas(work);
    zova::DrawPanelFrame(zova::PanelFrameOf(panel, data, {work.Width(), work.Height()}, 3), canvas);
    ReduceSupersampledBorder(work, back, 3, 9, zova::BoundedLength(data.CornerSize) + 20,
                             panel.GetColor());
    return back;
}

// The radio picture the direct way: the bitmap enlarged four times, the outline, the reduction.
void WholeSmoothShape(host::Color border, host::Bitmap& bitmap) {
    host::Bitmap work(4 * bitmap.Width(), 4 * bitmap.Height());
    host::Canvas canvas(work);
    canvas.StretchDraw(0, 0, work.Width(), work.Height(), bitmap, 0, 0, bitmap.Width(),
                       bitmap.Height());
    canvas.SetBrushStyle(host::BrushStyle::Clear);
    canvas.SetPenColor(border);
    canvas.SetPenWidth(4);
    canvas.Ellipse(host::Rect{3, 3, work.Width() - 3, work.Height() - 3});
    ReduceSupersampled(work, bitmap, 4, 16);
}

class SmoothPictureTest : public paint_test::PaintFixture {
  protected:
    host::Control& SmoothPanel(std::int32_t width, std::int32_t height) {
        host::Control& panel = NewTzPanel(form);
        panel.SetCaption("TzPanel1");
        panel.SetSize(width, height);
        return panel;
    }

    // Rebuilds panel and compares its picture with the whole build.
    bool SameAsWhole(host::Control& panel, const std::string& name) {
        RebuildBackgrounds(panel);
        return SamePicture(*zova::GetControlData(panel)->PanelBack, WholeSmoothPanel(panel), name);
    }
};

TEST_F(SmoothPictureTest, PanelAtTheDemoSizesAndCaptionPlacementsIsTheWholeBuild) {
    for (const host::Size size :
         {host::Size{181, 226}, host::Size{198, 226}, host::Size{254, 126}, host::Size{254, 100}}) {
        host::Control& panel = SmoothPanel(size.Width, size.Height);
        for (const std::uint8_t placement : {0, 1, 5}) {
            zova::SetCaptionPlacement(panel, placement);
            EXPECT_TRUE(SameAsWhole(panel, "smooth_panel_demo_" + std::to_string(size.Width) + "x" +
                                               std::to_string(size.Height)));
        }
        panel.Destroy();
    }
}

TEST_F(SmoothPictureTest, PanelWithEveryCornerAndBorderIsTheWholeBuild) {
    for (const host::Size size : {host::Size{7, 5}, host::Size{37, 29}, host::Size{64, 90}}) {
        host::Control& panel = SmoothPanel(size.Width, size.Height);
        for (std::int32_t corner = 0; corner <= 20; ++corner) {
            for (std::int32_t border = 0; border <= 4; ++border) {
                zova::SetCornerSize(panel, corner);
                zova::GetControlData(panel)->BorderWidth = border;
                ASSERT_TRUE(SameAsWhole(panel, "smooth_panel_c" + std::to_string(corner) + "_b" +
                                                   std::to_string(border)))
                    << size.Width << "x" << size.Height << " corner " << corner << " border "
                    << border;
            }
        }
        panel.Destroy();
    }
}

TEST_F(SmoothPictureTest, LargePanelsAreTheWholeBuild) {
    // Sizes that cut the band into several tiles, with tiles of one column or row left over.
    for (const host::Size size :
         {host::Size{1025, 513}, host::Size{2000, 1500}, host::Size{1500, 2000}}) {
        host::Control& panel = SmoothPanel(size.Width, size.Height);
        EXPECT_TRUE(SameAsWhole(panel, "smooth_panel_large"));
        panel.Destroy();
    }
}

TEST_F(SmoothPictureTest, SmoothPanelWithAGradientSetDirectlyIsTheWholeBuild) {
    // The setters never let both be set, but a record written directly may; the gradient must
    // still line up across tiles.
    host::Control& panel = SmoothPanel(700, 300);
    zova::GetControlData(panel)->GradientFill = 1;
    for (const std::uint8_t kind : {gkVertical, gkRadial}) {
        zova::GetControlData(panel)->GradientKind = kind;
        EXPECT_TRUE(SameAsWhole(panel, "smooth_panel_gradient"));
    }
}

TEST_F(SmoothPictureTest, PanelsTooLargeForTheWholePictureHaveFrameCornersAndInside) {
    // 3840 x 2160 at three times is past the pixel limit, 8000 at three times past the side
    // limit; neither may come out black.
    for (const host::Size size : {host::Size{3840, 2160}, host::Size{8000, 200}}) {
        host::Control& panel = SmoothPanel(size.Width, size.Height);
        zova::SetCaptionPlacement(panel, 1);
        RebuildBackgrounds(panel);
        const TzControlData& data = *zova::GetControlData(panel);
        const host::Bitmap& back = *data.PanelBack;
        ASSERT_EQ(back.Width(), size.Width);
        const std::int32_t w = size.Width, h = size.Height;
        // Outside the rounded corners: the outer colour.
        for (const host::Point p : {host::Point{0, 0}, host::Point{w - 1, 0}, host::Point{0, h - 1},
                                    host::Point{w - 1, h - 1}}) {
            EXPECT_EQ(back.GetPixel(p.X, p.Y), host::ResolveColor(data.OuterColor))
                << p.X << "," << p.Y;
        }
        // The frame's outer column and row, in the middle of each side and near the far ends.
        for (const host::Point p :
             {host::Point{w / 2, 0}, host::Point{w / 2, h - 1}, host::Point{0, h / 2},
              host::Point{w - 1, h / 2}, host::Point{w - 20, 0}, host::Point{0, h - 20}}) {
            EXPECT_EQ(back.GetPixel(p.X, p.Y), data.FrameColor) << p.X << "," << p.Y;
        }
        // The inside, next to the band and far from it.
        for (const host::Point p : {host::Point{15, 15}, host::Point{w / 2, h / 2},
                                    host::Point{w - 16, h - 16}, host::Point{3, h / 2}}) {
            EXPECT_EQ(back.GetPixel(p.X, p.Y), kFormColor) << p.X << "," << p.Y;
        }
        panel.Destroy();
    }
}

TEST_F(SmoothPictureTest, RadioCircleOfAnySizeIsTheWholeBuildWhereThatFits) {
    host::Control& radio = NewTzRadioButton(form, "R");
    const host::Color border = zova::GetControlData(radio)->Scheme->BorderColor;
    // 13 is the radio's own size; 700 needs several tiles.
    for (const std::int32_t side : {1, 13, 700}) {
        host::Bitmap bitmap(side, side);
        DrawGradient(bitmap, bitmap.Bounds(), 0x00FFFFFF, 0x00336699, gkDiagonalTopLeft, nullptr);
        host::Bitmap expected = bitmap;
        WholeSmoothShape(border, expected);
        DrawSmoothShape(radio, bitmap);
        EXPECT_TRUE(SamePicture(bitmap, expected, "radio_circle_" + std::to_string(side)));
    }
    // 4200 wide at four times is past the side limit.
    host::Bitmap wide(4200, 40);
    wide.Fill(kFormColor);
    DrawSmoothShape(radio, wide);
    EXPECT_NE(wide.GetPixel(2100, 0), kFormColor);
    EXPECT_NE(wide.GetPixel(0, 20), kFormColor);
    EXPECT_EQ(wide.GetPixel(2100, 20), kFormColor);
    EXPECT_EQ(wide.GetPixel(0, 0), kFormColor);
}

}  // namespace
