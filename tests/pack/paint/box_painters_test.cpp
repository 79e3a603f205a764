// The check box and radio button painters: where the box and the caption go for each height,
// the looks mixed by the fade levels, the marks, border lines, the focus rectangle and
// transparency.

#include <cstdint>
#include <string>

#include "host/gfx/canvas.h"
#include "host/gfx/resources.h"
#include "host/gfx/text_flags.h"
#include "pack/core/properties.h"
#include "pack/render/caption.h"
#include "pack/render/compositing.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using host::Rect;
using paint_test::BoundsOf;
using paint_test::Cut;
using paint_test::kFormColor;
using render_test::Filled;
using render_test::SamePicture;

constexpr std::int32_t kWidth = 120;
constexpr host::Color kGreen = 0x00008000;

struct BoxKind {
    const char* Name;
    host::Control& (*Make)(host::Control& parent, std::string_view caption);
    const char* Mark;
    std::int32_t CaptionLeft;  // with the default GlyphSpacing 3
};

const BoxKind kCheckBox{"check box", NewTzCheckBox, "CHECK", 19};
const BoxKind kRadioButton{"radio button", NewTzRadioButton, "CIRC", 18};

class BoxPainterTest : public paint_test::PaintFixture {
  protected:
    host::Control& Make(const BoxKind& kind, std::int32_t height, std::string_view caption = "") {
        host::Control& control = kind.Make(form, caption);
        control.SetBounds({10, 10, 10 + kWidth, 10 + height});
        Paint(control);  // builds the cache
        return control;
    }

    // What the painter draws with no caption, border lines or mark: the host colour with the
    // 13 x 13 look at box.
    static host::Bitmap BoxOnly(std::int32_t height, const host::Bitmap& look, host::Point box) {
        host::Bitmap picture = Filled(kWidth, height, kFormColor);
        host::Canvas(picture).Draw(box.X, box.Y, look);
        return picture;
    }
};

struct PlaceCase {
    const BoxKind* Kind;
    std::int32_t Height;
    std::int32_t Top;
};

TEST_F(BoxPainterTest, BoxSitsAtTheLeftAtATopThatFollowsTheHeight) {
    const PlaceCase cases[] = {
        // The check box's top is taken down to an even number: 2 at 19, 0 at 11.
        {&kCheckBox, 17, 2},    {&kCheckBox, 19, 2},     {&kCheckBox, 22, 4},
        {&kCheckBox, 12, 0},    {&kCheckBox, 11, 0},     {&kCheckBox, 9, -2},
        {&kRadioButton, 17, 2}, {&kRadioButton, 19, 3},  {&kRadioButton, 22, 4},
        {&kRadioButton, 12, 0}, {&kRadioButton, 10, -1}, {&kRadioButton, 9, -2},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kind->Name << " of height " << c.Height);
        host::Control& control = Make(*c.Kind, c.Height);
        EXPECT_TRUE(SamePicture(Paint(control),
                                BoxOnly(c.Height, *Record(control).BackNormal, {2, c.Top}),
                                std::string("box_place_") + std::to_string(c.Height)));
        control.Destroy();
    }
}

TEST_F(BoxPainterTest, HoverLevelHundredShowsTheHotLook) {
    for (const BoxKind* kind : {&kCheckBox, &kRadioButton}) {
        SCOPED_TRACE(kind->Name);
        host::Control& control = Make(*kind, 17);
        Record(control).HoverLevel = 100;
        EXPECT_TRUE(
            SamePicture(Paint(control), BoxOnly(17, *Record(control).BackHot, {2, 2}), "box_hot"));
    }
}

