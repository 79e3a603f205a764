// Where a wrapped line may end, around each ASCII punctuation character, worked out by DrawText's
// layout with every character 10 pixels wide.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/gfx/text_flags.h"
#include "host/gfx/text_layout.h"
#include "host/gfx/utf8.h"

namespace host {
namespace {

constexpr std::int32_t kAdvance = 10;

// How many characters the first line of text holds in a rectangle `fit` characters wide.
std::size_t FirstLineLength(std::string_view text, std::int64_t fit) {
    const ShownText shown(DecodeUtf8(text), true);
    const std::vector<std::int32_t> advances(shown.Codes.size(), kAdvance);
    const std::vector<bool> clusterStarts(advances.size() + 1, true);
    const std::vector<TextLine> lines =
        LayOutText(shown, ShownWidths{advances, clusterStarts, 3 * kAdvance},
                   DT_WORDBREAK | DT_NOPREFIX, fit * kAdvance);
    return lines.front().End - lines.front().Start;
}

// For c between two characters: 'B' when a line may end before c, 'A' when it may end after it.
std::string BreaksAround(char before, char c, char after) {
    const std::string text = std::string(3, before) + c + std::string(3, after);
    std::string marks;
    marks += FirstLineLength(text, 3) == 3 ? 'B' : '-';
    marks += FirstLineLength(text, 4) == 4 ? 'A' : '-';
    return marks;
}

TEST(LineBreaks, PunctuationBreaksAsGdiDoesBetweenLettersAndDigits) {
    // Each character in "mmm c iii", "mmm c 111", "111 c iii" and "111 c 111". (TAB, which
    // breaks like '|', takes no room and so cannot be counted this way.)
    const std::string_view punctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    for (const char c : punctuation) {
        std::string expected = "-- -- -- --";
        if (std::string_view("$%+\\").find(c) != std::string_view::npos) expected = "B- B- -- --";
        if (c == '-' || c == '/') expected = "-A -- -A --";
        if (std::string_view("!?|}").find(c) != std::string_view::npos) expected = "-A -A -A -A";
        const std::string found = BreaksAround('m', c, 'i') + ' ' + BreaksAround('m', c, '1') +
                                  ' ' + BreaksAround('1', c, 'i') + ' ' + BreaksAround('1', c, '1');
        EXPECT_EQ(found, expected) << "'" << c << "'";
    }
}

TEST(LineBreaks, AfterSpacesEveryWordMayStartALineButClosingMarksAndOpenedBracketsHold) {
    struct Case {
        std::string_view Text;
        std::int64_t Fit;  // in characters
        std::size_t FirstLine;
    };
    const Case cases[] = {
        {"mmm (iii", 4, 4}, {"mmm  iii", 5, 5}, {"1 2", 2, 2},      {"mmm -iii", 4, 4},
        {"mmm !iii", 4, 8}, {"mmm ]iii", 4, 8}, {"mmm }iii", 4, 8}, {"mmm ;iii", 4, 8},
        {"mmm /iii", 4, 8}, {"m( iii", 3, 6},   {"m(  iii", 4, 7},  {"m\" (iii", 3, 7},
        {"m\" iii", 3, 3},  {"m) iii", 3, 3},   {"m) (iii", 3, 3},  {"m$ iii", 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstLineLength(c.Text, c.Fit), c.FirstLine) << c.Text;
    }
}

}  // namespace
}  // namespace host
