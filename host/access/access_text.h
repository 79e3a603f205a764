#pragma once
// The Text and EditableText side of the accessibility tree: a label's text as it reads, and an
// edit box's text with its caret and selection, which a client may also change.
//
// Offsets count code points. Every call takes any reference and any offset: offsets are
// clamped to the text or refused (false, empty) where clamping would mean something else, and
// an object without text answers as an empty text. Changes run the edit box's own editing, so
// its limits and OnChange apply.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/access/access_tree.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A stretch of text, by code-point offsets: from Start up to (not including) End.
struct TextRange {
    std::int32_t Start = 0;  // the first code point in it
    std::int32_t End = 0;    // the first code point after it
    // Two ranges are the same when both ends are.
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The granularities a client asks text by.
enum class TextUnit : std::uint8_t { Character, Word, Sentence, Line, Paragraph };

// The text of an object with text; none for any other.
std::optional<std::u32string> TextOf(const AccessTree& tree, AccessRef ref);
// The caret of an edit box; 0 for other text, -1 for an object without text.
std::int32_t CaretOffset(const AccessTree& tree, AccessRef ref);
bool SetCaretOffset(const AccessTree& tree, AccessRef ref, std::int32_t offset);
std::vector<TextRange> Selections(const AccessTree& tree, AccessRef ref);
// Selects start..end in an edit box (its one selection: index 0).
bool SetSelection(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end);
// The unit of text that holds offset: a character, a word (with the spaces after it), the whole
// text as sentence, line and paragraph (a single line). Empty at or past the end.
TextRange UnitAt(std::u32string_view text, std::int32_t offset, TextUnit unit);

// Screen extents of the character at offset (for a label that wraps its text, or one of more
// than 256 characters, its whole area stands for each); empty when there is none.
Rect CharacterExtents(const AccessTree& tree, AccessRef ref, std::int32_t offset);
// The offset under a screen point; -1 when the point is outside the object.
std::int32_t OffsetAtPoint(const AccessTree& tree, AccessRef ref, Point screen);

// EditableText: only on an edit box that is enabled.
bool SetTextContents(const AccessTree& tree, AccessRef ref, std::u32string_view text);
bool InsertText(const AccessTree& tree, AccessRef ref, std::int32_t position,
                std::u32string_view text);
bool DeleteText(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end);
bool CopyText(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end);
bool CutText(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end);
bool PasteText(const AccessTree& tree, AccessRef ref, std::int32_t position);

}  // namespace host

ZOVA_PUBLIC_END