// Each box pixel the caption area does not reach, as the painter should leave it: the box's
// look mixed with BackDown inside it.
TEST_F(BoxPainterTest, CheckBoxMixesThePressedLookOneOrTwoPixelsInsideTheBox) {
    host::Control& box = Make(kCheckBox, 17);
    TzControlData& data = Record(box);
    data.PressLevel = 100;
    for (const bool inset : {true, false}) {
        SCOPED_TRACE(inset ? "inset" : "not inset");
        data.PressInset = inset ? 1 : 0;
        const std::int32_t i = inset ? 2 : 1;
        host::Bitmap expected = BoxOnly(17, *data.BackNormal, {2, 2});
        host::Canvas(expected).CopyRect(2 + i, 2 + i, 13 - 2 * i, 13 - 2 * i, *data.BackDown, 0, 0);
        EXPECT_TRUE(
            SamePicture(Paint(box), expected, inset ? "check_pressed_inset" : "check_pressed"));
    }
}

TEST_F(BoxPainterTest, RadioButtonMixesThePressedLookOverAFullHotOneWhateverTheHover) {
    host::Control& radio = Make(kRadioButton, 17);
    TzControlData& data = Record(radio);
    data.HoverLevel = 30;
    data.PressLevel = 40;
    host::Bitmap circle = *data.BackHot;
    BlendBitmap(circle, *data.BackDown, circle.Bounds(), 40);
    EXPECT_TRUE(SamePicture(Paint(radio), BoxOnly(17, circle, {2, 2}), "radio_pressed"));
}

// The black pixels of a mark resource, tinted, at the mark's place; the rest of the box as it
// was.
host::Bitmap WithMark(host::Bitmap picture, const char* resource, host::Point at,
                      host::Color tint) {
    const host::Bitmap mark = host::LoadBitmapResource(resource);
    for (std::int32_t y = 0; y < mark.Height(); ++y) {
        for (std::int32_t x = 0; x < mark.Width(); ++x) {
            if (mark.GetPixel(x, y) == 0) picture.SetPixel(at.X + x, at.Y + y, tint);
        }
    }
    return picture;
}

TEST_F(BoxPainterTest, CheckedBoxShowsItsMarkInMarkColourOrGreyWhenDisabled) {
    struct Case {
        const BoxKind* Kind;
        host::Point At;  // the box's corner + 2 (check box), + DotOffset 3 (radio button)
    };
    for (const Case c : {Case{&kCheckBox, {4, 4}}, Case{&kRadioButton, {5, 5}}}) {
        SCOPED_TRACE(c.Kind->Name);
        host::Control& control = Make(*c.Kind, 17);
        const host::Bitmap unchecked = Paint(control);
        control.SetCheckedFlag(true);
        EXPECT_TRUE(SamePicture(Paint(control), WithMark(unchecked, c.Kind->Mark, c.At, kGreen),
                                "box_checked"));
        zova::SetNormalEndColor(*Record(control).Scheme, 0x00402010);  // a look that differs
        Paint(control);
        // Disabled: the look of the box does not change, the mark turns grey.
        control.SetEnabled(false);
        control.SetCheckedFlag(false);
        const host::Bitmap disabled = Paint(control);
        control.SetCheckedFlag(true);
        EXPECT_TRUE(SamePicture(Paint(control), WithMark(disabled, c.Kind->Mark, c.At, 0x808080),
                                "box_checked_disabled"));
    }
}

TEST_F(BoxPainterTest, WhiteMarkColourMakesTheMarkVanish) {
    host::Control& box = Make(kCheckBox, 17);
    const host::Bitmap unchecked = Paint(box);
    Record(box).MarkColor = 0xFFFFFF;
    box.SetCheckedFlag(true);
    EXPECT_TRUE(SamePicture(Paint(box), unchecked, "check_white_mark"));
}

// The caption as the painter should draw it: left-aligned and centred vertically from
// captionLeft, on the host colour.
host::Bitmap CaptionOnly(const host::Control& control, std::int32_t captionLeft) {
    host::Bitmap picture = Filled(control.Width(), control.Height(), kFormColor);
    host::Canvas canvas(picture);
    canvas.SetFont(control.GetFont());
    DrawCaptionText(canvas, control.Caption(), {captionLeft, 0, control.Width(), control.Height()},
                    CaptionDrawFlags(zova::kCaptionAlignLeft, false), true, false, 0);
    return picture;
}

