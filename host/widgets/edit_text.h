#pragma once
// The text of a single-line edit box, with its caret and selection, counted in code points.
//
// The selection runs between the anchor and the caret (either may be the greater); it is empty
// when they meet. Every position is kept within 0..length. Inserted text stops at its first
// line break (a single line holds no more) and loses its other control characters; the text
// never grows beyond kMaxLength code points, as the system's edit boxes limit theirs.

#include <cstddef>
#include <string>
#include <string_view>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The text of an edit box with its caret and selection, in code points, apart from any drawing.
class EditText {
  public:
    // The most code points the text holds.
    static constexpr std::size_t kMaxLength = 32767;

    // The new text (cut to kMaxLength), with the caret at its start and nothing selected.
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
    // Left or right by one code point. Without extend, a selection collapses to its start or
    // end instead of moving.
    void MoveByCharacter(bool forward, bool extend);
    // To the start of the previous or next word (a run of characters other than spaces).
    void MoveByWord(bool forward, bool extend);
    void Select(std::size_t anchor, std::size_t caret);
    void SelectAll() { Select(0, text_.size()); }

    // Each returns true when the text changed.
    bool Insert(std::u32string_view text);  // replaces the selection
    bool DeleteSelection();
    bool DeleteBackward();  // the selection, or the code point before the caret
    bool DeleteForward();   // the selection, or the code point after the caret

  private:
    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace host

ZOVA_PUBLIC_END
