// A canvas drawing for a device of more pixels: at a whole factor every shape is the factor-1
// shape with its coordinates and pen multiplied, and at any factor shapes drawn by neighbouring
// canvases meet without a gap or an overlap.
#include <gtest/gtest.h>

#include <functional>

#include "host/gfx/canvas.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using host_test::kGuard;
using host_test::SamePicture;

constexpr Color kRed = 0x0000C0;
constexpr Color kBlue = 0xC04000;
const host_test::Legend kLegend = {
    {0xFFFFFF, '.'}, {kRed, 'r'}, {kBlue, 'b'}, {0, '#'}, {0x3F3F3F, 'x'}};

Bitmap Checkers() {
    Bitmap source(3, 2);
    for (std::int32_t y = 0; y < 2; ++y) {
        for (std::int32_t x = 0; x < 3; ++x) source.SetPixel(x, y, (x + y) % 2 ? kRed : kBlue);
    }
    return source;
}

// A drawing in units of k pixels, pens too; the scaled canvas draws it at k = 1 and the factor-1
// reference at k = factor (Reference, when the two differ, says what the factor-1 picture is).
struct Case {
    const char* Name;
    std::function<void(Canvas&, std::int32_t k)> Draw;
    std::function<void(Canvas&, std::int32_t k)> Reference = nullptr;
};

TEST(DeviceCanvas, AtAWholeFactorAShapeIsTheFactorOneShapeMultiplied) {
    const Bitmap checkers = Checkers();
    const Case cases[] = {
        {"fill",
         [](Canvas& c, int k) {
             c.FillRect(Rect{2 * k, 1 * k, 9 * k, 7 * k}, kRed);
         }},
        {"swapped fill",
         [](Canvas& c, int k) {
             c.FillRect(Rect{9 * k, 1 * k, 2 * k, 7 * k}, kRed);
         },
         [](Canvas& c, int k) {
             c.FillRect(Rect{3 * k, 1 * k, 10 * k, 7 * k}, kRed);
         }},
        {"rectangle",
         [](Canvas& c, int k) {
             c.SetPenWidth(k);
             c.Rectangle(Rect{2 * k, 1 * k, 12 * k, 9 * k});
         }},
        {"wide rectangle",
         [](Canvas& c, int k) {
             c.SetPenWidth(3 * k);
             c.SetBrushColor(kBlue);
             c.Rectangle(Rect{3 * k, 3 * k, 13 * k, 10 * k});
         }},
        {"round rectangle",
         [](Canvas& c, int k) {
             c.SetPenWidth(k);
             c.SetBrushColor(kRed);
             c.RoundRect(Rect{1 * k, 1 * k, 14 * k, 11 * k}, 6 * k, 5 * k);
         }},
        {"ellipse",
         [](Canvas& c, int k) {
             c.SetPenWidth(2 * k);
             c.Ellipse(Rect{1 * k, 2 * k, 14 * k, 11 * k});
         }},
        {"lines",
         [](Canvas& c, int k) {
             c.SetPenWidth(k);
             c.MoveTo(1 * k, 1 * k);
             c.LineTo(13 * k, 8 * k);
             c.SetPenWidth(3 * k);
             c.LineTo(2 * k, 10 * k);
         }},
        {"pixels", [](Canvas& c, int) { c.SetPixel(4, 5, kRed); },
         [](Canvas& c, int k) {
             c.FillRect(Rect{4 * k, 5 * k, 5 * k, 6 * k}, kRed);
         }},
        {"focus rectangle",
         [](Canvas& c, int k) {
             c.DrawFocusRect(Rect{2 * k, 2 * k, 11 * k, 8 * k});
         }},
        {"stretched copy",
         [&](Canvas& c, int k) {
             c.StretchDraw(1 * k, 1 * k, 6 * k, 4 * k, checkers, 0, 0, 3, 2);
         }},
        {"stretched copy leftward and up",
         [&](Canvas& c, int) { c.StretchDraw(8, 6, -6, -4, checkers, 0, 0, 3, 2); },
         // Pixels 3..8 across and 3..6 down.
         [&](Canvas& c, int k) {
             c.StretchDraw(9 * k - 1, 7 * k - 1, -6 * k, -4 * k, checkers, 0, 0, 3, 2);
         }},
    };
    for (const int factor : {2, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(factor));
            Bitmap scaled(20 * factor, 14 * factor);
            scaled.Fill(0xFFFFFF);
            scaled.SetDensity(factor);
            Canvas device(scaled, Point{1, 1}, scaled.Bounds());
            c.Draw(device, 1);

            Bitmap reference(20 * factor, 14 * factor);
            reference.Fill(0xFFFFFF);
            Canvas plain(reference, Point{factor, factor}, reference.Bounds());
            (c.Reference ? c.Reference : c.Draw)(plain, factor);
            reference.SetDensity(factor);
            EXPECT_TRUE(SamePicture(scaled, reference, kLegend, c.Name));
            Bitmap blank(scaled.Width(), scaled.Height());
            blank.Fill(0xFFFFFF);
            blank.SetDensity(factor);
            EXPECT_FALSE(scaled == blank) << "nothing was drawn";
        }
    }
}

