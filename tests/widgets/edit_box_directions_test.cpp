// The edit box in mixed directions: each caret place where a character of the paragraph's
// direction typed there would show, Left and Right walking the places on screen (also across
// runs of the other direction and numbers inside them), Home and End at the text's start and
// end, Ctrl+arrows by words in the paragraph's direction, and Shift+arrow selections painted in
// as many pieces as the visual order makes.

#include <optional>
#include <string>
#include <vector>

#include "host/gfx/line_carets.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "host/widgets/edit_box.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

constexpr Rect kBoxBounds{10, 10, 300, 32};
// The edge (2) and the text margin (1) before the first character.
constexpr std::int32_t kTextStart = kBoxBounds.Left + 3;
// The rows of the text line on the form.
constexpr std::int32_t kLineTop = 15, kLineBottom = 28;

const std::string kAlef = "\u05d0", kBet = "\u05d1", kGimel = "\u05d2";
const std::string kArabic = "\u0645\u0631\u062d\u0628\u0627";  // five joined letters

class EditBoxDirections : public UiTest {
  protected:
    EditBoxDirections() : box(NewEditBox(*form, "")) {
        box.SetBounds(kBoxBounds);
        ShowForm();
        box.SetFocus();
        app->ProcessPending();
    }

    std::int32_t W(std::string_view text) const { return MeasureText(box.GetFont(), text).Width; }

    // The columns of the line painted in the highlight colour, from the text's start; the caret
    // is hidden first (it blinks off), so that it covers none of them.
    std::vector<ColumnSpan> HighlightedColumns() {
        RunFor(*app, backend, EditBox::kCaretBlinkMs);
        EXPECT_FALSE(box.CaretShown());
        std::vector<ColumnSpan> spans;
        for (std::int32_t x = kBoxBounds.Left; x < kBoxBounds.Right; ++x) {
            bool lit = false;
            for (std::int32_t y = kLineTop; y < kLineBottom && !lit; ++y) {
                lit = ScreenAt(x, y) == GetSysColor(COLOR_HIGHLIGHT);
            }
            if (!lit) continue;
            if (!spans.empty() && spans.back().Right == x - kTextStart) {
                ++spans.back().Right;
            } else {
                spans.push_back(ColumnSpan{x - kTextStart, x - kTextStart + 1});
            }
        }
        return spans;
    }

    EditBox& box;
};

// A caret place: the position and its x from the text's start (none where joined letters make
// it a matter of the font: such a place need only lie between its neighbours).
struct Stop {
    std::size_t Position;
    std::optional<std::int32_t> X;
};

struct Case {
    const char* Name;
    std::string Text;
    std::vector<Stop> Stops;  // left to right
    std::size_t HomeStop;     // the index in Stops of position 0
    int ShiftRights;          // Shift+Right presses from the leftmost place
    std::vector<ColumnSpan> Selected;
};

