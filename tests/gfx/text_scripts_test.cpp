// Text in every script: each sample finds a face for every character, right-to-left words run
// right to left, Arabic letters join, and Latin measures as its characters' advances.
#include <gtest/gtest.h>
#include <hb-ft.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "host/gfx/freetype_library.h"
#include "host/gfx/glyph_cache.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/text_picture_support.h"
#include "tools/script_samples.h"

namespace host {
namespace {

using host_test::DejaVu11;
using zova_tools::kScriptSamples;

constexpr std::uint32_t kLine = DT_SINGLELINE | DT_NOPREFIX;

struct TestFace {
    const char* Family;
    const char* File;  // part of its file's name
};
constexpr TestFace kScriptFaces[] = {
    {"Noto Sans Arabic", "NotoSansArabic"},         {"Noto Sans Hebrew", "NotoSansHebrew"},
    {"Noto Sans Devanagari", "NotoSansDevanagari"}, {"Noto Sans Thai", "NotoSansThai"},
    {"WenQuanYi Micro Hei", "wqy-microhei"},        {"Noto Color Emoji", "NotoColorEmoji"}};

class TextScripts : public testing::Test {
  protected:
    void SetUp() override {
        for (const TestFace& face : kScriptFaces) {
            Font font = DejaVu11();
            font.Face = face.Family;
            if (ResolvedFontFile(font).find(face.File) == std::string::npos) {
                GTEST_SKIP() << face.Family << " is not installed";
            }
        }
    }
};

TEST_F(TextScripts, EverySampleFindsAGlyphForEveryCharacter) {
    for (const auto& sample : kScriptSamples) {
        const ShapedText& shaped = ShapeText(DejaVu11(), sample.Text, kLine);
        ASSERT_EQ(shaped.Lines.size(), 1u);
        EXPECT_FALSE(shaped.Lines[0].Glyphs.empty()) << sample.Name;
        for (const PlacedGlyph& g : shaped.Lines[0].Glyphs) {
            EXPECT_NE(g.Index, 0u) << sample.Name << ": a missing-glyph box";
        }
        EXPECT_GT(shaped.Lines[0].Width, 0) << sample.Name;
    }
}

// The glyph a lone character shapes to, and the face it comes from.
PlacedGlyph LoneGlyph(std::string_view character) {
    const ShapedText& shaped = ShapeText(DejaVu11(), character, kLine);
    EXPECT_EQ(shaped.Lines[0].Glyphs.size(), 1u) << character;
    return shaped.Lines[0].Glyphs.at(0);
}

TEST_F(TextScripts, RightToLeftWordsRunFromTheRight) {
    // Hebrew letters have one form each, so the word's glyphs are its letters, reversed.
    const std::string word = "\u05d0\u05d1\u05d2";  // alef bet gimel
    const ShapedText& shaped = ShapeText(DejaVu11(), word, kLine);
    const std::vector<PlacedGlyph>& glyphs = shaped.Lines[0].Glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].Index, LoneGlyph("\u05d2").Index);
    EXPECT_EQ(glyphs[2].Index, LoneGlyph("\u05d0").Index);
    EXPECT_LT(glyphs[0].X, glyphs[2].X);

    // Left-to-right text around it keeps its place; the Hebrew word stands between.
    const ShapedText& mixed = ShapeText(DejaVu11(), "ab \u05d0\u05d1 cd", kLine);
    const std::vector<PlacedGlyph>& m = mixed.Lines[0].Glyphs;
    ASSERT_EQ(m.size(), 8u);
    EXPECT_EQ(m[0].Index, LoneGlyph("a").Index);
    EXPECT_EQ(m[3].Index, LoneGlyph("\u05d1").Index);
    EXPECT_EQ(m[4].Index, LoneGlyph("\u05d0").Index);
    EXPECT_EQ(m[7].Index, LoneGlyph("d").Index);
}