// A picture at the canvas's density is copied pixel for pixel to the device place of its
// position; one of density 1 is stretched over its logical room (the key colour staying exact);
// a region is its pixels, each a device block.
TEST(DeviceCanvas, CopiesTakeTheirLogicalRoomAndRegionsFillWholeBlocks) {
    const Bitmap checkers = Checkers();
    Bitmap dense = checkers;
    dense.SetDensity(1.5);  // 3 x 2 device pixels: 2 x 1 logical ones
    Bitmap target(12, 9);
    target.Fill(0xFFFFFF);
    target.SetDensity(1.5);
    Canvas device(target);
    device.Draw(0, 0, dense);  // logical 0..2 x 0..1 is device 0..3 x 0..2: pixel for pixel
    EXPECT_EQ(target.GetPixel(0, 0), kBlue);
    EXPECT_EQ(target.GetPixel(2, 1), kRed);
    EXPECT_EQ(target.GetPixel(3, 0), 0xFFFFFFu);
    EXPECT_EQ(device.GetPixel(1, 0), kBlue);  // device pixel 2, 0

    // 3 x 2 logical pixels at 1.5 are 4 x 3 device ones: nearest columns 0, 1, 1, 2 and rows
    // 0, 0, 1 of the source, its red the key.
    Bitmap stretched(6, 4);
    stretched.Fill(0xFFFFFF);
    stretched.SetDensity(1.5);
    Canvas(stretched).DrawTransparent(0, 0, checkers, kRed);
    EXPECT_TRUE(host_test::MatchesMap(stretched,
                                      host_test::Rows({"b..b..", "b..b..", ".bb...", "......"}),
                                      kLegend, "device_transparent"));

    Bitmap region(8, 4);
    region.Fill(0xFFFFFF);
    region.SetDensity(2);
    Canvas regionCanvas(region);
    regionCanvas.FillRegion(Region::FromRect(Rect{1, 0, 3, 1}), kRed);
    EXPECT_TRUE(host_test::MatchesMap(
        region, host_test::Rows({"..rrrr..", "..rrrr..", "........", "........"}), kLegend,
        "device_region"));
}

// Text at a whole factor is the text of a font that many times taller in a rectangle that many
// times larger: glyphs rasterised at the device's size, not enlarged.
TEST(DeviceCanvas, TextAtAWholeFactorIsTheTextOfTheTallerFontInTheLargerRectangle) {
    const std::uint32_t flagSets[] = {DT_CENTER | DT_VCENTER | DT_SINGLELINE, DT_WORDBREAK,
                                      DT_SINGLELINE | DT_END_ELLIPSIS};
    for (const int factor : {2, 3}) {
        for (const std::uint32_t flags : flagSets) {
            SCOPED_TRACE(std::to_string(flags) + " at " + std::to_string(factor));
            Bitmap scaled(80 * factor, 30 * factor);
            scaled.Fill(0xFFFFFF);
            scaled.SetDensity(factor);
            Canvas device(scaled, Point{2, 1}, scaled.Bounds());
            device.SetFont(host_test::DejaVu11());
            Rect r{1, 1, 60, 26};
            const std::int32_t height = device.DrawText("Caption words wrap", r, flags);

            Bitmap reference(80 * factor, 30 * factor);
            reference.Fill(0xFFFFFF);
            Canvas plain(reference, Point{2 * factor, factor}, reference.Bounds());
            Font taller = host_test::DejaVu11();
            taller.Height *= factor;
            plain.SetFont(taller);
            Rect big{factor, factor, 60 * factor, 26 * factor};
            const std::int32_t bigHeight = plain.DrawText("Caption words wrap", big, flags);
            reference.SetDensity(factor);
            EXPECT_TRUE(SamePicture(scaled, reference, kLegend, "device_text"));
            Bitmap blank(scaled.Width(), scaled.Height());
            blank.Fill(0xFFFFFF);
            blank.SetDensity(factor);
            EXPECT_FALSE(scaled == blank) << "no text was drawn";
            EXPECT_EQ(height, (bigHeight + factor - 1) / factor);

            Rect measured{1, 1, 60, 26};
            device.DrawText("Caption", measured, flags | DT_CALCRECT);
            Rect bigMeasured = big;
            plain.DrawText("Caption", bigMeasured, flags | DT_CALCRECT);
            // Device lengths come back as the logical lengths that cover them.
            EXPECT_EQ(measured.Width(), (bigMeasured.Width() + factor - 1) / factor);
            EXPECT_EQ(measured.Height(), (bigMeasured.Height() + factor - 1) / factor);
        }
    }
}

// Controls side by side, each painted through a canvas of its own at its logical place, as a
// form paints its children: their device edges must meet at every factor.
TEST(DeviceCanvas, NeighbouringCanvasesMeetWithoutGapOrOverlapAtEveryFactor) {
    const std::int32_t lefts[] = {0, 7, 13, 22, 30, 35};  // the last is the right edge
    for (const double factor : {1.25, 1.5, 1.75, 2.5}) {
        SCOPED_TRACE(factor);
        const DeviceScale scale(factor);
        Bitmap form(scale.ToDevice(35), scale.ToDevice(5));
        form.Fill(kGuard);
        form.SetDensity(factor);
        for (std::size_t i = 0; i + 1 < std::size(lefts); ++i) {
            Canvas child(form, Point{lefts[i], 0}, form.Bounds());
            child.FillRect(Rect{0, 0, lefts[i + 1] - lefts[i], 5}, i % 2 ? kBlue : kRed);
        }
        for (std::int32_t x = 0; x < form.Width(); ++x) {
            const std::size_t owner = static_cast<std::size_t>(
                std::upper_bound(std::begin(lefts), std::end(lefts), scale.ToLogical(x)) -
                std::begin(lefts) - 1);
            for (std::int32_t y = 0; y < form.Height(); ++y) {
                ASSERT_EQ(form.GetPixel(x, y), owner % 2 ? kBlue : kRed) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace host
