// The edit box in every script: the caret, Delete and Backspace move over whole user-perceived
// characters (accents, skin tones, flags), Backspace takes back a Brahmic cluster a sign at a
// time, Ctrl+arrow stops at dictionary words,
// and undo and redo walk back and forth over typing (a step a word), deletion and paste.

#include <initializer_list>
#include <string>
#include <vector>

#include "host/gfx/utf8.h"
#include "host/widgets/edit_box.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

class EditBoxClusters : public UiTest {
  protected:
    EditBoxClusters() : box(NewEditBox(*form, "")) {
        box.SetBounds(Rect{10, 10, 200, 32});
        ShowForm();
        box.SetFocus();
        app->ProcessPending();
    }

    // The text, with the caret as '|'.
    std::string Shown() const {
        std::u32string text = box.Model().Text();
        text.insert(box.Model().Caret(), 1, U'|');
        return EncodeUtf8(text);
    }

    EditBox& box;
};

TEST_F(EditBoxClusters, KeysMoveAndDeleteWholeClusters) {
    struct Case {
        const char* Name;
        std::string Text;  // the caret starts at its end
        std::vector<std::uint32_t> Keys;
        std::string Result;
    };
    const std::string thumb = "\U0001F44D\U0001F3FD", flag = "\U0001F1EB\U0001F1F7";
    const std::vector<Case> cases = {
        {"left over a decomposed accent", "ae\u0301", {VK_LEFT}, "a|e\u0301"},
        {"right over it", "ae\u0301b", {VK_HOME, VK_RIGHT, VK_RIGHT}, "ae\u0301|b"},
        {"delete before it takes the accent too",
         "ae\u0301b",
         {VK_HOME, VK_RIGHT, VK_DELETE},
         "a|b"},
        {"backspace after it", "ae\u0301", {VK_BACK}, "a|"},
        {"left over a skin tone", "x" + thumb, {VK_LEFT}, "x|" + thumb},
        {"backspace after a flag takes all of it", "x" + flag, {VK_BACK}, "x|"},
        {"delete before a flag", flag + flag, {VK_HOME, VK_DELETE}, "|" + flag},
        {"Thai vowel marks stay with their consonant",
         "\u0e2a\u0e27\u0e31",
         {VK_LEFT},
         "\u0e2a|\u0e27\u0e31"},
        {"backspace takes back a Thai vowel mark alone",
         "\u0e2a\u0e27\u0e31",
         {VK_BACK},
         "\u0e2a\u0e27|"},
        {"backspace takes back a Devanagari sign alone", "\u0915\u093f", {VK_BACK}, "\u0915|"},
        {"delete takes a whole Devanagari cluster",
         "\u0915\u093f\u0916",
         {VK_HOME, VK_DELETE},
         "|\u0916"},
        {"Left from the start of Hebrew goes on in typed order",
         "\u05d0\u05d1\u05d2",
         {VK_HOME, VK_LEFT},
         "\u05d0|\u05d1\u05d2"},
        {"delete takes the letter typed next, though it shows on the caret's left",
         "ab \u05d0\u05d1\u05d2",
         {VK_HOME, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DELETE},  // between gimel and bet
         "ab \u05d0\u05d1|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        box.SetCaption(c.Text);
        PressKey(VK_END);
        for (const std::uint32_t key : c.Keys) PressKey(key);
        EXPECT_EQ(Shown(), c.Result);
    }
}

TEST_F(EditBoxClusters, CtrlArrowsStopAtWordsAlsoWithoutSpaces) {
    struct Case {
        const char* Name;
        std::string Text;
        std::vector<std::string> Stops;  // the caret after each Ctrl+Right from the start
    };
    const std::vector<Case> cases = {
        {"Latin", "one, two", {"one, |two", "one, two|"}},
        {"Thai words",
         "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e0a\u0e32\u0e27\u0e42\u0e25\u0e01",
         {"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35|\u0e0a\u0e32\u0e27\u0e42\u0e25\u0e01",
          "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e0a\u0e32\u0e27|\u0e42\u0e25\u0e01",
          "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e0a\u0e32\u0e27\u0e42\u0e25\u0e01|"}},
        {"Chinese words",
         "\u4f60\u597d\u4e16\u754c",
         {"\u4f60\u597d|\u4e16\u754c", "\u4f60\u597d\u4e16\u754c|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        box.SetCaption(c.Text);
        PressKey(VK_HOME);
        for (const std::string& stop : c.Stops) {
            PressKey(VK_RIGHT, {VK_CONTROL});
            EXPECT_EQ(Shown(), stop);
        }
        for (std::size_t i = c.Stops.size(); i-- > 1;) {
            PressKey(VK_LEFT, {VK_CONTROL});
            EXPECT_EQ(Shown(), c.Stops[i - 1]);
        }
    }
}

TEST_F(EditBoxClusters, UndoAndRedoWalkOverWordsDeletionsAndPastes) {
    TypeText("one two");
    PressKey(VK_BACK);
    backend.SetClipboardText("!");
    PressKey('V', {VK_CONTROL});
    ASSERT_EQ(Shown(), "one tw!|");
    for (const char* state : {"one tw|", "one two|", "one |", "|"}) {
        PressKey('Z', {VK_CONTROL});
        EXPECT_EQ(Shown(), state);
    }
    PressKey('Z', {VK_CONTROL});  // nothing more to undo
    EXPECT_EQ(Shown(), "|");
    PressKey('Y', {VK_CONTROL});
    EXPECT_EQ(Shown(), "one |");
    PressKey('Z', {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(Shown(), "one two|");
    EXPECT_EQ(box.Caption(), "one two");

    // A new change after undoing forgets what could be redone.
    PressKey('Z', {VK_CONTROL});
    TypeText("x");
    PressKey('Y', {VK_CONTROL});
    EXPECT_EQ(Shown(), "one x|");
}

}  // namespace
}  // namespace host::test
