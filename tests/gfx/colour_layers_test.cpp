// Glyphs of coloured layers (COLR and CPAL): each layer in its palette colour and opacity, one
// over the other, and a layer of the text's own colour in the colour the text is drawn in.
#include <gtest/gtest.h>

#include <string>

#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using namespace host_test;

// tests/fonts/make_colour_layers_font.py: at 10 pixels per em, U+E000 is a red square 6 pixels
// wide from x = 1 with a 2 x 2 square of the text colour inside, U+E001 the same square in blue
// at alpha 128. Ascent 8.
Font ColourLayersFont() {
    Font font = DejaVu11();
    font.Face = "Zova Colour Layers Test";
    font.Height = -10;
    font.FontColor = MakeRgb(0, 128, 0);
    return font;
}

TEST(ColourLayers, EachLayerDrawsInItsColourAndTheTextColourLayerInTheTexts) {
    const Font font = ColourLayersFont();
    if (ResolvedFontFile(font).find("ZovaColourLayersTest") == std::string::npos) {
        GTEST_SKIP() << font.Face << " is not in the test fonts";
    }
    const DrawnText drawn =
        DrawText("\uE000\uE001", Rect{0, 0, 18, 10}, DT_SINGLELINE | DT_NOPREFIX, {18, 10}, font);
    // Blue at 128 of 255 over white: (255 * 127 + 127) / 255 = 127 in red and green.
    const Legend legend = {{kWhite, '.'},
                           {MakeRgb(255, 0, 0), 'R'},
                           {MakeRgb(0, 128, 0), 'g'},
                           {MakeRgb(127, 127, 255), 'b'}};
    EXPECT_TRUE(MatchesMap(drawn.Picture,
                           Rows({
                               "..................",
                               "..................",
                               ".RRRRRR..bbbbbb...",
                               ".RRRRRR..bbbbbb...",
                               ".RRggRR..bbbbbb...",
                               ".RRggRR..bbbbbb...",
                               ".RRRRRR..bbbbbb...",
                               ".RRRRRR..bbbbbb...",
                               "..................",
                               "..................",
                           }),
                           legend, "colour_layers"));
    EXPECT_EQ(MeasureText(font, "\uE000\uE001").Width, 16);
}

}  // namespace
}  // namespace host
