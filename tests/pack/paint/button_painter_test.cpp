// The button painter: the looks mixed by the fade levels, the pressed inset, the frame, the
// glyph's place in every layout, the disabled glyph, the focus rectangle and transparency.

#include <cstdint>
#include <optional>
#include <string>

#include "host/gfx/canvas.h"
#include "host/gfx/text.h"
#include "pack/core/properties.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using host::Rect;
using paint_test::BoundsOf;
using paint_test::Cut;
using paint_test::kFormColor;
using render_test::Filled;
using render_test::SamePicture;

// The expected coordinates below are worked out for 75 x 25. Both sizes are odd, so centring
// something of even size leaves a remainder: (75 - 10) div 2 = 32, with 33 pixels on the other
// side. Changing either size means working out the tables again.
constexpr std::int32_t kWidth = 75;
constexpr std::int32_t kHeight = 25;
// Inside the one-pixel frame.
constexpr Rect kInside{1, 1, kWidth - 1, kHeight - 1};
constexpr host::Color kGlyphColor = 0x000000FF;  // pure red: neither gradient nor text has it

// Each test gets its own button at (10, 10) in the form, so a point of the form is 10 more than
// the button's own in both directions. Pictures from Paint are read in the button's coordinates.
// Tests set the fade state in the record by hand, except the last one, which lets the pointer and
// the timer do it.
class ButtonPainterTest : public paint_test::PaintFixture {
  protected:
    ButtonPainterTest() : button(NewTzButton(form, "Abc")) {
        button.SetBounds({10, 10, 10 + kWidth, 10 + kHeight});
        app.ProcessPending();
    }

    // This is the live record, not a copy: a level or flag written here is what the next Paint
    // works from.
    TzControlData& Data() { return Record(button); }

    // Only the face changes, the height stays. Tests that rely on measured text or exact text
    // colours call this before they paint.
    void UseDejaVuSans() {
        host::Font font = button.GetFont();
        font.Face = "DejaVu Sans";
        button.SetFont(font);
    }

    // A glyph of one colour, width x height.
    void SetGlyph(std::int32_t width, std::int32_t height, host::Color color = kGlyphColor) {
        *zova::GetGlyph(button) = Filled(width, height, color);
    }

    host::Control& button;
};

// The levels are written straight into the record, so no timer is involved. Only the inside is
// compared, because the frame is drawn over the outermost pixels of the look.
TEST_F(ButtonPainterTest, HoverLevelsZeroAndHundredShowExactlyTheNormalAndHotLooks) {
    zova::SetShowCaption(button, false);
    Paint(button);  // builds the cache
    for (const std::int32_t level : {0, 100}) {
        Data().HoverLevel = level;
        const host::Bitmap& look = level == 0 ? *Data().BackNormal : *Data().BackHot;
        EXPECT_TRUE(SamePicture(Cut(Paint(button), kInside), Cut(look, kInside),
                                "button_hover" + std::to_string(level)));
    }
}

// At level 100 the mix is BackDown alone. With the inset, a 69 x 19 piece (75 - 6 by 25 - 6) lands
// at (3, 3) but is read from (0, 0) of BackDown, so the pressed look is shifted, not just clipped.
// The ring of 3 pixels around it keeps the normal look.
TEST_F(ButtonPainterTest, PressedLookIsInsetByThreePixelsWhenPressInsetIsSet) {
    zova::SetShowCaption(button, false);
    Paint(button);
    Data().PressLevel = 100;
    for (const bool inset : {true, false}) {
        Data().PressInset = inset ? 1 : 0;
        const host::Bitmap picture = Paint(button);
        host::Bitmap expected = *Data().BackNormal;
        const std::int32_t d = inset ? 3 : 0;
        host::Canvas(expected).CopyRect(d, d, kWidth - 2 * d, kHeight - 2 * d, *Data().BackDown, 0,
                                        0);
        EXPECT_TRUE(SamePicture(Cut(picture, kInside), Cut(expected, kInside),
                                inset ? "button_pressed_inset" : "button_pressed"));
    }
}

