/*
 * Keeps one line of text with its caret, anchor and history, and carries out the edits on them. An
 * insertion or deletion first finds out whether anything would change, then stores the state
 * before it with Remember, and only then touches the text. Undo and Redo pass whole states between
 * two stacks. Type leaves typing_ set, while moves, other edits and restored states clear it, and
 * that decides whether the next keystroke gets a step of its own.
 */
#include "host/widgets/edit_text.h"

#include <algorithm>

#include "host/gfx/grapheme_breaks.h"
#include "host/gfx/word_boundaries.h"
#include "host/ui/control_characters.h"

namespace host {
namespace {

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

// Serves only to tell Type where a new undo step opens; MoveByWord takes its word starts from
// WordStarts instead.
bool IsSpace(char32_t c) {
    return c == U' ' || c == 0xA0 || c == 0x3000;
}

}  // namespace

void EditText::SetText(std::u32string_view text) {
    text_.assign(text.substr(0, kMaxLength));
    caret_ = 0;
    anchor_ = 0;
    undo_.clear();
    redo_.clear();
    typing_ = false;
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
    typing_ = false;
}

// The next cluster boundary after from, or the one before it.
std::size_t EditText::ClusterStep(std::size_t from, bool forward) const {
    const std::vector<bool> starts = GraphemeStarts(text_);
    std::size_t at = std::min(from, text_.size());
    if (forward) {
        // One step is taken before looking for a start, so a caret already on a boundary leaves
        // it. For e, a combining accent and x the starts are 0 and 2: forward from 0 gives 2, back
        // from 2 gives 0.
        if (at < text_.size()) ++at;
        while (at < text_.size() && !starts[at]) ++at;
    } else {
        if (at > 0) --at;
        while (at > 0 && !starts[at]) --at;
    }
    return at;
}

void EditText::MoveByCharacter(bool forward, bool extend) {
    if (!extend && HasSelection()) {
        MoveTo(forward ? SelectionEnd() : SelectionStart(), false);
    } else {
        MoveTo(ClusterStep(caret_, forward), extend);
    }
}

void EditText::MoveByWord(bool forward, bool extend) {
    const std::vector<bool> starts = WordStarts(text_);
    std::size_t at = caret_;
    if (forward) {
        // From the text's end this reaches one past the length; the size test keeps starts from
        // being read there, and the min below brings the position back.
        do ++at;
        while (at < text_.size() && !starts[at]);
    } else if (at > 0) {
        do --at;
        while (at > 0 && !starts[at]);
    }
    MoveTo(std::min(at, text_.size()), extend);
}

void EditText::Select(std::size_t anchor, std::size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    typing_ = false;
}

// Must run before the text is touched, since it stores the current state. The redo states go
// because they continue from a text that this change replaces.
void EditText::Remember() {
    undo_.push_back(Now());
    if (undo_.size() > kUndoSteps) undo_.erase(undo_.begin());
    redo_.clear();
    typing_ = false;
}

void EditText::Restore(State state) {
    text_ = std::move(state.Text);
    caret_ = std::min(state.Caret, text_.size());
    anchor_ = std::min(state.Anchor, text_.size());
    // Were typing still open here, the next keystroke would join and drop its own undo step in
    // Type.
    typing_ = false;
}

bool EditText::Undo() {
    if (undo_.empty()) return false;
    redo_.push_back(Now());
    Restore(std::move(undo_.back()));
    undo_.pop_back();
    return true;
}

bool EditText::Redo() {
    if (redo_.empty()) return false;
    undo_.push_back(Now());
    Restore(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

bool EditText::Type(char32_t c) {
    const bool startsWord = !IsSpace(c) && caret_ > 0 && IsSpace(text_[caret_ - 1]);
    // Worked out before Insert, which clears typing_ and collapses the selection. In "ab cd" the b
    // and the space join a, and c opens a second step, so one Undo leaves "ab ".
    const bool joins = typing_ && !HasSelection() && !startsWord;
    if (!Insert(std::u32string_view(&c, 1))) return false;
    // Insert made the state before it a step of its own; a keystroke that goes on with the word
    // being typed gives that step back, so the word's first keystroke stays the step.
    if (joins) undo_.pop_back();
    typing_ = true;
    return true;
}

bool EditText::Insert(std::u32string_view text) {
    std::u32string kept;
    for (char32_t c : text) {
        if (IsLineBreak(c)) break;
        if (!IsControlCharacter(c)) kept.push_back(c);
    }
    // The selection counts as free room because it is about to be replaced: 32765 code points with
    // 5 of them selected leave room for 7.
    const std::size_t room = kMaxLength - (text_.size() - (SelectionEnd() - SelectionStart()));
    kept.resize(std::min(kept.size(), room));
    // With a selection, an insertion of which nothing is kept still goes on and deletes the
    // selected text.
    if (kept.empty() && !HasSelection()) return false;
    Remember();
    const std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    text_.insert(start, kept);
    MoveTo(start + kept.size(), false);
    return true;
}

bool EditText::DeleteSelection() {
    if (!HasSelection()) return false;
    Remember();
    const std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    MoveTo(start, false);
    return true;
}

bool EditText::DeleteBackward() {
    if (DeleteSelection()) return true;
    if (caret_ == 0) return false;
    std::size_t from = ClusterStep(caret_, false);
    // The cluster's first code point decides whether the whole cluster goes or just the code point
    // before the caret.
    if (caret_ - from > 1 && BackspaceTakesOneCodePoint(text_[from])) from = caret_ - 1;
    Remember();
    text_.erase(from, caret_ - from);
    MoveTo(from, false);
    return true;
}

bool EditText::DeleteForward() {
    if (DeleteSelection()) return true;
    if (caret_ >= text_.size()) return false;
    const std::size_t to = ClusterStep(caret_, true);
    Remember();
    text_.erase(caret_, to - caret_);
    typing_ = false;
    return true;
}

}  // namespace host
