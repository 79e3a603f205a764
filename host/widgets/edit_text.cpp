/*
 * Edits one line of text through two indices into it, the caret and the anchor, which meet when
 * nothing is selected. Character and word movements end in MoveTo, which clamps the caret and
 * brings the anchor along unless the selection is being extended. Insert, DeleteBackward and
 * DeleteForward call DeleteSelection first, so a selection is replaced or removed as a whole.
 */
#include "host/widgets/edit_text.h"

#include <algorithm>

#include "host/ui/control_characters.h"

namespace host {
namespace {

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x3000;
}

}  // namespace

void EditText::SetText(std::u32string_view text) {
    text_.assign(text.substr(0, kMaxLength));
    caret_ = 0;
    anchor_ = 0;
}

std::size_t EditText::SelectionStart() const {
    return std::min(caret_, anchor_);
}

std::size_t EditText::SelectionEnd() const {
    return std::max(caret_, anchor_);
}

std::u32string EditText::SelectedText() const {
    return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditText::MoveTo(std::size_t position, bool extend) {
    caret_ = std::min(position, text_.size());
    if (!extend) anchor_ = caret_;
}

void EditText::MoveByCharacter(bool forward, bool extend) {
    if (!extend && HasSelection()) {
        MoveTo(forward ? SelectionEnd() : SelectionStart(), false);
    } else if (forward) {
        MoveTo(caret_ + 1, extend);
    } else {
        MoveTo(caret_ > 0 ? caret_ - 1 : 0, extend);
    }
}

// In "ab  cd", forward from 0 passes the word and then both spaces to stop at 4; backward from 4
// passes the spaces first and stops at 0.
void EditText::MoveByWord(bool forward, bool extend) {
    std::size_t at = caret_;
    if (forward) {
        while (at < text_.size() && !IsSpace(text_[at])) ++at;
        while (at < text_.size() && IsSpace(text_[at])) ++at;
    } else {
        while (at > 0 && IsSpace(text_[at - 1])) --at;
        while (at > 0 && !IsSpace(text_[at - 1])) --at;
    }
    MoveTo(at, extend);
}

void EditText::Select(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
}

bool EditText::Insert(std::u32string_view text) {
    std::u32string kept;
    for (char32_t c : text) {
        if (IsLineBreak(c)) break;
        if (!IsControlCharacter(c)) kept.push_back(c);
    }
    // The selection goes before the room is measured, so replaced text makes space for the new.
    // The subtraction below cannot wrap, since text_ never exceeds kMaxLength. When nothing is
    // left to insert, the result still reports the removal.
    const bool removed = DeleteSelection();
    kept.resize(std::min(kept.size(), kMaxLength - text_.size()));
    if (kept.empty()) return removed;
    text_.insert(caret_, kept);
    MoveTo(caret_ + kept.size(), false);
    return true;
}

bool EditText::DeleteSelection() {
    if (!HasSelection()) return false;
    const std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    MoveTo(start, false);
    return true;
}

bool EditText::DeleteBackward() {
    if (DeleteSelection()) return true;
    if (caret_ == 0) return false;
    text_.erase(caret_ - 1, 1);
    MoveTo(caret_ - 1, false);
    return true;
}

bool EditText::DeleteForward() {
    if (DeleteSelection()) return true;
    if (caret_ >= text_.size()) return false;
    // Caret and anchor are equal here and lie before the erased code point, so both stay valid
    // unmoved.
    text_.erase(caret_, 1);
    return true;
}

}  // namespace host
