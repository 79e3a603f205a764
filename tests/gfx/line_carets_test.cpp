// Carets and selections in a shaped line: at the leading edge of each cluster in its own
// direction, the end of the text at the end of the paragraph's direction, selections in as many
// pieces as the visual order makes of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gfx/line_carets.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tests/gfx/text_picture_support.h"

namespace host {
namespace {

using host_test::DejaVu11;

constexpr std::uint32_t kLine = DT_SINGLELINE | DT_NOPREFIX;

std::int32_t W(std::string_view text) {
    return MeasureText(DejaVu11(), text).Width;
}

const std::string kAlef = "\u05d0", kBet = "\u05d1", kGimel = "\u05d2";

TEST(LineCarets, LeftToRightCaretsStandAfterTheCharactersBefore) {
    const LineCarets carets(ShapeText(DejaVu11(), "ae\u0301b", kLine));
    EXPECT_EQ(carets.CaretX(0), 0);
    EXPECT_EQ(carets.CaretX(1), W("a"));
    EXPECT_EQ(carets.CaretX(3), W("ae\u0301"));
    EXPECT_EQ(carets.CaretX(4), carets.Width());
    EXPECT_EQ(carets.PositionAt(W("a") + 1), 1u);
    EXPECT_EQ(carets.PositionAt(-50), 0u);
    EXPECT_EQ(carets.PositionAt(500), 4u);
}

TEST(LineCarets, MixedDirectionsPlaceCaretsAndSelectionsVisually) {
    // Shown as "ab " then gimel, bet, alef from left to right.
    const LineCarets carets(ShapeText(DejaVu11(), "ab " + kAlef + kBet + kGimel, kLine));
    const std::int32_t hebrew = W("ab ");
    const std::int32_t end = carets.Width();
    ASSERT_EQ(end, hebrew + W(kAlef) + W(kBet) + W(kGimel));
    const std::vector<std::int32_t> expected = {
        0, W("a"), W("ab"), end, end - W(kAlef), hebrew + W(kGimel), end};
    for (std::size_t p = 0; p < expected.size(); ++p) {
        EXPECT_EQ(carets.CaretX(p), expected[p]) << "position " << p;
    }
    // Nearest caret for x: the left half of gimel is the end of the text (first of equals: 3).
    EXPECT_EQ(carets.PositionAt(hebrew + W(kGimel)), 5u);
    EXPECT_EQ(carets.PositionAt(end), 3u);

    // "b", the space and alef: two pieces, the second at the right end.
    EXPECT_EQ(carets.SelectionSpans(1, 4),
              (std::vector<ColumnSpan>{{W("a"), hebrew}, {end - W(kAlef), end}}));
    EXPECT_EQ(carets.SelectionSpans(3, 6), (std::vector<ColumnSpan>{{hebrew, end}}));
}

TEST(LineCarets, ARightToLeftParagraphStartsAtTheRight) {
    const LineCarets carets(ShapeText(DejaVu11(), kAlef + kBet, kLine));
    EXPECT_EQ(carets.CaretX(0), carets.Width());
    EXPECT_EQ(carets.CaretX(1), W(kBet));
    EXPECT_EQ(carets.CaretX(2), 0);
}

}  // namespace
}  // namespace host
