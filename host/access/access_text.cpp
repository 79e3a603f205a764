#include "host/access/access_text.h"

#include <algorithm>

#include "host/access/access_description.h"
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
    EditBox* box = EditOf(tree, ref);
    if (box == nullptr || whole.IsEmpty()) return whole;
    const int scale = tree.ScreenScale();
    const Point origin = box->ClientOriginInForm();
    const Form& form = *box->GetForm();
    const std::int32_t left = box->PositionX(static_cast<std::size_t>(offset));
    const std::int32_t right = box->PositionX(static_cast<std::size_t>(offset) + 1);
    const std::int32_t x = form.Left() + origin.X;
    const Rect client = box->ClientRect();
    return Rect{(x + left) * scale, (form.Top() + origin.Y + client.Top) * scale,
                (x + right) * scale, (form.Top() + origin.Y + client.Bottom) * scale};
}

std::int32_t OffsetAtPoint(const AccessTree& tree, AccessRef ref, Point screen) {
    const Rect whole = tree.ScreenExtents(ref);
    if (!TextOf(tree, ref) || !whole.Contains(screen.X, screen.Y)) return -1;
    EditBox* box = EditOf(tree, ref);
    if (box == nullptr) return 0;
    const int scale = tree.ScreenScale();
    const std::int32_t x = screen.X / scale - box->GetForm()->Left() - box->ClientOriginInForm().X;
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
