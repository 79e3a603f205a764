#pragma once
// The simple property accessors of a pack control's record.
//
// Every accessor takes the host control. A setter on a control without a record does nothing;
// a getter on one answers 0, false or null. Setters compare first and change nothing when the
// value is already stored; those whose value is baked into the cached backgrounds also set
// Dirty. No setter repaints: the change shows at the next paint, and a caller that wants it at
// once invalidates the control.
//
// Setters that never set Dirty: ShowCaption, GlyphLayout, HotTrack, ShowFocusRect,
// GlyphTransparentColor, BorderLines, Vertical, ShowPercent.
//
// The accessors with behaviour live with that behaviour: AnimSpeed in pack/input/fade.h;
// GroupIndex, Down, AllowAllUp and Checked in pack/input/groups.h; Position, Percent, Max and
// Min in pack/input/progress.h.

#include <cstdint>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "pack/core/color_scheme.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

// Buttons, check boxes, radio buttons, progress bars: whether the caption is drawn. Panels
// always draw theirs; for them it cuts the frame beneath a caption on the frame (placement 0).
bool GetShowCaption(host::Control& control);
void SetShowCaption(host::Control& control, bool value);
bool GetTextShadow(host::Control& control);
// Where a button's glyph sits: 0 left of the caption, 1 right of it, 2 above, 3 below; any other
// value draws no glyph.
void SetGlyphLayout(host::Control& control, std::uint8_t value);
void SetHotTrack(host::Control& control, bool value);
void SetShowFocusRect(host::Control& control, bool value);

// A TzGradientKind (pack/render/gradient.h) of the cached backgrounds; any other value runs
// left to right with the control's height as its length. Sets Dirty when it changes.
std::uint8_t GetGradientKind(host::Control& control);
void SetGradientKind(host::Control& control, std::uint8_t value);

// The glyph bitmap itself (empty = no glyph; null on kinds that have none): callers load a
// picture into it.
host::Bitmap* GetGlyph(host::Control& control);
// The control's own scheme; its colours change through the setters of color_scheme.h.
TzColorScheme* GetScheme(host::Control& control);
bool GetPressInset(host::Control& control);

// Smooth and GradientFill are exclusive except on progress bars: setting Smooth clears
// GradientFill, and GradientFill stays 0 while Smooth is set. Both set Dirty when they change.
bool GetSmooth(host::Control& control);
void SetSmooth(host::Control& control, bool value);
void SetGradientFill(host::Control& control, bool value);

// Panel: width and height in pixels of the ellipse that rounds the frame's corners. A negative
// corner size is ignored; a change sets Dirty.
std::int32_t GetCornerSize(host::Control& control);
void SetCornerSize(host::Control& control, std::int32_t value);

// Sets Dirty when it changes.
host::Color GetOuterColor(host::Control& control);
void SetOuterColor(host::Control& control, host::Color value);

// Panel: where the caption goes. 0 on the frame's top edge at the left, like a group box;
// inside the frame 1, 2, 3 top left, centre, right; 4, 5, 6 middle; 7, 8, 9 bottom; above 9 as
// 1. Sets Dirty only when the caption moves onto or off the frame (the new or the old value is
// 0), since only placement 0 changes the frame's shape.
std::uint8_t GetCaptionPlacement(host::Control& control);
void SetCaptionPlacement(host::Control& control, std::uint8_t value);

// Read-only settings: the panel's frame colour and border width, the caption's shadow colour; and
// the colour a glyph leaves out.
host::Color GetFrameColor(host::Control& control);
std::int32_t GetBorderWidth(host::Control& control);
host::Color GetCaptionShadowColor(host::Control& control);
void SetGlyphTransparentColor(host::Control& control, host::Color value);

// kBorderLine* bits (control_data.h).
std::uint8_t GetBorderLines(host::Control& control);
void SetBorderLines(host::Control& control, std::uint8_t value);
host::Color GetBorderLineColor(host::Control& control);

// Progress bar: whether it fills upwards, and whether it prints its percent.
bool GetVertical(host::Control& control);
void SetVertical(host::Control& control, bool value);
bool GetShowPercent(host::Control& control);
void SetShowPercent(host::Control& control, bool value);

// Splitter: whether the grip is drawn.
bool GetShowGrip(host::Control& control);
// Sets Dirty when it changes.
bool GetGripHorizontal(host::Control& control);
void SetGripHorizontal(host::Control& control, bool value);

}  // namespace zova

ZOVA_PUBLIC_END
