#pragma once
// The text of a single-line edit box, with its caret and selection, counted in code points.
//
// The selection runs between the anchor and the caret (either may be the greater); it is empty
// when they meet. Every position is kept within 0..length. Inserted text stops at its first
// line break (a single line holds no more) and loses its other control characters; the text
// never grows beyond kMaxLength code points, as the system's edit boxes limit theirs.
//
// The caret moves, and Delete and Backspace remove, by user-perceived character (grapheme
// cluster: a letter with its accents, an emoji with its skin tone, a flag), so that no cluster
// is ever split; but Backspace after a cluster of a Brahmic script (Devanagari, Thai, ...) takes
// back its last sign only, the way it was typed (grapheme_breaks.h). Moving by word stops at the
// starts of words as the Unicode word rules find them (dictionary words in Thai and Chinese).
//
// Every change can be undone and redone, kUndoSteps deep: characters typed one after another
// make one step per word (a typed character that starts a word after a space opens a new one),
// each deletion, cut or paste is a step of its own. Moving the caret closes the typing step.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The text of an edit box with its caret and selection, in code points, apart from any drawing.
class EditText {
  public:
    // The most code points the text holds.
    static constexpr std::size_t kMaxLength = 32767;
    static constexpr std::size_t kUndoSteps = 100;

    // The new text (cut to kMaxLength), with the caret at its start, nothing selected and no
    // history.
    void SetText(std::u32string_view text);
    const std::u32string& Text() const { return text_; }

    // The caret and the selection's other end (the anchor), whether they differ, the selection's
    // ends in order and the selected text.
    std::size_t Caret() const { return caret_; }
    std::size_t Anchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::size_t SelectionStart() const;
    std::size_t SelectionEnd() const;
    std::u32string SelectedText() const;

    // Moves the caret; extend keeps the anchor (a Shift movement), otherwise the selection
    // collapses at the new place.
    void MoveTo(std::size_t position, bool extend);
    // Left or right by one cluster. Without extend, a selection collapses to its start or end
    // instead of moving.
    void MoveByCharacter(bool forward, bool extend);
    // To the start of the previous or next word (the text's start or end when there is none).
    void MoveByWord(bool forward, bool extend);
    void Select(std::size_t anchor, std::size_t caret);
    void SelectAll() { Select(0, text_.size()); }

    // Each returns true when the text changed.
    bool Insert(std::u32string_view text);  // replaces the selection
    bool Type(char32_t c);                  // Insert, as a keystroke that may join its word
    bool DeleteSelection();
    bool DeleteBackward();  // the selection, or the cluster (or sign) before the caret
    bool DeleteForward();   // the selection, or the cluster after the caret
    bool Undo();            // back to before the last step, with its caret and selection
    bool Redo();            // the step last undone again

  private:
    struct State {
        std::u32string Text;
        std::size_t Caret = 0;
        std::size_t Anchor = 0;
    };
    State Now() const { return State{text_, caret_, anchor_}; }
    void Restore(State state);
    // Before a change: the state it starts from becomes an undo step.
    void Remember();
    std::size_t ClusterStep(std::size_t from, bool forward) const;

    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::vector<State> undo_;
    std::vector<State> redo_;
    bool typing_ = false;  // the last step is typing that the next keystroke may join
};

}  // namespace host

ZOVA_PUBLIC_END