TEST_F(ButtonPainterTest, FrameIsTheBorderColourWithTheFourCornersInTheHostColour) {
    const host::Bitmap picture = Paint(button);
    const host::Color border = Data().Scheme->BorderColor;
    for (std::int32_t x = 0; x < kWidth; ++x) {
        for (const std::int32_t y : {0, kHeight - 1}) {
            const bool corner = x == 0 || x == kWidth - 1;
            EXPECT_EQ(picture.GetPixel(x, y), corner ? kFormColor : border) << x << "," << y;
        }
    }
    // The rows start at 1 and stop before the last, since the loop above has already checked the
    // corners, which have the other colour.
    for (std::int32_t y = 1; y < kHeight - 1; ++y) {
        EXPECT_EQ(picture.GetPixel(0, y), border) << y;
        EXPECT_EQ(picture.GetPixel(kWidth - 1, y), border) << y;
    }
}

TEST_F(ButtonPainterTest, FocusRectangleIsDrawnOnTheWindowTwoPixelsInsideTheCaptionArea) {
    const host::Bitmap unfocused = Paint(button);
    button.SetFocus();
    // If the button did not take the focus, the comparison below would blame the painter, so the
    // test stops here.
    ASSERT_TRUE(button.Focused());
    host::Bitmap expected = unfocused;
    host::Canvas(expected).DrawFocusRect(Rect{2, 2, kWidth - 2, kHeight - 2});
    EXPECT_TRUE(SamePicture(Paint(button), expected, "button_focused"));
    // The button still has the focus here, so an exact match with the unfocused picture shows that
    // focus changes nothing but the rectangle.
    zova::SetShowFocusRect(button, false);
    EXPECT_TRUE(SamePicture(Paint(button), unfocused, "button_focused_without_rect"));
}

// At is the glyph's top left corner in the button's coordinates.
struct GlyphCase {
    std::uint8_t Layout;
    bool Caption;
    host::Point At;
};

// A 10 x 6 glyph beside "Abc" (21 x 13 in DejaVu Sans), gap 2, in a 75 x 25 button: the
// caption's rectangle moves by 12 (or 8) pixels away from the glyph's side.
TEST_F(ButtonPainterTest, GlyphSitsBesideTheCentredCaptionInEveryLayout) {
    UseDejaVuSans();
    ASSERT_EQ(host::MeasureText(button.GetFont(), "Abc"), (host::Size{21, 13}));
    SetGlyph(10, 6);
    // With a caption in layout 0, 75 - 12 = 63 pixels are left for the text, which starts at 12 +
    // (63 - 21) div 2 = 33, and the glyph at 33 - 12 = 21. In layout 1 the text ends at 21 + 21 =
    // 42 and the glyph follows the gap at 44. In layout 2 the text starts at 8 + (17 - 13) div 2 =
    // 10, so the glyph is at 2. In layout 3 the text ends at 15 and the glyph starts at 17.
    const GlyphCase cases[] = {
        {0, true, {21, 9}}, {0, false, {32, 9}}, {1, true, {44, 9}},  {1, false, {33, 9}},
        {2, true, {32, 2}}, {2, false, {32, 8}}, {3, true, {32, 17}}, {3, false, {32, 10}},
    };
    for (const GlyphCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << int(c.Layout) << " caption " << c.Caption);
        zova::SetGlyphLayout(button, c.Layout);
        zova::SetShowCaption(button, c.Caption);
        EXPECT_EQ(BoundsOf(Paint(button), kGlyphColor),
                  (Rect{c.At.X, c.At.Y, c.At.X + 10, c.At.Y + 6}));
    }
}

// Focus has exclusive right and bottom edges, so 73 and 23 are the furthest it can reach in a 75 x
// 25 button.
struct FocusCase {
    const char* Name;
    std::uint8_t Layout;
    const char* Caption;
    host::Size Glyph;
    Rect Focus;  // empty: no focus rectangle
};