TEST_F(BoxPainterTest, CaptionStartsAfterTheBoxAndTheGap) {
    for (const BoxKind* kind : {&kCheckBox, &kRadioButton}) {
        for (const std::int32_t spacing : {3, 0}) {
            SCOPED_TRACE(testing::Message() << kind->Name << " spacing " << spacing);
            host::Control& control = Make(*kind, 17, "Caption");
            Record(control).GlyphSpacing = spacing;
            const std::int32_t left = kind->CaptionLeft - 3 + spacing;
            // Right of the box (which ends at x = 15): the caption alone.
            const Rect area{15, 0, kWidth, 17};
            EXPECT_TRUE(SamePicture(Cut(Paint(control), area),
                                    Cut(CaptionOnly(control, left), area), "box_caption"));
            control.Destroy();
        }
    }
}

TEST_F(BoxPainterTest, BorderLinesFrameTheControlOverTheCaption) {
    host::Control& radio = Make(kRadioButton, 17, "With border lines that reach the edge");
    zova::SetBorderLines(radio, zova::kBorderLinesAll);
    const host::Bitmap picture = Paint(radio);
    const host::Color line = Record(radio).BorderLineColor;
    for (std::int32_t x = 0; x < kWidth; ++x) {
        EXPECT_EQ(picture.GetPixel(x, 0), line) << x;
        EXPECT_EQ(picture.GetPixel(x, 16), line) << x;
    }
    for (std::int32_t y = 0; y < 17; ++y) {
        EXPECT_EQ(picture.GetPixel(0, y), line) << y;
        EXPECT_EQ(picture.GetPixel(kWidth - 1, y), line) << y;
    }
}

TEST_F(BoxPainterTest, FocusRectangleFramesTheCaptionAreaEvenWithoutACaption) {
    for (const BoxKind* kind : {&kCheckBox, &kRadioButton}) {
        SCOPED_TRACE(kind->Name);
        host::Control& control = Make(*kind, 17, "Caption");
        zova::SetShowCaption(control, false);
        const host::Bitmap unfocused = Paint(control);
        control.SetFocus();
        host::Bitmap expected = unfocused;
        host::Canvas(expected).DrawFocusRect(Rect{kind->CaptionLeft, 0, kWidth, 17});
        EXPECT_TRUE(SamePicture(Paint(control), expected, "box_focused"));
        control.Destroy();
    }
}

TEST_F(BoxPainterTest, TransparentBoxShowsTheParentAtEveryHostColourPixel) {
    for (const BoxKind* kind : {&kCheckBox, &kRadioButton}) {
        SCOPED_TRACE(kind->Name);
        host::Control& control = kind->Make(form, "Caption");
        control.SetBounds({10, 10, 10 + kWidth, 10 + 17});
        control.SetColor(0x00203040);
        const host::Bitmap picture = Paint(control);
        control.SetTransparent(true);
        host::Bitmap expected = picture;
        for (std::int32_t y = 0; y < 17; ++y) {
            for (std::int32_t x = 0; x < kWidth; ++x) {
                if (picture.GetPixel(x, y) == 0x00203040) expected.SetPixel(x, y, kFormColor);
            }
        }
        // The radio circle's corners are the host colour; the check box square has none.
        const bool cornersSeeThrough = kind == &kRadioButton;
        EXPECT_EQ(expected.GetPixel(2, 2) == kFormColor, cornersSeeThrough);
        EXPECT_EQ(expected.GetPixel(8, 8) == kFormColor, false);
        EXPECT_TRUE(SamePicture(Shown(control), expected, "box_transparent"));
        control.Destroy();
    }
}

}  // namespace
