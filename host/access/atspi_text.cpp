// The Text and EditableText interfaces.

#include <algorithm>
#include <climits>

#include "host/access/access_text.h"
#include "host/access/atspi_methods.h"
#include "host/gfx/utf8.h"
#include "host/widgets/edit_text.h"

namespace host {
namespace {

// Answers the AT-SPI text and editing calls made on a control. Two tables, built on first use,
// pair a method name and its D-Bus argument signature with a handler, which works through the
// access_text functions and wraps the result in a reply. Handlers that need the text fetch it anew
// through Text, so no text is kept between calls. Offsets count UTF-32 code points and ranges
// exclude their end; Slice clamps ranges to the text, and RectReply turns screen rectangles into
// the client's coordinates.
constexpr std::uint32_t kCoordWindow = 1;

std::u32string Text(AtspiContext& c, AccessRef ref) {
    // A ref without text reads as an empty string, so the handlers need no separate failure path.
    return TextOf(*c.Tree, ref).value_or(std::u32string{});
}

// Text a client hands in, no longer than an edit box could ever hold, so a huge string costs
// no more than the box's limit.
std::u32string ClientText(const DBusValue& value) {
    // A code point takes at most four bytes in UTF-8, so this leaves room for kMaxLength
    // characters of even the widest kind. It bounds the cost, not the exact length: were the limit
    // 10, the 40 bytes could still be 40 ASCII letters.
    return DecodeUtf8(Utf8Prefix(value.Text, 4 * EditText::kMaxLength));
}

std::string Slice(std::u32string_view text, TextRange range) {
    const auto size = static_cast<std::int32_t>(text.size());
    const std::int32_t start = std::clamp(range.Start, 0, size);
    // Clamping against start rather than 0 keeps end - start from going negative and wrapping to a
    // huge size_t. In a text of 5 characters {-2, 9} becomes 0 to 5, and the reversed {3, 1}
    // becomes 3 to 3, an empty string.
    const std::int32_t end = std::clamp(range.End, start, size);
    return EncodeUtf8(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

DBusReply RangeReply(std::u32string_view text, TextRange range) {
    return AtspiReply(
        {DBusString(Slice(text, range)), DBusInt32(range.Start), DBusInt32(range.End)});
}

// The boundary types of the Get*Offset methods as units: character, word start and end,
// sentence start and end, line start and end.
std::optional<TextUnit> UnitOfBoundary(std::uint32_t boundary) {
    // The start and end codes of a unit give the same unit, so 5 and 6 both lead to the same line
    // range. An unknown code gives nullopt, which TextNear answers with an empty string at 0, 0.
    switch (boundary) {
        case 0:
            return TextUnit::Character;
        case 1:
        case 2:
            return TextUnit::Word;
        case 3:
        case 4:
            return TextUnit::Sentence;
        case 5:
        case 6:
            return TextUnit::Line;
        default:
            return std::nullopt;
    }
}

std::optional<TextUnit> UnitOfGranularity(std::uint32_t granularity) {
    // The number is cast straight to TextUnit, so the enum's values are part of the protocol and
    // Paragraph has to stay the last: a unit added in the middle would shift what clients ask for.
    if (granularity > static_cast<std::uint32_t>(TextUnit::Paragraph)) return std::nullopt;
    return static_cast<TextUnit>(granularity);
}

// A unit at, before (-1) or after (+1) the one that holds offset.
TextRange UnitNear(std::u32string_view text, std::int32_t offset, TextUnit unit, int step) {
    const TextRange at = UnitAt(text, offset, unit);
    // The character just before this unit belongs to the previous one. If offset 5 lies in a unit
    // {4, 7}, the lookup is at 3; a unit that starts at 0 has nothing before it and gives an empty
    // range.
    if (step < 0) return at.Start <= 0 ? TextRange{0, 0} : UnitAt(text, at.Start - 1, unit);
    // The end is exclusive, so it is already the first offset of the next unit: 7 after {4, 7}.
    // For the last unit it equals the text's size, and UnitAt decides what that yields.
    if (step > 0) return UnitAt(text, at.End, unit);
    return at;
}

// Step is a template parameter so that each of the three directions is a plain function with the
// handler signature the table expects.
template <int Step>
DBusReply TextNear(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::u32string text = Text(c, ref);
    const std::optional<TextUnit> unit = UnitOfBoundary(ArgUInt(args, 1));
    if (!unit) return RangeReply(text, TextRange{0, 0});
    return RangeReply(text, UnitNear(text, ArgInt(args, 0), *unit, Step));
}

DBusReply StringAtOffset(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::u32string text = Text(c, ref);
    // These are granularity numbers, not the boundary codes TextNear takes: 2 is a word there, but
    // here it is whichever TextUnit has the value 2.
    const std::optional<TextUnit> unit = UnitOfGranularity(ArgUInt(args, 1));
    if (!unit) return RangeReply(text, TextRange{0, 0});
    return RangeReply(text, UnitAt(text, ArgInt(args, 0), *unit));
}

DBusReply GetText(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::u32string text = Text(c, ref);
    std::int32_t end = ArgInt(args, 1);
    // A negative end means up to the end of the text, so 0 and -1 return the whole of it. A
    // negative start needs no such case, as Slice raises it to 0.
    if (end < 0) end = static_cast<std::int32_t>(text.size());
    return AtspiReply({DBusString(Slice(text, TextRange{ArgInt(args, 0), end}))});
}

DBusReply CharacterAt(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::u32string text = Text(c, ref);
    const std::int32_t offset = ArgInt(args, 0);
    // The offset just past the last character is a place for the caret but holds no character, so
    // it answers 0 like other offsets outside the text.
    if (offset < 0 || static_cast<std::size_t>(offset) >= text.size())
        return AtspiReply({DBusInt32(0)});
    // Code points end at U+10FFFF, so the cast to a signed 32-bit value loses nothing.
    return AtspiReply(
        {DBusInt32(static_cast<std::int32_t>(text[static_cast<std::size_t>(offset)]))});
}

DBusValue NoAttributes() {
    // The element signature has to be given because an empty array has no item to take it from.
    return DBusArray("{ss}", {});
}

DBusReply AttributeRun(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>&) {
    // No attributes are reported, so the whole text is one run from 0 to its size, whatever offset
    // is asked about. That lets GetAttributes and GetAttributeRun share this handler; their
    // arguments are not read.
    return AtspiReply(
        {NoAttributes(), DBusInt32(0), DBusInt32(static_cast<std::int32_t>(Text(c, ref).size()))});
}

// A rectangle in the coordinates a client asked for: the screen, or its window's.
DBusReply RectReply(AtspiContext& c, AccessRef ref, Rect screen, std::uint32_t coordType) {
    // Checked before the control is looked up. A coordinate type of 0 means the screen and 1 the
    // window; 2 or more gets the same four zeros as an empty rectangle.
    if (screen.IsEmpty() || coordType > kCoordWindow) {
        return AtspiReply({DBusInt32(0), DBusInt32(0), DBusInt32(0), DBusInt32(0)});
    }
    if (coordType == kCoordWindow) {
        Control* control = c.Tree->ControlOf(ref);
        const Rect window = c.Tree->ScreenExtents({control->GetForm()->GetHandle(), -1});
        // Moves the origin to the window's corner: with the window at 100 on the screen, a left
        // edge of 130 becomes 30. OffsetAtPointReply does the reverse.
        screen = OffsetRect(screen, -window.Left, -window.Top);
    }
    return AtspiReply({DBusInt32(screen.Left), DBusInt32(screen.Top), DBusInt32(screen.Width()),
                       DBusInt32(screen.Height())});
}

DBusReply CharacterExtentsReply(AtspiContext& c, AccessRef ref,
                                const std::vector<DBusValue>& args) {
    return RectReply(c, ref, CharacterExtents(*c.Tree, ref, ArgInt(args, 0)), ArgUInt(args, 1));
}

DBusReply RangeExtents(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    // The two offsets may come in either order: 5 and 2 cover the same characters as 2 and 5.
    const std::int32_t start = std::min(ArgInt(args, 0), ArgInt(args, 1));
    const std::int32_t end = std::max(ArgInt(args, 0), ArgInt(args, 1));
    // Bounds the loop below by the real text, so an end of two billion costs no more lookups than
    // the text has characters.
    const std::int32_t size = static_cast<std::int32_t>(Text(c, ref).size());
    // Stays empty when the range holds no characters, which RectReply answers with four zeros. A
    // range over several lines yields the one box that encloses them.
    Rect all{};
    // A range is as wide as its characters; one beyond the text's end adds nothing.
    for (std::int32_t at = std::max(start, 0); at < std::min(end, size); ++at) {
        all = UnionRect(all, CharacterExtents(*c.Tree, ref, at));
    }
    return RectReply(c, ref, all, ArgUInt(args, 2));
}

DBusReply OffsetAtPointReply(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::uint32_t coordType = ArgUInt(args, 2);
    if (coordType > kCoordWindow) return AtspiReply({DBusInt32(-1)});
    // Held in 64 bits because adding the window's origin can leave the 32-bit range: x =
    // 2147483647 in a window at 100 gives 2147483747, which the check below answers with -1
    // instead of letting it overflow.
    std::int64_t x = ArgInt(args, 0);
    std::int64_t y = ArgInt(args, 1);
    if (coordType == kCoordWindow) {
        const Rect window =
            c.Tree->ScreenExtents({c.Tree->ControlOf(ref)->GetForm()->GetHandle(), -1});
        x += window.Left;
        y += window.Top;
    }
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX)
        return AtspiReply({DBusInt32(-1)});
    const Point screen{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
    return AtspiReply({DBusInt32(OffsetAtPoint(*c.Tree, ref, screen))});
}

DBusReply SelectionReply(AtspiContext& c, AccessRef ref, const std::vector<DBusValue>& args) {
    const std::vector<TextRange> selections = Selections(*c.Tree, ref);
    const std::int32_t index = ArgInt(args, 0);
    // An index that does not exist answers 0, 0, which looks like an empty selection at the start;
    // GetNSelections tells a client how many there are.
    if (index < 0 || static_cast<std::size_t>(index) >= selections.size()) {
        return AtspiReply({DBusInt32(0), DBusInt32(0)});
    }
    const TextRange range = selections[static_cast<std::size_t>(index)];
    return AtspiReply({DBusInt32(range.Start), DBusInt32(range.End)});
}

DBusReply Bool(bool value) {
    return AtspiReply({DBusBoolean(value)});
}

}  // namespace

// The signature beside each name describes the arguments its handler picks out by position, so the
// two must change together: "iiu" for GetRangeExtents matches two ArgInt reads at 0 and 1 and an
// ArgUInt read at 2. The second list holds the properties.
const AtspiInterfaceTable& AtspiTextTable() {
    using Args = const std::vector<DBusValue>&;
    static const AtspiInterfaceTable table{
        {
            {"GetStringAtOffset", {"iu", StringAtOffset}},
            {"GetText", {"ii", GetText}},
            {"SetCaretOffset",
             {"i", [](AtspiContext& c, AccessRef ref,
                      Args args) { return Bool(SetCaretOffset(*c.Tree, ref, ArgInt(args, 0))); }}},
            {"GetTextBeforeOffset", {"iu", TextNear<-1>}},
            {"GetTextAtOffset", {"iu", TextNear<0>}},
            {"GetTextAfterOffset", {"iu", TextNear<1>}},
            {"GetCharacterAtOffset", {"i", CharacterAt}},
            {"GetAttributeValue",
             {"is", [](AtspiContext&, AccessRef, Args) { return AtspiReply({DBusString("")}); }}},
            {"GetAttributes", {"i", AttributeRun}},
            {"GetAttributeRun", {"ib", AttributeRun}},
            {"GetDefaultAttributes",
             {"", [](AtspiContext&, AccessRef, Args) { return AtspiReply({NoAttributes()}); }}},
            {"GetDefaultAttributeSet",
             {"", [](AtspiContext&, AccessRef, Args) { return AtspiReply({NoAttributes()}); }}},
            {"GetCharacterExtents", {"iu", CharacterExtentsReply}},
            {"GetRangeExtents", {"iiu", RangeExtents}},
            {"GetOffsetAtPoint", {"iiu", OffsetAtPointReply}},
            {"GetNSelections",
             {"",
              [](AtspiContext& c, AccessRef ref, Args) {
                  return AtspiReply(
                      {DBusInt32(static_cast<std::int32_t>(Selections(*c.Tree, ref).size()))});
              }}},
            {"GetSelection", {"i", SelectionReply}},
            {"AddSelection",
             {"ii",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  // One selection at most: adding one replaces none that exists.
                  if (!Selections(*c.Tree, ref).empty()) return Bool(false);
                  return Bool(SetSelection(*c.Tree, ref, ArgInt(args, 0), ArgInt(args, 1)));
              }}},
            {"RemoveSelection",
             {"i",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  if (ArgInt(args, 0) != 0 || Selections(*c.Tree, ref).empty()) return Bool(false);
                  // Putting the caret where it already stands drops the selection without moving
                  // the caret.
                  return Bool(SetCaretOffset(*c.Tree, ref, CaretOffset(*c.Tree, ref)));
              }}},
            {"SetSelection",
             {"iii",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  // With one selection at most, 0 is the sole valid index. Unlike AddSelection,
                  // this does not refuse when a selection exists.
                  if (ArgInt(args, 0) != 0) return Bool(false);
                  return Bool(SetSelection(*c.Tree, ref, ArgInt(args, 1), ArgInt(args, 2)));
              }}},
        },
        {
            {"CharacterCount", {[](AtspiContext& c, AccessRef ref) {
                 // Counted in code points like the offsets, so a count of 5 means characters 0 to
                 // 4.
                 return DBusInt32(static_cast<std::int32_t>(Text(c, ref).size()));
             }}},
            {"CaretOffset",
             {[](AtspiContext& c, AccessRef ref) { return DBusInt32(CaretOffset(*c.Tree, ref)); }}},
        },
    };
    return table;
}

