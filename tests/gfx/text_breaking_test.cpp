// Breaking and shortening text beyond ASCII: lines end where the Unicode rules allow (dictionary
// words in Thai, between ideographs), never inside a cluster; an ellipsis keeps whole clusters;
// a prefix underlines the whole cluster it marks.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using host_test::DejaVu11;

// The shown characters of each line, as UTF-8.
std::vector<std::string> LinesOf(std::string_view text, std::uint32_t flags, std::int64_t width) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const ShapedLine& line : ShapeText(DejaVu11(), text, flags, width).Lines) {
        lines.push_back(EncodeUtf8(codes.substr(line.Start, line.End - line.Start)) +
                        (line.Ellipsis ? "..." : ""));
    }
    return lines;
}

std::int32_t Width(std::string_view text) {
    return MeasureText(DejaVu11(), text).Width;
}

TEST(TextBreaking, LinesEndAtUnicodeOpportunitiesBeyondAscii) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string FitsFirst;  // the rectangle is as wide as this
        std::vector<std::string> Lines;
    };
    const std::string thai1 = "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35";              // hello
    const std::string thai2 = "\u0e0a\u0e32\u0e27", thai3 = "\u0e42\u0e25\u0e01";  // people, world
    const std::vector<Case> cases = {
        {"Thai dictionary words", thai1 + thai2 + thai3, thai1 + thai2, {thai1 + thai2, thai3}},
        {"between ideographs",
         "\u4f60\u597d\u4e16\u754c",
         "\u4f60\u597d\u4e16",
         {"\u4f60\u597d\u4e16", "\u754c"}},
        {"no line starts with an ideographic comma",
         "\u4f60\u597d\uff0c\u4e16\u754c",
         "\u4f60\u597d",
         {"\u4f60", "\u597d\uff0c", "\u4e16\u754c"}},
        {"Hebrew words after a space",
         "\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd",
         "\u05e9\u05dc\u05d5\u05dd ",
         {"\u05e9\u05dc\u05d5\u05dd ", "\u05e2\u05d5\u05dc\u05dd"}},
        {"a mark stays with its letter",
         "ab\u00e9 cde\u0301f",
         "ab\u00e9 cde",
         {"ab\u00e9 ", "cde\u0301f"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesOf(c.Text, DT_WORDBREAK | DT_NOPREFIX, Width(c.FitsFirst)), c.Lines)
            << c.Name;
    }
}

// A space may carry a mark (Thai SARA AM after a space is one cluster with it): a line that
// drops the space after an overlong word must not drop half a cluster.
TEST(TextBreaking, NoLineBeginsOrEndsInsideACluster) {
    const std::vector<std::string> texts = {"mmmmmmmmmm ำx", "Supercalifragilistic ́ab",
                                            "ab ำ cd ำำ ef", "x👍🏽 🇫🇷🇫🇷 y"};
    for (const std::string& text : texts) {
        for (std::int64_t width = 0; width <= 60; width += 3) {
            for (const std::uint32_t align : {DT_LEFT, DT_CENTER}) {
                const ShapedText& shaped =
                    ShapeText(DejaVu11(), text, DT_WORDBREAK | DT_NOPREFIX | align, width);
                std::int64_t sum = 0;
                for (const ShapedLine& line : shaped.Lines) {
                    EXPECT_TRUE(shaped.ClusterStarts[line.Start]) << text << " at " << width;
                    EXPECT_TRUE(shaped.ClusterStarts[line.End]) << text << " at " << width;
                    std::int64_t glyphs = 0;
                    for (const PlacedGlyph& g : line.Glyphs) glyphs += g.Advance;
                    EXPECT_EQ(glyphs, line.Width) << text << " at " << width;
                    sum += line.Width;
                }
                EXPECT_GT(sum, 0) << text;
            }
        }
    }
}

TEST(TextBreaking, AsciiKeepsTheMeasuredRules) {
    // A hyphen before a digit holds, a slash before a letter breaks.
    EXPECT_EQ(LinesOf("mmm-123", DT_WORDBREAK, Width("mmm-")),
              (std::vector<std::string>{"mmm-123"}));
    EXPECT_EQ(LinesOf("mmm/iii", DT_WORDBREAK, Width("mmm/")),
              (std::vector<std::string>{"mmm/", "iii"}));
}

TEST(TextBreaking, AnEllipsisNeverCutsACluster) {
    const std::int32_t dots = Width("...");
    struct Case {
        std::string Text;
        std::int32_t Width;
        std::string Shown;
    };
    const std::vector<Case> cases = {
        // Room for "e" and the dots, not for the accent's cluster as a whole: e goes whole.
        {"ae\u0301bc", Width("ae") + dots, "ae\u0301..."},
        {"abe\u0301\u0301cd", Width("ab") + dots + 1, "ab..."},
        {"x\U0001F1EB\U0001F1F7y", Width("x") + dots, "x..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesOf(c.Text, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, c.Width),
                  std::vector<std::string>{c.Shown})
            << c.Text;
    }
}

TEST(TextBreaking, ARightToLeftLineKeepsItsStartAtTheRightAndItsEllipsisAtTheLeft) {
    const std::string word = "\u05d0\u05d1\u05d2\u05d3\u05d4\u05d5";  // alef .. vav
    const std::int32_t kept = Width("\u05d0\u05d1\u05d2");
    const ShapedText& shaped = ShapeText(
        DejaVu11(), word, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, kept + Width("..."));
    const ShapedLine& line = shaped.Lines.at(0);
    ASSERT_TRUE(line.Ellipsis);
    EXPECT_EQ(line.End, 3u) << "alef, bet and gimel stay";
    ASSERT_EQ(line.Glyphs.size(), 6u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(line.Glyphs[i].Char, PlacedGlyph::kEllipsisChar);
    EXPECT_EQ(line.Glyphs[3].Char, 2u) << "gimel next to the dots";
    EXPECT_EQ(line.Glyphs[5].Char, 0u) << "alef at the right end";
    EXPECT_EQ(line.Glyphs[5].Pen + line.Glyphs[5].Advance, line.Width);
}

TEST(TextBreaking, APrefixUnderlinesTheWholeCluster) {
    // "&e" + combining acute: the underline spans the cluster's advance, less its last pixel.
    const ShapedText& shaped = ShapeText(DejaVu11(), "a&e\u0301b", DT_SINGLELINE);
    ASSERT_EQ(shaped.Lines[0].Underlines.size(), 1u);
    const UnderlineSpan u = shaped.Lines[0].Underlines[0];
    EXPECT_EQ(u.Left, Width("a"));
    EXPECT_EQ(u.Right, Width("a") + Width("e\u0301") - 1);

    const ShapedText& flag = ShapeText(DejaVu11(), "&\U0001F1EB\U0001F1F7", DT_SINGLELINE);
    ASSERT_EQ(flag.Lines[0].Underlines.size(), 1u) << "one underline for the flag";
    EXPECT_EQ(flag.Lines[0].Underlines[0].Right - flag.Lines[0].Underlines[0].Left + 1,
              flag.Lines[0].Width);
}

}  // namespace
}  // namespace host