// The same glyphs, captions and face as above: the focus rectangle keeps 2 pixels inside the
// button and lies wholly on the caption's side of the glyph.
TEST_F(ButtonPainterTest, FocusRectangleStaysInsideTheButtonAndOffTheGlyph) {
    // The cases keep only a pointer to these characters, so the string must outlive the table.
    const std::string wide = "A caption much wider than the button";
    // With the glyph left or above, the rectangle starts at the glyph's far edge or 2 pixels past
    // the caption's shift, whichever is further: 31 against 12 + 2 gives 31, while 8 against 8 + 2
    // gives 10. With the glyph right or below, it ends at the glyph's near edge, such as 44 or 17.
    // The last glyph is 71 wide, the whole width between 2 and 73, so nothing is left to frame.
    const FocusCase cases[] = {
        {"left", 0, "Abc", {10, 6}, {31, 2, 73, 23}},
        {"left, no caption", 0, "", {10, 6}, {42, 2, 73, 23}},
        {"left of a wide caption", 0, wide.c_str(), {10, 6}, {14, 2, 73, 23}},
        {"right", 1, "Abc", {10, 6}, {2, 2, 44, 23}},
        {"right, no caption", 1, "", {10, 6}, {2, 2, 33, 23}},
        {"right of a wide caption", 1, wide.c_str(), {10, 6}, {2, 2, 62, 23}},
        {"above", 2, "Abc", {10, 6}, {2, 10, 73, 23}},
        {"above, no caption", 2, "", {10, 6}, {2, 14, 73, 23}},
        {"below", 3, "Abc", {10, 6}, {2, 2, 73, 17}},
        {"below, no caption", 3, "", {10, 6}, {2, 2, 73, 10}},
        {"a glyph that leaves no room", 0, "", {71, 6}, {}},
    };
    UseDejaVuSans();
    button.SetFocus();
    ASSERT_TRUE(button.Focused());
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetGlyph(c.Glyph.Width, c.Glyph.Height);
        zova::SetGlyphLayout(button, c.Layout);
        button.SetCaption(c.Caption);
        // The focus is held for both pictures and only the setting is switched, so any difference
        // between them comes from the rectangle.
        zova::SetShowFocusRect(button, false);
        const host::Bitmap unfocused = Paint(button);
        zova::SetShowFocusRect(button, true);
        const host::Bitmap focused = Paint(button);
        host::Bitmap expected = unfocused;
        if (!c.Focus.IsEmpty()) host::Canvas(expected).DrawFocusRect(c.Focus);
        EXPECT_TRUE(SamePicture(focused, expected, std::string("button_focus_") + c.Name));
        // The glyph is found by its colour in the unfocused picture, where no focus line can have
        // altered its pixels.
        const Rect glyph = BoundsOf(unfocused, kGlyphColor);
        for (std::int32_t y = 0; y < kHeight; ++y) {
            for (std::int32_t x = 0; x < kWidth; ++x) {
                // This check does not use the table's rectangles: whatever pixel the focus changed
                // must lie inside the 2-pixel margin and off the glyph, so a wrong entry in the
                // table cannot hide an overlap.
                if (focused.GetPixel(x, y) == unfocused.GetPixel(x, y)) continue;
                EXPECT_TRUE((Rect{2, 2, kWidth - 2, kHeight - 2}).Contains(x, y)) << x << "," << y;
                EXPECT_FALSE(glyph.Contains(x, y)) << x << "," << y;
            }
        }
    }
}

// ShowCaption stays on here. The glyph must still land at (32, 9), the place it has in layout 0
// with the caption switched off.
TEST_F(ButtonPainterTest, EmptyCaptionCountsAsNoCaption) {
    SetGlyph(10, 6);
    button.SetCaption("");
    EXPECT_EQ(BoundsOf(Paint(button), kGlyphColor), (Rect{32, 9, 42, 15}));
}

// Centred text wider than the button would start left of its edge and take the glyph out of sight
// with it. The glyph stops instead at 3 on the left, and at 75 - 3 - 10 = 62 on the right.
TEST_F(ButtonPainterTest, GlyphKeepsThreePixelsFromTheSideAWideCaptionPushesItTo) {
    SetGlyph(10, 6);
    button.SetCaption("A caption much wider than the button");
    zova::SetGlyphLayout(button, 0);
    EXPECT_EQ(BoundsOf(Paint(button), kGlyphColor).Left, 3);
    zova::SetGlyphLayout(button, 1);
    EXPECT_EQ(BoundsOf(Paint(button), kGlyphColor).Left, kWidth - 3 - 10);
}

TEST_F(ButtonPainterTest, UnknownLayoutDrawsNoGlyphAndLeavesTheCaptionCentred) {
    // The reference has to be painted before the glyph is set. The match then shows both that no
    // glyph is drawn and that the caption does not make room for one.
    const host::Bitmap withoutGlyph = Paint(button);
    SetGlyph(10, 6);
    zova::SetGlyphLayout(button, 4);
    EXPECT_TRUE(SamePicture(Paint(button), withoutGlyph, "button_glyph_layout4"));
}