// The methods that change text, in the same form as AtspiTextTable and with no properties. Text
// from a client passes through ClientText before it reaches the control.
const AtspiInterfaceTable& AtspiEditableTextTable() {
    using Args = const std::vector<DBusValue>&;
    static const AtspiInterfaceTable table{
        {
            {"SetTextContents",
             {"s",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  return Bool(SetTextContents(*c.Tree, ref, ClientText(args[0])));
              }}},
            {"InsertText",
             {"isi",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  std::u32string text = ClientText(args[1]);
                  const std::int32_t length = ArgInt(args, 2);
                  // The length counts characters of the decoded text, so the cut cannot split one.
                  // For "hello" a length of 2 inserts "he", while a negative length or one of 5
                  // and more inserts the whole string.
                  if (length >= 0 && static_cast<std::size_t>(length) < text.size())
                      text.resize(static_cast<std::size_t>(length));
                  return Bool(InsertText(*c.Tree, ref, ArgInt(args, 0), text));
              }}},
            {"CopyText",
             {"ii",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  CopyText(*c.Tree, ref, ArgInt(args, 0), ArgInt(args, 1));
                  // Copying replies with no values, where the other editing methods answer with a
                  // boolean.
                  return AtspiReply({});
              }}},
            {"CutText",
             {"ii",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  return Bool(CutText(*c.Tree, ref, ArgInt(args, 0), ArgInt(args, 1)));
              }}},
            {"DeleteText",
             {"ii",
              [](AtspiContext& c, AccessRef ref, Args args) {
                  return Bool(DeleteText(*c.Tree, ref, ArgInt(args, 0), ArgInt(args, 1)));
              }}},
            {"PasteText",
             {"i", [](AtspiContext& c, AccessRef ref,
                      Args args) { return Bool(PasteText(*c.Tree, ref, ArgInt(args, 0))); }}},
        },
        {},
    };
    return table;
}

}  // namespace host
