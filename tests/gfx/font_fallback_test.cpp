// Fallback faces: a character the font's face lacks comes from the best-ranked installed face
// that has it; the font's character set puts faces for its language first, and changes nothing
// for what the font's own face draws.
#include <gtest/gtest.h>

#include <string>

#include "host/gfx/charset_languages.h"
#include "host/gfx/font_fallback.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

std::string FileOf(std::uint8_t charSet, char32_t code) {
    const FaceChoice* choice = FallbackFaces("DejaVu Sans Mono", 400, false, charSet).For(code);
    if (!choice) return "";
    return choice->File.substr(choice->File.rfind('/') + 1);
}

TEST(FontFallback, TheCharacterSetRanksFacesOfItsLanguageFirst) {
    Font probe = host_test::DejaVu11();
    probe.Face = "DejaVu Sans Mono";
    if (ResolvedFontFile(probe).find("DejaVuSansMono") == std::string::npos) {
        GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    }
    const char32_t beh = 0x0628;
    EXPECT_EQ(FileOf(0, beh), "DejaVuSansMono.ttf");
    // Hebrew first: a face that serves Hebrew (and has beh) ranks above the family.
    const std::string hebrew = FileOf(177, beh);
    EXPECT_NE(hebrew, "DejaVuSansMono.ttf");
    EXPECT_FALSE(hebrew.empty());
    EXPECT_EQ(FileOf(0, 0x10FFFD), "") << "a character no face has";

    Font hinted = host_test::DejaVu11();
    hinted.CharSet = 222;  // Thai
    const ShapedText& plain = ShapeText(host_test::DejaVu11(), "Abc", DT_SINGLELINE);
    const ShapedText& thai = ShapeText(hinted, "Abc", DT_SINGLELINE);
    ASSERT_EQ(plain.Lines[0].Glyphs.size(), thai.Lines[0].Glyphs.size());
    for (std::size_t i = 0; i < plain.Lines[0].Glyphs.size(); ++i) {
        EXPECT_EQ(plain.Lines[0].Glyphs[i].Index, thai.Lines[0].Glyphs[i].Index);
        EXPECT_EQ(thai.Lines[0].Glyphs[i].Face, 0) << "the font's own face draws Latin";
    }
}

TEST(FontFallback, CharacterSetsNameTheirLanguages) {
    EXPECT_EQ(LanguageOfCharset(177), "he");
    EXPECT_EQ(LanguageOfCharset(128), "ja");
    EXPECT_EQ(LanguageOfCharset(134), "zh-cn");
    EXPECT_EQ(LanguageOfCharset(1), "");
}

}  // namespace
}  // namespace host
