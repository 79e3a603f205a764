// The host's edit box: typing, caret and selection by keys and pointer, deleting, the clipboard,
// scrolling, the caret's blink, and Enter going on to the form's default button.

#include <initializer_list>

#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "host/gfx/utf8.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/push_button.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// The box is 120 by 22 on the form. Pointer positions in the tests are form coordinates, so y = 20
// falls inside its rows 10 to 31.
constexpr Rect kBoxBounds{10, 10, 130, 32};
// The edge (2) and the text margin (1) before the first character.
constexpr std::int32_t kTextStart = kBoxBounds.Left + 3;

class EditBoxTest : public UiTest {
  protected:
    // The other box comes first, so that it takes the focus when the form is shown.
    EditBoxTest() : other(NewEditBox(*form, "")), box(NewEditBox(*form, "")) {
        other.SetBounds(Rect{10, 100, 130, 122});
        box.SetBounds(kBoxBounds);
        box.OnChange = [this](EditBox&) { ++changes; };
        ShowForm();
    }

    void Focus() {
        box.SetFocus();
        app->ProcessPending();
    }
    // Form x of the caret place before code point index of the box's text (unscrolled).
    std::int32_t XBefore(std::size_t index) const {
        const std::u32string prefix = box.Model().Text().substr(0, index);
        return kTextStart + MeasureText(box.GetFont(), EncodeUtf8(prefix)).Width;
    }
    std::string Selected() const { return EncodeUtf8(box.Model().SelectedText()); }
    void FocusElsewhere() {
        other.SetFocus();
        app->ProcessPending();
    }

    // Members are initialised in the order they are declared, so this order, and not that of the
    // initialiser list, decides which box is created first. Swapping the two would give box the
    // initial focus.
    EditBox& other;
    EditBox& box;
    int changes = 0;
};

TEST_F(EditBoxTest, IsASunkenTabStopOfTheDefaultHeightThatTakesArrowsAndCharactersButNotEnter) {
    EditBox& fresh = NewEditBox(*form, "text");
    EXPECT_EQ(fresh.ClassName(), "EDIT");
    EXPECT_EQ(fresh.ExStyle(), WS_EX_CLIENTEDGE);
    EXPECT_TRUE(fresh.TabStop());
    // No bounds were set on this box, so the height is the one NewEditBox gave it.
    EXPECT_EQ(fresh.Height(), EditBox::kDefaultHeight);
    EXPECT_EQ(fresh.GetColor(), SystemColor(COLOR_WINDOW));
    EXPECT_EQ(fresh.Caption(), "text");
    EXPECT_TRUE(fresh.TakesArrows());
    EXPECT_TRUE(fresh.TakesChars());
    EXPECT_FALSE(fresh.TakesEnter());
    EXPECT_EQ(fresh.Cursor(), CursorShape::IBeam);
}

TEST_F(EditBoxTest, TypedUtf8BecomesTheCaptionAndReplacesTheSelection) {
    ClickAt(*app, backend, *form, 50, 20);
    EXPECT_TRUE(box.Focused());
    TypeText("héllo wörld ✓");
    EXPECT_EQ(box.Caption(), "héllo wörld ✓");
    EXPECT_EQ(box.Model().Caret(), 13u);
    EXPECT_EQ(changes, 13);

    PressKey(VK_HOME, {VK_SHIFT});  // selects back to the start
    EXPECT_EQ(Selected(), "héllo wörld ✓");
    TypeText("x");
    EXPECT_EQ(box.Caption(), "x");
}

// Alt with a letter or digit is left for mnemonics and menus; what Alt Gr types stays text.
TEST_F(EditBoxTest, AltWithALetterOrDigitIsNotTyped) {
    struct Case {
        std::initializer_list<std::uint32_t> Held;
        const char* Text;
        const char* Typed;
    };
    const Case cases[] = {
        {{VK_MENU}, "f", ""},    {{VK_MENU, VK_SHIFT}, "F", ""},    {{VK_MENU}, "7", ""},
        {{VK_MENU}, "@é", "@é"}, {{VK_CONTROL, VK_MENU}, "q", "q"}, {{}, "f", "f"},
    };
    Focus();
    for (const Case& c : cases) {
        box.SetCaption("");
        for (std::uint32_t h : c.Held) backend.KeyDown(form->Window(), h);
        TypeText(c.Text);
        for (std::uint32_t h : c.Held) backend.KeyUp(form->Window(), h);
        app->ProcessPending();
        EXPECT_EQ(box.Caption(), c.Typed) << c.Text;
    }
}

