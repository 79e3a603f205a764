#pragma once
// The host's single-line edit box (class "EDIT"): a sunken field of editable text with a
// blinking caret, selection, the clipboard and horizontal scrolling.
//
// The text is the control's caption (UTF-8); setting the caption from outside replaces the
// text and puts the caret at its start. A new edit box is a tab stop, 22 pixels high, in the
// system window colour (a program may give it another) with its parent's font.
//
// Keys: Left, Right (a user-perceived character to the left or right on screen, also across
// runs of the other direction; with Ctrl to the previous or next word in typed order, the next
// being leftwards in right-to-left text), Home and End (the text's start and end), each with
// Shift to select; Backspace, Delete (a whole cluster); Ctrl+A selects all; Ctrl+C or
// Ctrl+Insert copies, Ctrl+X or Shift+Delete cuts, Ctrl+V or Shift+Insert pastes (up to the
// first line break); Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo (edit_text.h says what a step
// is). The caret and the selection are drawn where the text shows them, also in mixed
// directions (line_carets.h). The box takes the arrow keys and typed characters from the form's
// navigation, but not Enter, which goes on to the form's
// default button. Pointer: a press takes the focus and places the caret (Shift+press extends
// the selection), dragging selects. Taking the focus selects the whole text; the selection is
// shown only while the box has the focus.
//
// Text input is on only while the box has the focus, with an input method's candidate window at
// the caret. What an input method composes shows at the caret, underlined, in place of the
// selection, until it commits (the text comes as typed characters) or ends. Where the system has
// a PRIMARY selection (X11), selecting text sets it and a middle click pastes it at the pointer.
//
// The caret blinks on the box's own timer while it has the focus, and stops blinking (staying
// shown) after a while without input, as desktop toolkits do to spare idle wake-ups; any key or
// press starts it again.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/gfx/font.h"
#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/widgets/edit_text.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class LineCarets;

// The single-line edit box, as the top of this file describes.
class EditBox : public Control {
  public:
    // The caret's blink timer and its phase, in milliseconds.
    static constexpr std::uint32_t kCaretTimerId = 1;
    static constexpr std::uint32_t kCaretBlinkMs = 530;
    // Blinks (caret phases) without input before the caret stops blinking.
    static constexpr int kBlinksBeforeRest = 20;
    static constexpr std::int32_t kDefaultHeight = 22;

    // The text, caret and selection, and a selection of all the text.
    const EditText& Model() const { return model_; }
    void SelectAll();
    // Selects from anchor to caret (code points), both clamped to the text.
    void Select(std::size_t anchor, std::size_t caret);
    bool CaretShown() const { return caretShown_; }
    // How far the text is scrolled to the left, in pixels.
    std::int32_t ScrollOffset() const { return scroll_; }
    // What an input method is composing now (empty when nothing), and its cursor in it.
    const std::u32string& Composition() const { return composition_; }

    // Where the caret position (code points, clamped to the text) lies across the client area,
    // in pixels, as the box shows it now (in right-to-left text, a later position lies further
    // left).
    std::int32_t PositionX(std::size_t position);
    // Where the character at index (code points) is drawn in the client area: the columns of its
    // cluster and the rows of the text line; empty, at the text's end, beyond it.
    Rect CharacterRect(std::size_t index);
    // The caret position whose place is nearest x in the client area.
    std::size_t PositionAtX(std::int32_t x) { return PositionAt(x); }

    // Replaces the code points from start to end (clamped, either order) by text as typing or
    // pasting it would: the box's own limits apply, and OnChange runs when the text changed.
    void ReplaceRange(std::size_t start, std::size_t end, std::u32string_view text);

    // Called after every change of the text made by the user (typing, deleting, cutting,
    // pasting); not for SetCaption.
    std::function<void(EditBox&)> OnChange;

    LResult DefaultProcessing(Message& message) override;
    ~EditBox() override;

  protected:
    friend class Control;
    // Made by Control::AddChild: a child of parent holding text.
    EditBox(Control& parent, std::string_view text);

  private:
    void CaptionChanged() override;

    void Paint(Canvas& canvas);
    bool KeyDown(std::uint32_t key);
    void Typed(std::uint32_t codePoint);
    void PointerDown(std::int32_t x, bool extend);
    void MiddleClick(std::int32_t x);
    void Composed(std::size_t cursor);
    void PointerMove(std::int32_t x);
    void FocusChanged(bool focused);
    void Blink();

    void Copy() const;
    // The selection made by the user becomes the PRIMARY selection.
    void OfferSelection() const;
    void Cut();
    void Paste();
    // After the text changed: the caption follows it, and OnChange runs.
    void TextEdited();
    // After the caret or selection moved: the caret is shown and kept in view.
    void CaretMoved();
    void RestartBlink();
    void ScrollToCaret();
    // Left or right by one caret place on screen (line_carets.h); without extend a selection
    // collapses to its end on that side instead.
    void MoveOnScreen(bool rightward, bool extend);
    // The text as shown: the composition, if any, in place of the selection.
    std::u32string ShownText() const;
    // The caret's place in the shown text.
    std::size_t ShownCaret() const;
    Rect CaretRect();

    // Where the carets and selections of the shown text stand, for the current font.
    const LineCarets& Carets();
    std::size_t PositionAt(std::int32_t x);
    std::int32_t TextLeft() const;

    EditText model_;
    std::unique_ptr<LineCarets> carets_;  // worked out when first needed
    std::u32string composition_;
    std::size_t compositionCursor_ = 0;
    Font caretsFont_;
    bool updatingCaption_ = false;
    bool caretShown_ = false;
    bool selecting_ = false;
    int idleBlinks_ = 0;
    std::int32_t scroll_ = 0;
};

// An edit box child of parent holding text. The parent owns it.
EditBox& NewEditBox(Control& parent, std::string_view text = {});

}  // namespace host

ZOVA_PUBLIC_END
