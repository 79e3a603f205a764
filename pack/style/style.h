#pragma once
// A style restyles many controls at once: a program registers the controls that follow it,
// changes the style's colours, flags, fade speed and font (directly or by loading a style file,
// style_file.h) and applies it.
//
// The style holds its controls by handle and owns neither them nor anything of theirs. A
// registered control that has been destroyed is skipped by ApplyStyle, which drops it from the
// list; nothing of it is touched.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/gfx/color.h"
#include "host/gfx/font.h"
#include "host/gfx/public_api.h"
#include "host/gfx/system_colors.h"
#include "host/ui/control.h"
#include "pack/core/color_scheme.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

class TzStyleFollow;

}  // namespace zova

// A style: two colour schemes (one for splitters) and the settings ApplyStyle gives its controls.
struct TzStyle {
    TzStyle();
    ~TzStyle();  // ends the following of a style file, if any
    TzStyle(const TzStyle&) = delete;
    TzStyle& operator=(const TzStyle&) = delete;

    // The controls to restyle, in registration order, each once.
    std::vector<host::Handle> Controls;
    // Copied into every registered control but splitters; no owner, so it marks nothing.
    std::unique_ptr<TzColorScheme> ControlScheme = NewTzColorScheme(0);
    // Copied into buttons, check boxes and radio buttons; each 0 or 1.
    std::uint8_t ShowFocusRect = 1;
    std::uint8_t HotTrack = 0;
    std::uint8_t PressInset = 1;
    std::uint8_t TextShadow = 1;
    host::Color MarkColor = 0x00008000;   // check boxes and radio buttons (green)
    std::uint8_t AnimSpeed = 1;           // every registered control
    host::Color PanelColor = 0x00E3DFDF;  // panels' host colour
    host::Color PanelFrameColor = 0x00808080;
    host::Color PanelOuterColor = host::SystemColor(host::COLOR_BTNFACE);
    // Copied into registered splitters, which keep their flat look.
    std::unique_ptr<TzColorScheme> SplitterScheme = NewTzSplitterColorScheme(0);
    // Given whole to every registered control but splitters. The default: "MS Sans Serif",
    // height 0, DEFAULT_CHARSET, the window-text system colour.
    host::Font Font;
    // The style file the style follows (style_follow.h), or null.
    std::unique_ptr<zova::TzStyleFollow> Follow;
};

// A new style with the default colours and settings, following no file and holding no control.
std::unique_ptr<TzStyle> NewTzStyle();

// Appends control unless it is registered already. Any control is accepted; one without a pack
// record is skipped when the style is applied.
void RegisterControl(TzStyle& style, host::Control& control);

// For each live registered control with a pack record, in order: all but splitters take Font
// and ControlScheme's colours, splitters SplitterScheme's colours; every kind takes AnimSpeed;
// buttons, check boxes and radio buttons the four flags; check boxes and radio buttons
// MarkColor; panels PanelColor (as host colour), PanelFrameColor and PanelOuterColor (as
// FrameColor and OuterColor); then the record is marked Dirty and the control invalidated, so
// every live registered control, splitters included, is rebuilt and repainted at the next paint
// round. Each control's scheme keeps the control as its owner.
void ApplyStyle(TzStyle& style);

namespace zova {

// ApplyStyle for only the controls it would change: one whose scheme colours, flags, mark
// colour, fade speed, font and panel colours already are the style's is neither marked Dirty
// nor invalidated. Returns how many controls were restyled.
std::size_t ApplyStyleChanges(TzStyle& style);

}  // namespace zova

ZOVA_PUBLIC_END