TEST_F(EditBoxTest, ArrowsHomeEndAndShiftSelectDeleteAndBackspaceRemove) {
    Focus();
    TypeText("one two three");
    struct Step {
        std::uint32_t Key;
        std::initializer_list<std::uint32_t> Held;
        const char* Caption;
        std::size_t Caret;
        const char* Selection;
    };
    const Step steps[] = {
        {VK_HOME, {}, "one two three", 0, ""},
        {VK_RIGHT, {VK_CONTROL}, "one two three", 4, ""},
        {VK_RIGHT, {VK_SHIFT}, "one two three", 5, "t"},
        {VK_RIGHT, {VK_SHIFT, VK_CONTROL}, "one two three", 8, "two "},
        {VK_LEFT, {}, "one two three", 4, ""},  // a selection collapses to its start
        {VK_DELETE, {}, "one wo three", 4, ""},
        {VK_BACK, {}, "onewo three", 3, ""},
        {VK_END, {VK_SHIFT}, "onewo three", 11, "wo three"},
        {VK_BACK, {}, "one", 3, ""},
        {VK_DELETE, {}, "one", 3, ""},  // nothing after the caret
        {VK_LEFT, {VK_CONTROL}, "one", 0, ""},
        {VK_BACK, {}, "one", 0, ""},  // nothing before it
        {'A', {VK_CONTROL}, "one", 3, "one"},
        {VK_DELETE, {}, "", 0, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Caption);
        PressKey(step.Key, step.Held);
        EXPECT_EQ(box.Caption(), step.Caption);
        EXPECT_EQ(box.Model().Caret(), step.Caret);
        EXPECT_EQ(Selected(), step.Selection);
    }
}

