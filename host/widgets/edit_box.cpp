/*
 * Edits a line of text: key, character, pointer and input-method messages become changes to
 * model_, which holds the text decoded, while the caption holds it as UTF-8. An edit goes on to
 * TextEdited, which writes the caption, tells accessibility and calls OnChange; a move of the
 * caret or selection goes to CaretMoved, which scrolls, repaints and restarts the blink. A caption
 * set from outside runs the other way, through CaptionChanged, without OnChange. Whatever changes
 * the text or the composition must reset carets_ before caret positions are used again.
 */
#include "host/widgets/edit_box.h"

#include <algorithm>

#include "host/gfx/line_carets.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/utf8.h"
#include "host/ui/application.h"
#include "host/ui/control_paint.h"
#include "host/ui/text_input.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr std::uint32_t kEditStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

bool KeyHeld(std::uint32_t key) {
    return GetKeyState(key) < 0;
}

Backend* CurrentBackend() {
    Application* app = Application::Current();
    return app != nullptr ? &app->GetBackend() : nullptr;
}

}  // namespace

EditBox::EditBox(Control& parent, std::string_view text) : Control(parent, "EDIT", kEditStyle) {
    SetExStyle(WS_EX_CLIENTEDGE);
    SetColor(SystemColor(COLOR_WINDOW));
    SetCursor(CursorShape::IBeam);
    SetTakesArrows(true);
    SetTakesChars(true);
    SetBoundsDirect(Rect{Left(), Top(), Left() + Width(), Top() + kDefaultHeight});
    SetCaption(text);
}

EditBox::~EditBox() = default;

EditBox& NewEditBox(Control& parent, std::string_view text) {
    return Control::AddChild<EditBox>(parent, text);
}

void EditBox::SelectAll() {
    model_.SelectAll();
    CaretMoved();
}

void EditBox::Select(std::size_t anchor, std::size_t caret) {
    model_.Select(anchor, caret);
    CaretMoved();
}

void EditBox::ReplaceRange(std::size_t start, std::size_t end, std::u32string_view text) {
    model_.Select(start, end);
    // The range is now the selection, so inserting replaces it: positions 1 to 3 of "abcdef"
    // replaced by "X" give "aXdef". Even when nothing changes, Select has moved the caret, which
    // still has to be shown.
    const bool changed = text.empty() ? model_.DeleteSelection() : model_.Insert(text);
    if (changed) {
        TextEdited();
    } else {
        CaretMoved();
    }
}

void EditBox::CaptionChanged() {
    // Set while TextEdited writes the caption; without this check each edit would load the model
    // again and reset the scroll.
    if (updatingCaption_) return;
    const std::u32string before = model_.Text();
    model_.SetText(DecodeUtf8(Caption()));
    carets_.reset();
    NotifyAccessTextReplaced(*this, before, model_.Text());
    scroll_ = 0;
    CaretMoved();
}

LResult EditBox::DefaultProcessing(Message& message) {
    switch (message.Msg) {
        case WM_PAINT:
            PaintControl(*this, message.WParam, [this](Canvas& canvas) { Paint(canvas); });
            return 0;
        case WM_KEYDOWN:
            return KeyDown(message.WParam) ? 0 : Control::DefaultProcessing(message);
        case WM_CHAR:
            Typed(message.WParam);
            return 0;
        case WM_LBUTTONDOWN:
            PointerDown(LParamX(message.LParam), (message.WParam & MK_SHIFT) != 0);
            return 0;
        case WM_MBUTTONDOWN:
            MiddleClick(LParamX(message.LParam));
            return 0;
        case WM_IME_COMPOSITION:
            Composed(message.WParam);
            return 0;
        case WM_MOUSEMOVE:
            if (selecting_) PointerMove(LParamX(message.LParam));
            return 0;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            // ReleaseCapture sends WM_CAPTURECHANGED back into this same case while selecting_ is
            // still true; testing for WM_LBUTTONUP keeps that nested message from releasing again.
            if (selecting_ && message.Msg == WM_LBUTTONUP) ReleaseCapture();
            selecting_ = false;
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            FocusChanged(message.Msg == WM_SETFOCUS);
            return 0;
        case WM_TIMER:
            if (message.WParam == kCaretTimerId) Blink();
            return 0;
        default:
            return Control::DefaultProcessing(message);
    }
}