TEST_F(ButtonPainterTest, DisabledGlyphIsGreyedAndItsKeyColourStaysSeeThrough) {
    zova::SetShowCaption(button, false);
    // Painted while enabled, yet also compared with the disabled picture below, so the test also
    // relies on the button's look staying the same when it is disabled.
    const host::Bitmap background = Paint(button);
    // Magenta key around a red 2 x 2 middle.
    constexpr host::Color kKey = 0x00FF00FF;
    SetGlyph(4, 4, kKey);
    for (const auto& [x, y] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
        zova::GetGlyph(button)->SetPixel(x, y, kGlyphColor);
    }
    zova::SetGlyphTransparentColor(button, kKey);
    // Centred without a caption: (75 - 4) div 2 = 35, (25 - 4) div 2 = 10.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        button.SetEnabled(enabled);
        // The glyph covers 35 to 38 across and 10 to 13 down. (36, 11) is therefore its red pixel
        // (1, 1), and the four points checked after it are its key-coloured corners. Greying the
        // key before leaving it out would show up in those corners.
        const host::Bitmap picture = Paint(button);
        // Red greys to 255 div 3 = 85, lifted by 64.
        EXPECT_EQ(picture.GetPixel(36, 11), enabled ? kGlyphColor : host::MakeRgb(149, 149, 149));
        for (const auto& [x, y] : {std::pair{35, 10}, {38, 10}, {35, 13}, {38, 13}}) {
            EXPECT_EQ(picture.GetPixel(x, y), background.GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ButtonPainterTest, TransparentButtonShowsTheParentExactlyWhereItHasTheHostColour) {
    // A host colour unlike the form's, which appears in the four frame corners.
    button.SetColor(0x00203040);
    const host::Bitmap picture = Paint(button);
    button.SetTransparent(true);
    // A focus rectangle would be missing from the expected picture or change it, so the button
    // must not hold the focus.
    ASSERT_FALSE(button.Focused());
    host::Bitmap expected = picture;
    std::int32_t seeThrough = 0;
    for (std::int32_t y = 0; y < kHeight; ++y) {
        for (std::int32_t x = 0; x < kWidth; ++x) {
            if (picture.GetPixel(x, y) != 0x00203040) continue;
            expected.SetPixel(x, y, kFormColor);
            ++seeThrough;
        }
    }
    // Exactly the four frame corners may match. A higher count would mean that the gradient or the
    // caption happens to contain the host colour, and zero would make the comparison below prove
    // nothing about transparency.
    EXPECT_EQ(seeThrough, 4);
    EXPECT_TRUE(SamePicture(Shown(button), expected, "button_transparent"));
}

// The hot text colour needs both the hover flag and HotTrack. Each is tried without the other, and
// the first check also shows that nothing else in the picture has that colour.
TEST_F(ButtonPainterTest, HotTrackingDrawsTheCaptionInTheHotTextColourWhileHovered) {
    UseDejaVuSans();  // whose stems cover whole pixels, in the exact colour
    const host::Color hotText = Data().Scheme->HotTextColor;
    Data().AnimFlags = zova::kAnimHover;
    EXPECT_TRUE(BoundsOf(Paint(button), hotText).IsEmpty());
    zova::SetHotTrack(button, true);
    EXPECT_FALSE(BoundsOf(Paint(button), hotText).IsEmpty());
    Data().AnimFlags = 0;
    EXPECT_TRUE(BoundsOf(Paint(button), hotText).IsEmpty());
}

// The whole road: the pointer comes in, the fade runs on its timer, and the form shows the
// hot look; it goes out, and the form shows the normal look again.
TEST_F(ButtonPainterTest, PointerOverTheButtonFadesTheFormsPictureToTheHotLookAndBack) {
    zova::SetShowCaption(button, false);
    // (30, 20) in the form is (20, 10) in the button, which ends at (85, 35), so (300, 200)
    // further down is well outside it.
    backend.MovePointer(form.Window(), 30, 20);
    host::RunFor(app, backend, 1000);
    // Checking the level first tells a fade that did not finish from a wrong picture.
    ASSERT_EQ(Data().HoverLevel, 100);
    EXPECT_TRUE(
        SamePicture(Cut(Shown(button), kInside), Cut(*Data().BackHot, kInside), "button_faded_in"));
    backend.MovePointer(form.Window(), 300, 200);
    host::RunFor(app, backend, 1000);
    ASSERT_EQ(Data().HoverLevel, 0);
    EXPECT_TRUE(SamePicture(Cut(Shown(button), kInside), Cut(*Data().BackNormal, kInside),
                            "button_faded_out"));
}

}  // namespace