TEST_F(EditBoxTest, CopyCutAndPasteGoThroughTheBackendClipboard) {
    Focus();
    TypeText("alpha beta");
    PressKey(VK_LEFT, {VK_SHIFT, VK_CONTROL});
    PressKey('C', {VK_CONTROL});
    EXPECT_EQ(backend.ClipboardText(), "beta");
    PressKey(VK_HOME);
    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(box.Caption(), "betaalpha beta");

    PressKey(VK_RIGHT, {VK_SHIFT});
    PressKey('X', {VK_CONTROL});
    EXPECT_EQ(backend.ClipboardText(), "a");
    EXPECT_EQ(box.Caption(), "betalpha beta");
    PressKey(VK_END);
    PressKey(VK_INSERT, {VK_SHIFT});
    EXPECT_EQ(box.Caption(), "betalpha betaa");

    PressKey(VK_HOME, {VK_SHIFT});
    PressKey(VK_INSERT, {VK_CONTROL});
    EXPECT_EQ(backend.ClipboardText(), "betalpha betaa");
    PressKey(VK_LEFT);
    PressKey(VK_RIGHT, {VK_SHIFT});
    PressKey(VK_DELETE, {VK_SHIFT});
    EXPECT_EQ(backend.ClipboardText(), "b");
    EXPECT_EQ(box.Caption(), "etalpha betaa");

    backend.SetClipboardText("first\tline\nsecond line");
    PressKey('A', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(box.Caption(), "firstline");  // one line, no control characters
    PressKey('C', {VK_CONTROL});            // nothing selected: the clipboard stays
    EXPECT_EQ(backend.ClipboardText(), "first\tline\nsecond line");
}

TEST_F(EditBoxTest, ThePointerPlacesTheCaretAndDragsASelection) {
    box.SetCaption("pointer text");
    Focus();
    const std::int32_t y = 20;
    // One pixel right of the boundary is still nearest to position 2. Focus has just selected all
    // the text, so the press must also clear that selection.
    backend.MovePointer(form->Window(), XBefore(2) + 1, y);
    backend.PressButton(form->Window(), XBefore(2) + 1, y);
    app->ProcessPending();
    EXPECT_EQ(box.Model().Caret(), 2u);
    EXPECT_FALSE(box.Model().HasSelection());
    EXPECT_EQ(GetCapture(), box.GetHandle());

    // One pixel short of the boundary rounds up to 7, so the drag from 2 selects "inter" out of
    // "pointer".
    backend.MovePointer(form->Window(), XBefore(7) - 1, y);
    app->ProcessPending();
    EXPECT_EQ(Selected(), "inter");
    // x = 400 is outside even the form, which is 200 wide. The capture taken on the press is what
    // still brings the move and the release to the box.
    backend.MovePointer(form->Window(), 400, y);  // past the right edge: to the end
    backend.ReleaseButton(form->Window(), 400, y);
    app->ProcessPending();
    EXPECT_EQ(Selected(), "inter text");
    EXPECT_EQ(GetCapture(), 0u);

    backend.KeyDown(form->Window(), VK_SHIFT);
    // The anchor is still at 2 from the first press, so a press at 8 shrinks the selection to 2 to
    // 8, "inter " with its space.
    ClickAt(*app, backend, *form, XBefore(8), y);
    backend.KeyUp(form->Window(), VK_SHIFT);
    app->ProcessPending();
    EXPECT_EQ(Selected(), "inter ");  // Shift+press extends from the anchor
}

TEST_F(EditBoxTest, TakingTheFocusSelectsAllAndAPressTakesIt) {
    box.SetCaption("all of it");
    Focus();
    EXPECT_EQ(Selected(), "all of it");
    // The focus has to be elsewhere first, or the click would not be the one that takes it. Its
    // caret must win over the select-all that Focus showed just before.
    FocusElsewhere();
    ClickAt(*app, backend, *form, XBefore(3), 20);
    EXPECT_TRUE(box.Focused());
    EXPECT_EQ(box.Model().Caret(), 3u);
    EXPECT_FALSE(box.Model().HasSelection());
}

TEST_F(EditBoxTest, APressThatTakesTheFocusPlacesTheCaretInTheTextAsItWasShown) {
    // Taking the focus selects all, which would scroll this text to its end under the pointer.
    box.SetCaption("a line of text much longer than the box can show");
    FocusElsewhere();
    // XBefore ignores scrolling, so the click position below is right only while the offset is 0.
    ASSERT_EQ(box.ScrollOffset(), 0);
    ClickAt(*app, backend, *form, XBefore(3) + 1, 20);
    EXPECT_EQ(box.Model().Caret(), 3u);
    EXPECT_EQ(box.ScrollOffset(), 0);
}

TEST_F(EditBoxTest, TextWiderThanTheBoxScrollsToKeepTheCaretInView) {
    Focus();
    TypeText("a rather long line of text that does not fit into the box at all");
    const std::int32_t visible = box.ClientRect().Width() - 2;
    EXPECT_GT(box.ScrollOffset(), 0);
    const std::int32_t caretX = XBefore(box.Model().Caret()) - box.ScrollOffset();
    EXPECT_LT(caretX, kTextStart + visible);
    EXPECT_GE(caretX, kTextStart);
    PressKey(VK_HOME);
    EXPECT_EQ(box.ScrollOffset(), 0);
    PressKey(VK_END);
    EXPECT_GT(box.ScrollOffset(), 0);
    PressKey('A', {VK_CONTROL});
    PressKey(VK_BACK);
    EXPECT_EQ(box.ScrollOffset(), 0);
}

TEST_F(EditBoxTest, TheCaretBlinksOnlyWhileFocusedAndRestsAfterAWhileWithoutInput) {
    const Handle h = box.GetHandle();
    EXPECT_FALSE(TimerRunning(h, EditBox::kCaretTimerId));
    Focus();
    EXPECT_TRUE(TimerRunning(h, EditBox::kCaretTimerId));
    EXPECT_TRUE(box.CaretShown());
    RunFor(*app, backend, EditBox::kCaretBlinkMs);
    EXPECT_FALSE(box.CaretShown());
    RunFor(*app, backend, EditBox::kCaretBlinkMs);
    EXPECT_TRUE(box.CaretShown());

    RunFor(*app, backend, EditBox::kCaretBlinkMs * EditBox::kBlinksBeforeRest);
    EXPECT_FALSE(TimerRunning(h, EditBox::kCaretTimerId));
    EXPECT_TRUE(box.CaretShown());
    TypeText("k");  // input wakes it
    EXPECT_TRUE(TimerRunning(h, EditBox::kCaretTimerId));

    FocusElsewhere();
    EXPECT_FALSE(TimerRunning(h, EditBox::kCaretTimerId));
    EXPECT_FALSE(box.CaretShown());
}

TEST_F(EditBoxTest, EnterGoesOnToTheDefaultButton) {
    PushButton& button = NewPushButton(*form, "Default");
    button.SetBounds(Rect{10, 60, 85, 83});
    int clicks = 0;
    button.OnClick = [&](Control&) { ++clicks; };
    form->SetDefaultButton(&button);
    Focus();
    TypeText("abc");
    TapKey(*app, backend, *form, VK_RETURN);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Caption(), "abc");
}

