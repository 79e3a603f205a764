// Carets and selections in a shaped line: a place of its own for every boundary (where text of
// the paragraph's direction typed there would appear), steps that walk those places across the
// line on screen, selections in as many pieces as the visual order makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/gfx/grapheme_breaks.h"

#include "host/gfx/line_carets.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using host_test::DejaVu11;

constexpr std::uint32_t kLine = DT_SINGLELINE | DT_NOPREFIX;

std::int32_t W(std::string_view text) {
    return MeasureText(DejaVu11(), text).Width;
}

LineCarets CaretsOf(const std::string& text) {
    return LineCarets(ShapeText(DejaVu11(), text, kLine), DecodeUtf8(text));
}

const std::string kAlef = "\u05d0", kBet = "\u05d1", kGimel = "\u05d2";

TEST(LineCarets, LeftToRightCaretsStandAfterTheCharactersBefore) {
    const LineCarets carets = CaretsOf("ae\u0301b");
    EXPECT_EQ(carets.CaretX(0), 0);
    EXPECT_EQ(carets.CaretX(1), W("a"));
    EXPECT_EQ(carets.CaretX(3), W("ae\u0301"));
    EXPECT_EQ(carets.CaretX(4), carets.Width());
    EXPECT_EQ(carets.PositionAt(W("a") + 1), 1u);
    EXPECT_EQ(carets.PositionAt(-50), 0u);
    EXPECT_EQ(carets.PositionAt(500), 4u);
    // A direction mark, which shaping drops, takes no share of the letter before it.
    EXPECT_EQ(CaretsOf("a\u200eb").CaretX(1), W("a"));
}

// Lam and alef are one glyph: the caret between them stands halfway across it.
TEST(LineCarets, ALigatureSharesItsWidthAmongItsClusters) {
    const std::string lamAlef = "\u0644\u0627";
    const LineCarets carets = CaretsOf(lamAlef);
    const std::vector<ColumnSpan> whole = carets.SelectionSpans(0, 2);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(carets.CaretX(0), whole[0].Right);
    EXPECT_EQ(carets.CaretX(1), whole[0].Right - (whole[0].Right - whole[0].Left) / 2);
    EXPECT_EQ(carets.CaretX(2), whole[0].Left);
    EXPECT_EQ(carets.SelectionSpans(0, 1),
              (std::vector<ColumnSpan>{{carets.CaretX(1), whole[0].Right}}));
}

TEST(LineCarets, MixedDirectionsPlaceCaretsAndSelectionsVisually) {
    // Shown as "ab " then gimel, bet, alef from left to right.
    const LineCarets carets = CaretsOf("ab " + kAlef + kBet + kGimel);
    const std::int32_t hebrew = W("ab ");
    const std::int32_t end = carets.Width();
    ASSERT_EQ(end, hebrew + W(kAlef) + W(kBet) + W(kGimel));
    // After the space the caret stays with it (Latin typed there follows the space); at the end
    // it stands at the right end, where Latin typed after the Hebrew would go.
    const std::vector<std::int32_t> expected = {
        0, W("a"), W("ab"), hebrew, end - W(kAlef), hebrew + W(kGimel), end};
    for (std::size_t p = 0; p < expected.size(); ++p) {
        EXPECT_EQ(carets.CaretX(p), expected[p]) << "position " << p;
    }
    EXPECT_EQ(carets.PositionAt(hebrew + W(kGimel)), 5u);
    EXPECT_EQ(carets.PositionAt(hebrew + 1), 3u);
    EXPECT_EQ(carets.PositionAt(end), 6u);

    // "b", the space and alef: two pieces, the second at the right end.
    EXPECT_EQ(carets.SelectionSpans(1, 4),
              (std::vector<ColumnSpan>{{W("a"), hebrew}, {end - W(kAlef), end}}));
    EXPECT_EQ(carets.SelectionSpans(3, 6), (std::vector<ColumnSpan>{{hebrew, end}}));
    // Each character's own columns, wherever the carets beside it stand.
    EXPECT_EQ(carets.ClusterColumns(2), (ColumnSpan{W("ab"), hebrew}));
    EXPECT_EQ(carets.ClusterColumns(3), (ColumnSpan{end - W(kAlef), end}));
    EXPECT_EQ(carets.ClusterColumns(5), (ColumnSpan{hebrew, hebrew + W(kGimel)}));
    EXPECT_EQ(carets.ClusterColumns(6), (ColumnSpan{end, end}));
}

TEST(LineCarets, ARightToLeftParagraphStartsAtTheRight) {
    const LineCarets carets = CaretsOf(kAlef + kBet);
    EXPECT_EQ(carets.CaretX(0), carets.Width());
    EXPECT_EQ(carets.CaretX(1), W(kBet));
    EXPECT_EQ(carets.CaretX(2), 0);
}

// Walking right from the left end must reach every boundary once, each a step further right, and
// walking left must come back the same way: no boundary shares a place with another, also where
// numbers sit inside right-to-left text inside left-to-right text.
TEST(LineCarets, StepsWalkEveryBoundaryOnceAcrossTheLine) {
    const std::string arabic = "\u0645\u0631\u062d\u0628\u0627";  // no lam-alef ligature
    const std::vector<std::string> lines = {
        "ab " + kAlef + kBet + kGimel + " cd",
        kAlef + kBet + " 12 " + kGimel,
        "ab " + kAlef + kBet + " 12",
        "ab " + kAlef + kBet + " 12 " + kGimel + " cd",
        arabic + " 123 abc",
        "x " + arabic + " 45",
        "12 " + kAlef + kBet,
        kAlef + "\u05b8" + kBet + " e\u0301f",  // a Hebrew point and a combining accent
        "\u0633\u0644\u0627\u0645 ab",          // lam and alef drawn as one glyph
    };
    for (const std::string& text : lines) {
        SCOPED_TRACE(text);
        const LineCarets carets = CaretsOf(text);
        const std::vector<bool> starts = GraphemeStarts(DecodeUtf8(text));
        const auto boundaries =
            static_cast<std::size_t>(std::count(starts.begin(), starts.end(), true));
        std::size_t at = carets.PositionAt(-1);
        EXPECT_EQ(carets.CaretX(at), 0);
        std::vector<std::size_t> walk = {at};
        for (std::size_t next = carets.NextPosition(at, true); next != at;
             next = carets.NextPosition(at, true)) {
            EXPECT_GT(carets.CaretX(next), carets.CaretX(at)) << "from " << at << " to " << next;
            walk.push_back(at = next);
        }
        EXPECT_EQ(carets.CaretX(at), carets.Width());
        EXPECT_EQ(walk.size(), boundaries);
        for (std::size_t i = walk.size(); i-- > 1;) {
            EXPECT_EQ(carets.NextPosition(walk[i], false), walk[i - 1]);
        }
        EXPECT_EQ(carets.NextPosition(walk.front(), false), walk.front());
    }
}

}  // namespace
}  // namespace host