// The width HarfBuzz gives text on its own, with a face opened apart from the glyph cache.
std::int32_t HarfBuzzWidth(const std::string& file, std::int32_t pixelsPerEm,
                           std::string_view text) {
    FT_Face face = nullptr;
    EXPECT_EQ(FT_New_Face(TheFreeTypeLibrary(), file.c_str(), 0, &face), 0);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
    hb_font_t* font = hb_ft_font_create(face, nullptr);
    hb_ft_font_set_load_flags(font, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::int32_t width = 0;
    for (unsigned i = 0; i < count; ++i) width += (positions[i].x_advance + 32) >> 6;
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    FT_Done_Face(face);
    return width;
}

TEST_F(TextScripts, ArabicLettersJoinAndMeasureAsHarfBuzzShapesThem) {
    const std::string word = "\u0628\u0628\u0628";  // beh beh beh: initial, medial, final
    const ShapedText& shaped = ShapeText(DejaVu11(), word, kLine);
    const std::vector<PlacedGlyph>& glyphs = shaped.Lines[0].Glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    const std::uint32_t isolated = LoneGlyph("\u0628").Index;
    const std::set<std::uint32_t> forms{glyphs[0].Index, glyphs[1].Index, glyphs[2].Index};
    EXPECT_EQ(forms.size(), 3u) << "final, medial and initial forms differ";
    EXPECT_EQ(forms.count(isolated), 0u) << "no letter keeps its isolated form";

    const std::shared_ptr<SizedFace> face = shaped.Faces.at(glyphs[0].Face).Get();
    ASSERT_TRUE(face);
    const std::string sample(kScriptSamples[6].Text);
    const ShapedText& sentence = ShapeText(DejaVu11(), sample, kLine);
    const std::int32_t spaceWidth = ScaleFont(DejaVu11()).Advance(U' ');
    // The words and the space between them come from the one face that has Arabic.
    EXPECT_EQ(sentence.Lines[0].Width,
              HarfBuzzWidth(face->File().Choice().File, face->PixelsPerEm(),
                            "\u0645\u0631\u062d\u0628\u0627") +
                  spaceWidth +
                  HarfBuzzWidth(face->File().Choice().File, face->PixelsPerEm(),
                                "\u0628\u0627\u0644\u0639\u0627\u0644\u0645"));
}

TEST_F(TextScripts, ClustersMeasureOnTheirFirstCharacterAndKeepTheirBaseFace) {
    // e + combining acute, a thumb with its skin tone, a flag's two regional indicators.
    const ShapedText& shaped =
        ShapeText(DejaVu11(), "e\u0301\U0001F44D\U0001F3FD\U0001F1EB\U0001F1F7", kLine);
    const std::vector<bool> starts{true, false, true, false, true, false, true};
    EXPECT_EQ(shaped.ClusterStarts, starts);
    for (const std::size_t inside : {1u, 3u, 5u}) EXPECT_EQ(shaped.Advances[inside], 0);
    EXPECT_GT(shaped.Advances[0], 0);
    EXPECT_EQ(shaped.Advances[0] + shaped.Advances[2] + shaped.Advances[4], shaped.Lines[0].Width);
}

TEST_F(TextScripts, EmojiAreOneColourPictureACluster) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    const std::vector<Case> cases = {{"skin tone", "\U0001F44D\U0001F3FD"},
                                     {"flag", "\U0001F1EB\U0001F1F7"},
                                     {"family", "\U0001F468\u200D\U0001F469\u200D\U0001F467"},
                                     {"picture by default", "\U0001F600"},
                                     {"picture asked for", "\u2764\uFE0F"}};
    const std::int32_t lineHeight = GetTextMetrics(DejaVu11()).Height;
    for (const Case& c : cases) {
        const ShapedText& shaped = ShapeText(DejaVu11(), c.Text, kLine);
        const std::vector<PlacedGlyph>& glyphs = shaped.Lines[0].Glyphs;
        ASSERT_EQ(glyphs.size(), 1u) << c.Name;
        const std::shared_ptr<SizedFace> face = shaped.Faces.at(glyphs[0].Face).Get();
        ASSERT_TRUE(face) << c.Name;
        const GlyphImage& picture = face->GlyphAt(glyphs[0].Index);
        EXPECT_FALSE(picture.Colour.empty()) << c.Name;
        // Scaled down to the line, not drawn at the face's 109-pixel strike.
        EXPECT_LE(picture.Height, lineHeight + 2) << c.Name;
        EXPECT_GT(picture.Height, lineHeight / 2) << c.Name;
    }
    // Asked for as text, the heart stays the font's own glyph.
    const ShapedText& text = ShapeText(DejaVu11(), "\u2764\uFE0E", kLine);
    EXPECT_EQ(text.Lines[0].Glyphs.at(0).Face, 0);
}