TEST_F(EditBoxTest, DrawsTheSelectionInTheHighlightColourAndTheCaretOnlyWhileFocused) {
    box.SetCaption("highlight");
    Focus();
    PressKey(VK_HOME);
    PressKey(VK_RIGHT, {VK_SHIFT});
    PressKey(VK_RIGHT, {VK_SHIFT});
    PressKey(VK_RIGHT, {VK_SHIFT});
    app->ProcessPending();
    const Bitmap& screen = Screen();
    const std::int32_t y = 21;
    const std::int32_t from = XBefore(0);
    const std::int32_t to = XBefore(3);
    int highlighted = 0;  // of the line's rows 15 to 27 under the selection; text covers some
    for (std::int32_t row = 15; row < 28; ++row) {
        for (std::int32_t x = from; x < to; ++x) {
            if (screen.GetPixel(x, row) == GetSysColor(COLOR_HIGHLIGHT)) ++highlighted;
        }
    }
    EXPECT_GT(highlighted, (to - from) * 13 * 4 / 10);
    EXPECT_NE(screen.GetPixel(to + 2, y), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(screen.GetPixel(to, y), 0u);  // the caret, in the text colour
    WritePngIfFailed(screen, "edit_box_selection");

    FocusElsewhere();
    EXPECT_NE(screen.GetPixel(from + 1, y), GetSysColor(COLOR_HIGHLIGHT));
}

TEST(EditTextTest, InsertKeepsOneLineWithoutControlCharactersAndWithinTheLimit) {
    // The literal is split after each hex escape because an escape takes in all the hex digits
    // that follow: "\x01b" would be the single character 0x1B. Insert drops both control
    // characters and stops at the line break, so "d" is not kept.
    EditText text;
    EXPECT_TRUE(
        text.Insert(U"a\x01"
                    U"b\x7F"
                    U"c\r\nd"));
    EXPECT_EQ(text.Text(), U"abc");
    // Nothing is left once the control characters are dropped, so Insert reports no change.
    EXPECT_FALSE(text.Insert(U"\x02\x03"));
    text.SetText(std::u32string(EditText::kMaxLength + 5, U'x'));
    EXPECT_EQ(text.Text().size(), EditText::kMaxLength);
    EXPECT_FALSE(text.Insert(U"y"));
    // Selecting two characters of a full text makes room for two, so this insertion succeeds where
    // the one before failed, yet the length still ends at kMaxLength.
    text.Select(0, 2);
    EXPECT_TRUE(text.Insert(U"yyy"));  // two replaced, one more fits
    EXPECT_EQ(text.Text().size(), EditText::kMaxLength);
    EXPECT_EQ(text.Text().substr(0, 2), U"yy");
    // Positions past the end are brought back to the end of the text.
    text.Select(99999, 99999);
    EXPECT_EQ(text.Caret(), EditText::kMaxLength);
}

}  // namespace
}  // namespace host::test
