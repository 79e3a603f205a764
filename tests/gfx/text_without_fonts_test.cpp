// With no font installed at all, text takes no room and draws nothing, lines keep a sane
// height, and nothing crashes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/pixel_map_support.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using namespace host_test;

// fontconfig reads its configuration once, at the first lookup; each test runs in a process
// of its own, so pointing it at a configuration without font folders here is early enough.
class NoFonts : public testing::Test {
  protected:
    void SetUp() override {
        const std::filesystem::path folder =
            std::filesystem::path(ZOVA_TEST_OUTPUT_DIR) / "no_fonts";
        std::filesystem::create_directories(folder);
        const std::filesystem::path config = folder / "fonts.conf";
        std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>"
                              << (folder / "cache").string() << "</cachedir>\n</fontconfig>\n";
        setenv("FONTCONFIG_FILE", config.c_str(), 1);
    }
};

TEST_F(NoFonts, TextMeasuresZeroWideWithASaneHeightAndDrawsNothing) {
    const Font font = DejaVu11();
    EXPECT_EQ(ResolvedFontFile(font), "");
    const TextMetrics m = GetTextMetrics(font);
    EXPECT_GE(m.Height, 11);
    EXPECT_EQ(m.Ascent + m.Descent, m.Height);
    EXPECT_EQ(MeasureText(font, "Abc"), (Size{0, m.Height}));
    Font sized = font;
    sized.Height = 20;
    EXPECT_EQ(GetTextMetrics(sized).Height, 20);
    for (const std::uint32_t flags :
         {DT_VCENTER | DT_SINGLELINE | DT_CENTER, DT_WORDBREAK, DT_END_ELLIPSIS | DT_SINGLELINE}) {
        const DrawnText drawn = DrawText("&Abc def", Rect{0, 0, 75, 25}, flags);
        EXPECT_TRUE(InkBox(drawn.Picture).IsEmpty());
        EXPECT_GT(drawn.Result, 0);
    }
    EXPECT_EQ(DrawText("Abc", Rect{0, 0, 75, 25}, DT_CALCRECT | DT_SINGLELINE).R,
              (Rect{0, 0, 0, m.Height}));
}

}  // namespace
}  // namespace host
