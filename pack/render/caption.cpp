/*
 * Builds the text flags for a caption and draws it in one or two passes. In the two-pass looks the
 * displaced copy goes first, so the caption itself, drawn at the unmoved rectangle, covers it
 * where they overlap. Both passes share the same flags and go through DrawAt.
 */
#include "pack/render/caption.h"

#include <algorithm>
#include <limits>

#include "host/gfx/system_colors.h"
#include "host/gfx/text_flags.h"

namespace zova {

namespace {

// v + offset, held at the edge of the coordinate range.
std::int32_t Moved(std::int32_t v, std::int32_t offset) {
    // Adding in 64 bits lets a right edge already at the maximum stay there instead of wrapping to
    // a negative coordinate, which would turn the rectangle inside out.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{v} + offset, std::numeric_limits<std::int32_t>::max()));
}

// Draws in a copy of rect moved by (offset, offset): DrawText takes its rectangle by reference,
// and the caption's rectangle must stay as given.
void DrawAt(host::Canvas& canvas, std::string_view text, host::Rect rect, std::int32_t offset,
            std::uint32_t flags) {
    host::Rect r{Moved(rect.Left, offset), Moved(rect.Top, offset), Moved(rect.Right, offset),
                 Moved(rect.Bottom, offset)};
    canvas.DrawText(text, r, flags);
}

}  // namespace

void DrawCaptionTextOffset(host::Canvas& canvas, std::string_view text, host::Rect rect,
                           std::uint32_t flags, bool enabled, bool shadow, host::Color shadowColor,
                           std::int32_t offset) {
    canvas.SetBrushStyle(host::BrushStyle::Clear);
    if (enabled) {
        if (shadow) {
            // The canvas holds a single font colour, so it is saved before the shadow pass and put
            // back for the caption, which must appear in the caller's colour.
            const host::Color fontColor = canvas.GetFont().FontColor;
            canvas.SetFontColor(shadowColor);
            DrawAt(canvas, text, rect, offset, flags);
            canvas.SetFontColor(fontColor);
        }
        DrawAt(canvas, text, rect, 0, flags);
        return;
    }
    // The canvas colour is overwritten for both passes and not restored, so a caller that draws
    // more text afterwards must set its own.
    canvas.SetFontColor(host::SystemColor(host::COLOR_BTNHIGHLIGHT));
    DrawAt(canvas, text, rect, offset, flags);
    canvas.SetFontColor(host::SystemColor(host::COLOR_BTNSHADOW));
    DrawAt(canvas, text, rect, 0, flags);
}

}  // namespace zova

using namespace zova;

std::uint32_t CaptionDrawFlags(std::uint8_t alignment, bool wordWrap) {
    std::uint32_t flags = host::DT_VCENTER | host::DT_NOPREFIX | host::DT_END_ELLIPSIS;
    if (alignment == kCaptionAlignRight) flags |= host::DT_RIGHT;
    if (alignment == kCaptionAlignCenter) flags |= host::DT_CENTER;
    // Exactly one of the two line modes is set: right-aligned wrapped text gives 0x8816,
    // right-aligned single-line text 0x8826.
    return flags | (wordWrap ? host::DT_WORDBREAK : host::DT_SINGLELINE);
}

void DrawCaptionText(host::Canvas& canvas, std::string_view text, host::Rect rect,
                     std::uint32_t flags, bool enabled, bool shadow, host::Color shadowColor) {
    DrawCaptionTextOffset(canvas, text, rect, flags, enabled, shadow, shadowColor, 1);
}
