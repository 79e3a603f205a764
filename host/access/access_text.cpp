#include "host/access/access_text.h"

#include <algorithm>

#include "host/access/access_description.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"
#include "host/ui/form.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/label.h"

namespace host {
namespace {

EditBox* EditOf(const AccessTree& tree, AccessRef ref) {
    if (ref.IsPart()) return nullptr;
    return dynamic_cast<EditBox*>(tree.ControlOf(ref));
}

EditBox* EditableOf(const AccessTree& tree, AccessRef ref) {
    EditBox* box = EditOf(tree, ref);
    return box != nullptr && box->EnabledInForm() ? box : nullptr;
}

std::size_t Clamp(std::int32_t offset, std::size_t length) {
    return offset < 0 ? 0 : std::min(static_cast<std::size_t>(offset), length);
}

// A range as a client gives it (either order, -1 as the end of the text) within a text.
std::optional<TextRange> ValidRange(std::int32_t start, std::int32_t end, std::size_t length) {
    const auto size = static_cast<std::int32_t>(length);
    if (end == -1) end = size;
    if (start < 0 || end < 0 || start > size || end > size) return std::nullopt;
    return TextRange{std::min(start, end), std::max(start, end)};
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == 0x00A0 || c == 0x3000;
}

// Where a label draws a character, in its client area, when it draws its text on one line as
// DrawText lays it out (left, centred or right; top, middle or bottom); none for text it wraps,
// whose lines are the text engine's to know.
std::optional<Rect> LabelCharacterRect(const Label& label, std::u32string_view text,
                                       std::size_t offset) {
    constexpr std::size_t kMeasuredLength = 256;  // beyond that, the whole label stands for each
    if (text.size() > kMeasuredLength || text.find(U'\n') != std::u32string_view::npos)
        return std::nullopt;
    const Rect client = label.ClientRect();
    const Size whole = MeasureText(label.GetFont(), EncodeUtf8(text));
    const std::uint32_t flags = label.TextFlags();
    if (whole.Width > client.Width() && (flags & DT_SINGLELINE) == 0) return std::nullopt;
    std::int32_t left = client.Left;
    if ((flags & DT_CENTER) != 0) left += (client.Width() - whole.Width) / 2;
    if ((flags & DT_RIGHT) != 0) left = client.Right - whole.Width;
    std::int32_t top = client.Top;
    if ((flags & DT_SINGLELINE) != 0 && (flags & DT_VCENTER) != 0)
        top += (client.Height() - whole.Height) / 2;
    if ((flags & DT_SINGLELINE) != 0 && (flags & DT_BOTTOM) != 0)
        top = client.Bottom - whole.Height;
    const std::int32_t start =
        MeasureText(label.GetFont(), EncodeUtf8(text.substr(0, offset))).Width;
    const std::int32_t end =
        MeasureText(label.GetFont(), EncodeUtf8(text.substr(0, offset + 1))).Width;
    return Rect{left + start, top, left + end, top + whole.Height};
}

// A rectangle of a control's client area on the screen.
Rect ClientToScreen(const AccessTree& tree, Control& control, Rect client) {
    const Point origin = control.ClientOriginInForm();
    const Form& form = *control.GetForm();
    return tree.Screen().ToDevice(
        OffsetRect(client, form.Left() + origin.X, form.Top() + origin.Y));
}

}  // namespace

std::optional<std::u32string> TextOf(const AccessTree& tree, AccessRef ref) {
    if (const EditBox* box = EditOf(tree, ref)) return box->Model().Text();
    const Control* control = tree.ControlOf(ref);
    if (control == nullptr || ref.IsPart() || dynamic_cast<const Label*>(control) == nullptr) {
        return std::nullopt;
    }
    return DecodeUtf8(Describe(tree, ref).Name);
}

std::int32_t CaretOffset(const AccessTree& tree, AccessRef ref) {
    if (const EditBox* box = EditOf(tree, ref))
        return static_cast<std::int32_t>(box->Model().Caret());
    return TextOf(tree, ref) ? 0 : -1;
}

bool SetCaretOffset(const AccessTree& tree, AccessRef ref, std::int32_t offset) {
    EditBox* box = EditOf(tree, ref);
    if (box == nullptr || offset < 0 ||
        static_cast<std::size_t>(offset) > box->Model().Text().size()) {
        return false;
    }
    box->Select(static_cast<std::size_t>(offset), static_cast<std::size_t>(offset));
    return true;
}

std::vector<TextRange> Selections(const AccessTree& tree, AccessRef ref) {
    const EditBox* box = EditOf(tree, ref);
    if (box == nullptr || !box->Model().HasSelection()) return {};
    return {TextRange{static_cast<std::int32_t>(box->Model().SelectionStart()),
                      static_cast<std::int32_t>(box->Model().SelectionEnd())}};
}

bool SetSelection(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end) {
    EditBox* box = EditOf(tree, ref);
    if (box == nullptr) return false;
    const std::optional<TextRange> range = ValidRange(start, end, box->Model().Text().size());
    if (!range) return false;
    box->Select(static_cast<std::size_t>(range->Start), static_cast<std::size_t>(range->End));
    return true;
}

TextRange UnitAt(std::u32string_view text, std::int32_t offset, TextUnit unit) {
    const auto size = static_cast<std::int32_t>(text.size());
    if (offset < 0 || offset >= size) return TextRange{size, size};
    switch (unit) {
        case TextUnit::Character:
            return TextRange{offset, offset + 1};
        case TextUnit::Word: {
            auto start = static_cast<std::size_t>(offset);
            while (start > 0 && IsSpace(text[start])) --start;
            while (start > 0 && !IsSpace(text[start - 1])) --start;
            std::size_t end = start;
            while (end < text.size() && !IsSpace(text[end])) ++end;
            while (end < text.size() && IsSpace(text[end])) ++end;
            return TextRange{static_cast<std::int32_t>(start), static_cast<std::int32_t>(end)};
        }
        default:
            return TextRange{0, size};
    }
}

Rect CharacterExtents(const AccessTree& tree, AccessRef ref, std::int32_t offset) {
    const std::optional<std::u32string> text = TextOf(tree, ref);
    if (!text || offset < 0 || static_cast<std::size_t>(offset) >= text->size()) return Rect{};
    const Rect whole = tree.ScreenExtents(ref);
    if (whole.IsEmpty()) return whole;
    const auto at = static_cast<std::size_t>(offset);
    if (EditBox* box = EditOf(tree, ref)) return ClientToScreen(tree, *box, box->CharacterRect(at));
    auto* label = static_cast<Label*>(tree.ControlOf(ref));
    const std::optional<Rect> drawn = LabelCharacterRect(*label, *text, at);
    return drawn ? ClientToScreen(tree, *label, *drawn) : whole;
}

std::int32_t OffsetAtPoint(const AccessTree& tree, AccessRef ref, Point screen) {
    const Rect whole = tree.ScreenExtents(ref);
    const std::optional<std::u32string> text = TextOf(tree, ref);
    if (!text || !whole.Contains(screen.X, screen.Y)) return -1;
    EditBox* box = EditOf(tree, ref);
    if (box == nullptr) {
        // A label: the character under the point, where it can say; else its first.
        for (std::size_t at = 0; at < text->size(); ++at) {
            const Rect character = CharacterExtents(tree, ref, static_cast<std::int32_t>(at));
            if (character != whole && character.Contains(screen.X, screen.Y)) {
                return static_cast<std::int32_t>(at);
            }
        }
        return 0;
    }
    const std::int32_t x =
        tree.Screen().ToLogical(screen.X) - box->GetForm()->Left() - box->ClientOriginInForm().X;
    return static_cast<std::int32_t>(box->PositionAtX(x));
}

bool SetTextContents(const AccessTree& tree, AccessRef ref, std::u32string_view text) {
    EditBox* box = EditableOf(tree, ref);
    if (box == nullptr) return false;
    box->ReplaceRange(0, box->Model().Text().size(), text);
    return true;
}

bool InsertText(const AccessTree& tree, AccessRef ref, std::int32_t position,
                std::u32string_view text) {
    EditBox* box = EditableOf(tree, ref);
    if (box == nullptr || position < 0) return false;
    const std::size_t at = Clamp(position, box->Model().Text().size());
    box->ReplaceRange(at, at, text);
    return true;
}

bool DeleteText(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end) {
    EditBox* box = EditableOf(tree, ref);
    if (box == nullptr) return false;
    const std::optional<TextRange> range = ValidRange(start, end, box->Model().Text().size());
    if (!range) return false;
    box->ReplaceRange(static_cast<std::size_t>(range->Start), static_cast<std::size_t>(range->End),
                      {});
    return true;
}

bool CopyText(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end) {
    const EditBox* box = EditOf(tree, ref);
    if (box == nullptr) return false;
    const std::u32string& text = box->Model().Text();
    const std::optional<TextRange> range = ValidRange(start, end, text.size());
    if (!range) return false;
    tree.App().GetBackend().SetClipboardText(EncodeUtf8(
        std::u32string_view(text).substr(static_cast<std::size_t>(range->Start),
                                         static_cast<std::size_t>(range->End - range->Start))));
    return true;
}

bool CutText(const AccessTree& tree, AccessRef ref, std::int32_t start, std::int32_t end) {
    if (EditableOf(tree, ref) == nullptr || !CopyText(tree, ref, start, end)) return false;
    return DeleteText(tree, ref, start, end);
}

bool PasteText(const AccessTree& tree, AccessRef ref, std::int32_t position) {
    if (EditableOf(tree, ref) == nullptr) return false;
    return InsertText(tree, ref, position, DecodeUtf8(tree.App().GetBackend().ClipboardText()));
}

}  // namespace host
