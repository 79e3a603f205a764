/*
 * Pushes one style's settings into the controls registered with it. Both ways of applying walk a
 * copy of the handle list, cleared of dead controls, and hand each handle to ApplyTo;
 * ApplyStyleChanges first leaves out controls that already match. Setting a font or colour can run
 * handlers, so records are found by handle and looked up again after such a call.
 */
#include "pack/style/style.h"

#include <algorithm>
#include <tuple>

#include "host/ui/window_api.h"
#include "pack/core/control_data.h"
#include "pack/core/live_record.h"
#include "pack/style/style_follow.h"

namespace zova {

namespace {

bool IsButtonLike(TzControlKind kind) {
    return kind == ckButton || kind == ckCheckBox || kind == ckRadioButton;
}

void CopyFlags(const TzStyle& style, TzControlData& data) {
    data.ShowFocusRect = style.ShowFocusRect;
    data.HotTrack = style.HotTrack;
    data.PressInset = style.PressInset;
    data.TextShadow = style.TextShadow;
}

// Compares the nine colours alone: the schemes' owners differ between a style and a control and
// must not count.
bool SameColors(const TzColorScheme& a, const TzColorScheme& b) {
    const auto colors = [](const TzColorScheme& s) {
        return std::tie(s.DownStartColor, s.DownEndColor, s.HotTextColor, s.BorderColor,
                        s.ShadowColor, s.NormalStartColor, s.NormalEndColor, s.HotStartColor,
                        s.HotEndColor);
    };
    return colors(a) == colors(b);
}

// Whether applying the style would leave the control exactly as it is.
bool AlreadyStyled(const TzStyle& style, const host::Control& control, const TzControlData& data) {
    // These tests mirror what ApplyTo sets for each kind. A setting added to one belongs in the
    // other too, or a control that needs it is skipped, or one that never takes it is restyled on
    // every call.
    const bool splitter = data.Kind == ckSplitter;
    if (!SameColors(splitter ? *style.SplitterScheme : *style.ControlScheme, *data.Scheme)) {
        return false;
    }
    // Splitters are never given the font, so theirs may differ for good.
    if (!splitter && control.GetFont() != style.Font) return false;
    if (data.AnimSpeed != style.AnimSpeed) return false;
    if (IsButtonLike(data.Kind) &&
        std::tie(data.ShowFocusRect, data.HotTrack, data.PressInset, data.TextShadow) !=
            std::tie(style.ShowFocusRect, style.HotTrack, style.PressInset, style.TextShadow)) {
        return false;
    }
    if ((data.Kind == ckCheckBox || data.Kind == ckRadioButton) &&
        data.MarkColor != style.MarkColor) {
        return false;
    }
    return data.Kind != ckPanel ||
           std::make_tuple(control.GetColor(), data.FrameColor, data.OuterColor) ==
               std::tie(style.PanelColor, style.PanelFrameColor, style.PanelOuterColor);
}

void ApplyTo(const TzStyle& style, host::Handle handle) {
    TzControlData* data = LiveRecord(handle);
    if (data == nullptr) return;
    if (data->Kind != ckSplitter) {
        // The new font resizes an auto-sized control, and its handlers may do anything: look
        // the record up again afterwards.
        host::ControlFromHandle(handle)->SetFont(style.Font);
        data = LiveRecord(handle);
        if (data == nullptr) return;
        // The colours go into the scheme the control already has; the style's own scheme is not
        // shared with it.
        CopyScheme(*style.ControlScheme, *data->Scheme);
    } else {
        CopyScheme(*style.SplitterScheme, *data->Scheme);
    }
    data->AnimSpeed = style.AnimSpeed;
    if (IsButtonLike(data->Kind)) CopyFlags(style, *data);
    if (data->Kind == ckCheckBox || data->Kind == ckRadioButton) data->MarkColor = style.MarkColor;
    if (data->Kind == ckPanel) {
        host::ControlFromHandle(handle)->SetColor(style.PanelColor);
        // Handled like SetFont above: the old pointer is not used after the call, and a record
        // that is gone ends the work.
        data = LiveRecord(handle);
        if (data == nullptr) return;
        data->FrameColor = style.PanelFrameColor;
        data->OuterColor = style.PanelOuterColor;
    }
    data->Dirty = 1;
    // The host repaints for a font or colour that differs, not for new scheme colours or flags.
    host::ControlFromHandle(handle)->Invalidate();
}

}  // namespace

// The live registered controls, the destroyed ones dropped from the list. A control's handlers
// may register further controls while it is restyled; those wait for the next application.
std::vector<host::Handle> LiveControls(TzStyle& style) {
    std::erase_if(style.Controls,
                  [](host::Handle handle) { return host::ControlFromHandle(handle) == nullptr; });
    // Returned as a copy: a handler that registers a control appends to style.Controls, which
    // could move the elements under the caller's loop.
    return style.Controls;
}

std::size_t ApplyStyleChanges(TzStyle& style) {
    std::size_t restyled = 0;
    for (host::Handle handle : LiveControls(style)) {
        const TzControlData* data = LiveRecord(handle);
        // Looked up inside the loop, since restyling an earlier control may have destroyed this
        // one. The null test comes first because a live record is what vouches for the control
        // dereferenced after it.
        if (data == nullptr || AlreadyStyled(style, *host::ControlFromHandle(handle), *data)) {
            continue;
        }
        ApplyTo(style, handle);
        ++restyled;
    }
    return restyled;
}

}  // namespace zova

using namespace zova;

// Defined here, where style_follow.h is included: style.h only declares TzStyleFollow, and the
// unique_ptr needs the whole type to delete it.
TzStyle::TzStyle() = default;
TzStyle::~TzStyle() = default;

std::unique_ptr<TzStyle> NewTzStyle() {
    return std::make_unique<TzStyle>();
}

void RegisterControl(TzStyle& style, host::Control& control) {
    const host::Handle handle = control.GetHandle();
    // A control registered again keeps its first place, so the order of restyling does not change.
    if (std::find(style.Controls.begin(), style.Controls.end(), handle) == style.Controls.end()) {
        style.Controls.push_back(handle);
    }
}

void ApplyStyle(TzStyle& style) {
    for (host::Handle handle : LiveControls(style)) ApplyTo(style, handle);
}