// True when the key was the box's own.
bool EditBox::KeyDown(std::uint32_t key) {
    const bool shift = KeyHeld(VK_SHIFT);
    const bool control = KeyHeld(VK_CONTROL);
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
            // For VK_RIGHT in right-to-left text the test below is true != true, so the move goes
            // a word back. Without Ctrl the key means a direction on the screen, whatever the
            // text's direction.
            if (control) {
                // Words follow the paragraph: in right-to-left text the next word is leftwards.
                model_.MoveByWord((key == VK_RIGHT) != Carets().RightToLeft(), shift);
            } else {
                MoveOnScreen(key == VK_RIGHT, shift);
            }
            CaretMoved();
            if (shift) OfferSelection();
            return true;
        case VK_HOME:
        case VK_END:
            model_.MoveTo(key == VK_HOME ? 0 : model_.Text().size(), shift);
            CaretMoved();
            if (shift) OfferSelection();
            return true;
        case VK_BACK:
            if (model_.DeleteBackward()) TextEdited();
            return true;
        case VK_DELETE:
            if (shift) {
                Cut();
            } else if (model_.DeleteForward()) {
                TextEdited();
            }
            return true;
        case VK_INSERT:
            if (control) Copy();
            if (shift) Paste();
            return control || shift;
        default:
            break;
    }
    if (!control) return false;
    switch (key) {
        case 'A':
            SelectAll();
            OfferSelection();
            return true;
        case 'C':
            Copy();
            return true;
        case 'X':
            Cut();
            return true;
        case 'V':
            Paste();
            return true;
        case 'Z':
            // Ctrl+Shift+Z redoes, as Ctrl+Y does. TextEdited runs only when the model reports a
            // change, so OnChange stays quiet otherwise.
            if (shift ? model_.Redo() : model_.Undo()) TextEdited();
            return true;
        case 'Y':
            if (model_.Redo()) TextEdited();
            return true;
        default:
            return false;
    }
}

void EditBox::Composed(std::size_t cursor) {
    // Readable only while the message is being handled. The composition stays out of model_, so
    // neither the caption nor OnChange sees it until it is committed as typed characters.
    composition_ = DecodeUtf8(CompositionText());
    // The cursor counts decoded characters and is held to the end: 5 in a composition of 3 becomes
    // 3.
    compositionCursor_ = std::min(cursor, composition_.size());
    carets_.reset();
    CaretMoved();
}

void EditBox::MiddleClick(std::int32_t x) {
    Backend* backend = CurrentBackend();
    if (backend == nullptr) return;
    const std::string primary = backend->PrimarySelectionText();
    if (primary.empty()) return;
    SetFocus();
    if (!Focused()) return;
    // Taking the focus selected everything; this drops that selection, or the insert would replace
    // the whole text.
    model_.MoveTo(PositionAt(x), false);
    if (model_.Insert(DecodeUtf8(primary))) TextEdited();
}

void EditBox::Typed(std::uint32_t codePoint) {
    const char32_t c = static_cast<char32_t>(codePoint);
    // A commit of the input method comes as typed text: its composition is over.
    if (!composition_.empty()) {
        composition_.clear();
        carets_.reset();
        Invalidate();
    }
    // Ctrl with Alt is let through because AltGr, which types characters on many layouts, can be
    // reported as both.
    if (KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) return;  // Ctrl+letter is a command
    if (model_.Type(c)) TextEdited();
}

void EditBox::Copy() const {
    // With nothing selected the clipboard keeps what it had.
    if (!model_.HasSelection()) return;
    if (Backend* backend = CurrentBackend()) {
        backend->SetClipboardText(EncodeUtf8(model_.SelectedText()));
    }
}

