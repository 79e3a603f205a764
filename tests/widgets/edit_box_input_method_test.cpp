// The edit box and the system's text input: on only while a control that takes characters has
// the focus, placed at the caret; an input method's composition shown underlined at the caret
// until it commits or ends; the PRIMARY selection set by selecting and pasted by a middle click.

#include <initializer_list>
#include <string>

#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/push_button.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

constexpr Rect kBoxBounds{10, 10, 200, 32};
// The edge (2) and the text margin (1) before the first character.
constexpr std::int32_t kTextStart = kBoxBounds.Left + 3;

class EditBoxInputMethod : public UiTest {
  protected:
    EditBoxInputMethod() : button(NewPushButton(*form, "OK")), box(NewEditBox(*form, "ab")) {
        button.SetBounds(Rect{10, 50, 80, 75});
        box.SetBounds(kBoxBounds);
        ShowForm();
        button.SetFocus();
        app->ProcessPending();
    }

    void FocusBox() {
        box.SetFocus();
        PressKey(VK_END);
    }
    void Compose(const std::string& text, std::int32_t cursor) {
        backend.Compose(form->Window(), text, cursor);
        app->ProcessPending();
    }
    std::int32_t Width(std::string_view text) const {
        return MeasureText(box.GetFont(), text).Width;
    }

    PushButton& button;
    EditBox& box;
};

TEST_F(EditBoxInputMethod, TextInputIsOnOnlyWhileTheBoxHasTheFocusAndFollowsItsCaret) {
    EXPECT_FALSE(backend.TextInput()) << "a focused button takes no text";
    FocusBox();
    ASSERT_TRUE(backend.TextInput());
    EXPECT_EQ(backend.TextInput()->Window, form->Window());
    EXPECT_EQ(backend.TextInput()->Caret.Left, kTextStart + Width("ab"));
    PressKey(VK_HOME);
    EXPECT_EQ(backend.TextInput()->Caret.Left, kTextStart);
    EXPECT_GT(backend.TextInput()->Caret.Height(), 0);
    button.SetFocus();
    app->ProcessPending();
    EXPECT_FALSE(backend.TextInput());
}

TEST_F(EditBoxInputMethod, ACompositionShowsUnderlinedAtTheCaretThenCommitsOrEnds) {
    FocusBox();
    Compose("ni", 1);
    EXPECT_EQ(box.Caption(), "ab") << "composing changes no text";
    EXPECT_EQ(box.Composition(), U"ni");
    EXPECT_EQ(backend.TextInput()->Caret.Left, kTextStart + Width("abn"));
    // The underline: one row at the bottom of the text line, under the composed text only.
    const std::int32_t underlineRow = 10 + 2 + (18 / 2 - 13 / 2) + 13 - 1;
    EXPECT_EQ(ScreenAt(kTextStart + Width("ab") + 1, underlineRow),
              ResolveColor(box.GetFont().FontColor));
    EXPECT_EQ(ScreenAt(kTextStart + Width("abni") + 2, underlineRow), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ScreenAt(kTextStart + Width("a"), underlineRow), GetSysColor(COLOR_WINDOW));

    backend.TypeText(form->Window(), "\u4f60");  // the input method commits
    Compose("", 0);
    EXPECT_EQ(box.Caption(), "ab\u4f60");
    EXPECT_TRUE(box.Composition().empty());

    Compose("hao", 3);
    Compose("", 0);  // cancelled
    EXPECT_EQ(box.Caption(), "ab\u4f60");
    EXPECT_EQ(box.Model().Caret(), 3u);
}

TEST_F(EditBoxInputMethod, SelectingSetsThePrimarySelectionAndAMiddleClickPastesIt) {
    FocusBox();
    PressKey(VK_HOME, {VK_SHIFT});
    EXPECT_EQ(backend.PrimarySelectionText(), "ab");
    backend.SetPrimarySelectionText("X");
    const std::int32_t between = kTextStart + Width("a");
    backend.PressButton(form->Window(), between, 20, 3);
    backend.ReleaseButton(form->Window(), between, 20, 3);
    app->ProcessPending();
    EXPECT_EQ(box.Caption(), "aXb");
}

}  // namespace
}  // namespace host::test