TEST_F(EditBoxDirections, CaretsArrowsHomeEndAndSelectionsFollowTheScreen) {
    const std::string ab = "ab ", digits = "12";
    const std::vector<Case> cases = {
        {"Hebrew after Latin: the caret after the space stays with it",
         "ab " + kAlef + kBet + kGimel,
         {{0, 0},
          {1, W("a")},
          {2, W("ab")},
          {3, W(ab)},
          {5, W(ab) + W(kGimel)},
          {4, W(ab) + W(kGimel) + W(kBet)},
          {6, W(ab + kGimel + kBet + kAlef)}},
         0,
         4,  // "ab " and alef, bet: the gimel between them stays unselected
         {{0, W(ab)}, {W(ab) + W(kGimel), W(ab + kGimel + kBet + kAlef)}}},
        {"a number at the end of Hebrew",
         kAlef + kBet + kGimel + " 12",
         {{6, 0},
          {5, W("1")},
          {4, W(digits)},
          {3, W("12 ")},
          {2, W("12 ") + W(kGimel)},
          {1, W("12 ") + W(kGimel) + W(kBet)},
          {0, W("12 " + kGimel + kBet + kAlef)}},
         6,
         4,
         {{0, W("12 ") + W(kGimel)}}},
        {"Arabic with a number: Left walks the digits on screen",
         kArabic + " 123",
         {{9, 0},
          {7, W("1")},
          {8, W(digits)},
          {6, W("123")},
          {5, W("123 ")},
          {4, std::nullopt},
          {3, std::nullopt},
          {2, std::nullopt},
          {1, std::nullopt},
          {0, W("123 " + kArabic)}},
         9,
         1,  // the place between 1 and 2 selects "23", typed after it
         {{W("1"), W("123")}}},
        {"Hebrew with a number inside Latin",
         "ab " + kAlef + kBet + " 12",
         {{0, 0},
          {1, W("a")},
          {2, W("ab")},
          {3, W(ab)},
          {7, W("ab 1")},
          {6, W("ab 12")},
          {5, W("ab 12 ")},
          {4, W("ab 12 ") + W(kBet)},
          {8, W("ab 12 " + kBet + kAlef)}},
         0,
         5,  // "ab " with alef, bet and the space after them, around the number
         {{0, W(ab)}, {W("ab 12"), W("ab 12 " + kBet + kAlef)}}},
        {"Latin inside Hebrew",
         kAlef + kBet + " cd",
         {{5, 0},
          {4, W("c")},
          {3, W("cd")},
          {2, W("cd ")},
          {1, W("cd ") + W(kBet)},
          {0, W("cd " + kBet + kAlef)}},
         5,
         1,
         {{W("c"), W("cd")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        box.SetCaption(c.Text);
        ASSERT_EQ(c.Stops[c.HomeStop].Position, 0u);
        PressKey(VK_HOME);
        EXPECT_EQ(box.Model().Caret(), 0u);
        PressKey(VK_END);
        EXPECT_EQ(box.Model().Caret(), box.Model().Text().size());

        // Every place, left to right by Right from the leftmost (Home or End), then back by Left.
        PressKey(c.HomeStop == 0 ? VK_HOME : VK_END);
        ASSERT_EQ(box.Model().Caret(), c.Stops.front().Position);
        std::int32_t lastX = -1;
        for (std::size_t i = 0; i < c.Stops.size(); ++i) {
            if (i > 0) PressKey(VK_RIGHT);
            const Stop& stop = c.Stops[i];
            EXPECT_EQ(box.Model().Caret(), stop.Position) << "step " << i;
            const std::int32_t x = box.PositionX(box.Model().Caret()) - 1;  // less the margin
            if (stop.X) {
                EXPECT_EQ(x, *stop.X) << "position " << stop.Position;
            }
            EXPECT_GT(x, lastX) << "position " << stop.Position;
            lastX = x;
        }
        PressKey(VK_RIGHT);  // no further right
        EXPECT_EQ(box.Model().Caret(), c.Stops.back().Position);
        for (std::size_t i = c.Stops.size() - 1; i-- > 0;) {
            PressKey(VK_LEFT);
            EXPECT_EQ(box.Model().Caret(), c.Stops[i].Position) << "back to step " << i;
        }

        for (int i = 0; i < c.ShiftRights; ++i) PressKey(VK_RIGHT, {VK_SHIFT});
        EXPECT_EQ(box.Model().Caret(), c.Stops[c.ShiftRights].Position);
        EXPECT_EQ(HighlightedColumns(), c.Selected);
        WritePngIfFailed(Screen(), "edit_box_directions");

        // Without Shift a selection gives way to its end on that side of the screen.
        PressKey(VK_LEFT);
        EXPECT_FALSE(box.Model().HasSelection());
        EXPECT_EQ(box.Model().Caret(), c.Stops.front().Position);
        for (int i = 0; i < c.ShiftRights; ++i) PressKey(VK_RIGHT, {VK_SHIFT});
        PressKey(VK_RIGHT);
        EXPECT_FALSE(box.Model().HasSelection());
        EXPECT_EQ(box.Model().Caret(), c.Stops[c.ShiftRights].Position);
    }
}

// In right-to-left text the next word lies to the left: Ctrl+Left goes on, Ctrl+Right back.
TEST_F(EditBoxDirections, CtrlArrowsFollowTheParagraphsDirection) {
    box.SetCaption("\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd");  // two words
    PressKey(VK_HOME);
    for (const std::size_t stop : {5u, 9u}) {
        PressKey(VK_LEFT, {VK_CONTROL});
        EXPECT_EQ(box.Model().Caret(), stop);
    }
    for (const std::size_t stop : {5u, 0u}) {
        PressKey(VK_RIGHT, {VK_CONTROL});
        EXPECT_EQ(box.Model().Caret(), stop);
    }
    PressKey(VK_LEFT, {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(box.Model().SelectionEnd(), 5u);
}

}  // namespace
}  // namespace host::test