// What a layout shows: per line its width and direction, then its glyphs (index, face, place).
using DrawnItem =
    std::tuple<std::int64_t, bool, std::uint32_t, std::uint16_t, std::int32_t, std::int32_t>;

std::vector<DrawnItem> Drawn(const ShapedText& text) {
    std::vector<DrawnItem> drawn;
    for (const ShapedLine& line : text.Lines) {
        drawn.emplace_back(line.Width, line.RightToLeft, 0, 0, 0, 0);
        for (const PlacedGlyph& g : line.Glyphs) {
            drawn.emplace_back(0, false, g.Index, g.Face, g.X, g.Y);
        }
    }
    return drawn;
}

// A layout made afresh does not depend on what was laid out before it (the working storage
// one layout leaves behind serves the next): texts of several paragraphs, directions, faces
// and breaks, laid out in one order and in the other, give the same glyphs.
TEST_F(TextScripts, ALayoutDoesNotDependOnTheLayoutsBeforeIt) {
    struct Case {
        const char* Text;
        std::uint32_t Flags;
        std::int64_t Width;
    };
    const Case cases[] = {
        {"\u05e9\u05dc\u05d5\u05dd\n\u0645\u0631\u062d\u0628\u0627 abc\n\u05e2\u05d5\u05dc\u05dd "
         "12",
         0, 0},
        {"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e0a\u0e32\u0e27\u0e42\u0e25\u0e01 \u4f60\u597d",
         DT_WORDBREAK, 30},
        {"&Plain caption", DT_SINGLELINE, 0},
        {"\U0001F44D\U0001F3FD \u0928\u092e\u0938\u094d\u0924\u0947",
         DT_SINGLELINE | DT_END_ELLIPSIS, 20},
        {"", 0, 0},
        {"x\r\ny\r\nz", 0, 0},
    };
    std::vector<std::vector<DrawnItem>> forward;
    for (const Case& c : cases) {
        forward.push_back(Drawn(LayOutShapedText(DejaVu11(), c.Text, c.Flags, c.Width)));
    }
    for (std::size_t i = std::size(cases); i-- > 0;) {
        EXPECT_EQ(
            Drawn(LayOutShapedText(DejaVu11(), cases[i].Text, cases[i].Flags, cases[i].Width)),
            forward[i])
            << cases[i].Text;
    }
}

TEST(TextShaping, LatinMeasuresAsTheSumOfItsCharactersAdvances) {
    const ScaledFont font = ScaleFont(DejaVu11());
    if (!font.Face) GTEST_SKIP() << "DejaVu Sans is not installed";
    // Pairs DejaVu kerns or ligates when asked: the defaults leave them apart.
    const std::string text = "AVAWAY Tofu fi ffl To.";
    std::int32_t sum = 0;
    for (const char c : text) sum += font.Advance(static_cast<unsigned char>(c));
    EXPECT_EQ(MeasureText(DejaVu11(), text).Width, sum);
    Font kerned = DejaVu11();
    kerned.KerningAndLigatures = true;
    EXPECT_LT(MeasureText(kerned, text).Width, sum) << "asked for, kerning moves glyphs";
}

}  // namespace
}  // namespace host
