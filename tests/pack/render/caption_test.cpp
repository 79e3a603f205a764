// The caption's flag word and its three looks. Glyph shapes belong to the text engine; these
// tests compare whole renders with each other instead of naming glyph pixels.
#include "pack/render/caption.h"

#include <gtest/gtest.h>

#include <string>

#include "host/gfx/system_colors.h"
#include "host/gfx/text_flags.h"
#include "tests/pack/render/render_support.h"

namespace {

using host::Bitmap;
using host::Canvas;
using host::Rect;
using render_test::Filled;
using render_test::SamePicture;

// The expected words split into a common 0x8804, plus 0x10 with wrapping or 0x20 without, plus 1
// for centre or 2 for right. Right with wrapping is therefore 0x8804 + 0x10 + 2 = 0x8816, and left
// adds nothing.
TEST(CaptionDrawFlags, AddsTheAlignmentAndTheWrapModeToTheCommonFlags) {
    struct Case {
        std::uint8_t Alignment;
        bool WordWrap;
        std::uint32_t Flags;
    };
    const Case cases[] = {
        {zova::kCaptionAlignCenter, false, 0x8825},  // the button's
        {zova::kCaptionAlignLeft, false, 0x8824},    // the check box's and radio button's
        {zova::kCaptionAlignRight, true, 0x8816},
        {zova::kCaptionAlignRight, false, 0x8826},
        {zova::kCaptionAlignCenter, true, 0x8815},
        {7, false, 0x8824},  // unknown codes add nothing
        {255, true, 0x8814},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionDrawFlags(c.Alignment, c.WordWrap), c.Flags)
            << int(c.Alignment) << " " << c.WordWrap;
    }
}

constexpr host::Color kBack = 0x607080;
constexpr host::Color kText = 0x000000;
constexpr host::Color kShadowColor = 0x0000FF;
// Leaves room in the 72 x 24 picture for the one-pixel offset: moved by 1 the rect is (3, 2, 71,
// 22), still inside.
const Rect kRect{2, 1, 70, 21};
const std::uint32_t kFlags = host::DT_CENTER | host::DT_VCENTER | host::DT_SINGLELINE;

struct Render {
    // Must stay declared before Surface, which is constructed on it; members initialise in
    // declaration order.
    Bitmap Picture = Filled(72, 24, kBack);
    Canvas Surface{Picture};
    Render() { Surface.SetFontColor(kText); }
};

// Plain text in a colour, in kRect moved by (offset, offset), on top of what is there.
void Plain(Render& render, host::Color color, std::int32_t offset) {
    // The colour stays set on the canvas afterwards, so each call names its own.
    render.Surface.SetFontColor(color);
    DrawCaptionText(render.Surface, "Caption", host::OffsetRect(kRect, offset, offset), kFlags,
                    true, false, 0);
}

TEST(DrawCaptionText, ShadowIsACopyInTheShadowColourOnePixelDownAndRight) {
    Render shadowed;
    DrawCaptionText(shadowed.Surface, "Caption", kRect, kFlags, true, true, kShadowColor);
    // The canvas state after the call counts too: the font ends in the text colour although the
    // shadow was drawn in another.
    EXPECT_EQ(shadowed.Surface.GetFont().FontColor, kText);
    EXPECT_EQ(shadowed.Surface.GetBrush().Style, host::BrushStyle::Clear);

    Render expected;
    // The shadow goes first so that the text covers it where the two overlap.
    Plain(expected, kShadowColor, 1);
    Plain(expected, kText, 0);
    EXPECT_TRUE(SamePicture(shadowed.Picture, expected.Picture, "caption_shadow"));

    // Both pictures above come from DrawCaptionText, so they would also match if it drew nothing.
    // These checks rule that out: the shadow must change the picture, and plain text must differ
    // from the bare background.
    Render plain;
    Plain(plain, kText, 0);
    EXPECT_NE(plain.Picture, shadowed.Picture);
    EXPECT_NE(plain.Picture, Filled(72, 24, kBack));
}

TEST(DrawCaptionText, DisabledIsEmbossedInTheButtonColoursAndIgnoresTheShadow) {
    Render expected;
    // Highlight one pixel down and right, then the shadow colour over it at the unmoved position.
    Plain(expected, host::SystemColor(host::COLOR_BTNHIGHLIGHT), 1);
    Plain(expected, host::SystemColor(host::COLOR_BTNSHADOW), 0);
    for (const bool shadow : {false, true}) {
        Render disabled;
        DrawCaptionText(disabled.Surface, "Caption", kRect, kFlags, false, shadow, kShadowColor);
        // Unlike the enabled look, this one leaves the font in the button shadow colour, not in
        // kText.
        EXPECT_EQ(disabled.Surface.GetFont().FontColor, host::SystemColor(host::COLOR_BTNSHADOW));
        EXPECT_TRUE(SamePicture(disabled.Picture, expected.Picture, "caption_disabled"));
    }
}

TEST(DrawCaptionText, EmptyTextDrawsNothing) {
    // One picture serves both calls, enabled with shadow and disabled, since a stray pixel from
    // either would remain.
    Render render;
    DrawCaptionText(render.Surface, "", kRect, kFlags, true, true, kShadowColor);
    DrawCaptionText(render.Surface, "", kRect, kFlags, false, false, kShadowColor);
    EXPECT_EQ(render.Picture, Filled(72, 24, kBack));
}

}  // namespace