void EditBox::Cut() {
    Copy();
    if (model_.DeleteSelection()) TextEdited();
}

void EditBox::Paste() {
    Backend* backend = CurrentBackend();
    if (backend == nullptr) return;
    if (model_.Insert(DecodeUtf8(backend->ClipboardText()))) {
        TextEdited();
    } else {
        CaretMoved();
    }
}

void EditBox::TextEdited() {
    carets_.reset();
    // The caption still holds the text from before the edit; read after SetCaption it would give
    // accessibility the new text twice.
    const std::u32string before = DecodeUtf8(Caption());
    updatingCaption_ = true;
    SetCaption(EncodeUtf8(model_.Text()));
    updatingCaption_ = false;
    NotifyAccessTextReplaced(*this, before, model_.Text());
    CaretMoved();
    const Handle self = GetHandle();
    // Called last, when model, caption and caret agree, and only if the handle still names this
    // box after the notifications above.
    if (OnChange && ControlFromHandle(self) == this) OnChange(*this);
}

void EditBox::PointerDown(std::int32_t x, bool extend) {
    // Taking the focus selects all and scrolls to the end; the press is aimed at the text as
    // it was shown, so that view comes back before the pointer is read.
    const std::int32_t shownScroll = scroll_;
    SetFocus();
    if (!Focused()) return;
    scroll_ = shownScroll;
    model_.MoveTo(PositionAt(x), extend);
    selecting_ = true;
    // With the capture, a drag that leaves the box still reaches PointerMove, and the button's
    // release still ends it.
    SetCapture(GetHandle());
    CaretMoved();
    if (extend) OfferSelection();
}

void EditBox::PointerMove(std::int32_t x) {
    model_.MoveTo(PositionAt(x), true);
    CaretMoved();
    OfferSelection();
}

void EditBox::FocusChanged(bool focused) {
    if (focused) {
        // Does not offer the selection, so tabbing into a box leaves the primary selection alone.
        model_.SelectAll();
        CaretMoved();
        return;
    }
    KillTimer(GetHandle(), kCaretTimerId);
    caretShown_ = false;
    // Ends a drag in progress, so that later moves do not go on selecting in a box without the
    // focus.
    if (selecting_) ReleaseCapture();
    composition_.clear();
    carets_.reset();
    Invalidate();
}

void EditBox::CaretMoved() {
    // Comes first because the caret's place on screen depends on the scroll; CaretRect below must
    // give the input method the final position.
    ScrollToCaret();
    Invalidate();
    NotifyAccess(*this, AccessChange::Caret);
    // A box without the focus still scrolls and repaints, but starts no blink timer and does not
    // claim text input.
    if (!Focused()) return;
    RestartBlink();
    StartTextInput(*this, CaretRect());
}

void EditBox::OfferSelection() const {
    // Callers are the user's own selecting by key or pointer; Select and SelectAll do not offer by
    // themselves. An empty selection leaves the earlier offer in place.
    if (!model_.HasSelection()) return;
    if (Backend* backend = CurrentBackend()) {
        backend->SetPrimarySelectionText(EncodeUtf8(model_.SelectedText()));
    }
}

void EditBox::RestartBlink() {
    caretShown_ = true;
    idleBlinks_ = 0;
    // Setting the timer again begins a full interval, so the caret stays solid during steady
    // typing.
    SetTimer(GetHandle(), kCaretTimerId, kCaretBlinkMs);
}

void EditBox::Blink() {
    // Counts ticks since the caret last moved. Were the limit 4, ticks 1 to 3 would turn the caret
    // off, on and off, and tick 4 would stop the timer and leave it shown. A tick arriving without
    // the focus stops the timer and hides the caret.
    if (!Focused() || ++idleBlinks_ >= kBlinksBeforeRest) {
        KillTimer(GetHandle(), kCaretTimerId);
        caretShown_ = Focused();
    } else {
        caretShown_ = !caretShown_;
    }
    Invalidate();
}

}  // namespace host
