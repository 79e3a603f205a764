#pragma once
// The nine colours of one pack control (or of a style): three gradient pairs for the normal,
// hot and pressed backgrounds, the outline colour and two caption colours.
//
// A scheme may name an owner, the control that carries it. Changing a colour that is baked into
// the owner's cached backgrounds marks the owner's record Dirty, so the next paint rebuilds them;
// the two caption colours (HotTextColor, ShadowColor) are read at paint time and mark nothing.
// Nothing is invalidated: a caller that wants the change on screen at once invalidates the
// control. The owner is held by handle, so a scheme never touches a destroyed control.

#include <memory>

#include "host/gfx/color.h"
#include "host/gfx/public_api.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

// The colours and fade settings of one control, owned by its record.
struct TzColorScheme {
    host::Color DownStartColor = 0x00C6CFD6;    // pressed gradient, at its origin
    host::Color DownEndColor = 0x00EBF3F7;      // pressed gradient, at its far end
    host::Color HotTextColor = 0x00FF0000;      // caption while hot-tracking (blue)
    host::Color BorderColor = 0x00808080;       // outline of buttons, check boxes, radio circles
    host::Color ShadowColor = 0x00FFFFFF;       // caption shadow
    host::Color NormalStartColor = 0x00FFFFFF;  // resting gradient, at its origin
    host::Color NormalEndColor = 0x00D1BEAF;    // resting gradient, at its far end
    host::Color HotStartColor = 0x00FFFFFF;     // hover gradient, at its origin
    host::Color HotEndColor = 0x00BE9476;       // hover gradient, at its far end
    host::Handle Owner = 0;                     // the control marked Dirty; 0 for none
};

// The default scheme, owned by owner (0 for none).
std::unique_ptr<TzColorScheme> NewTzColorScheme(host::Handle owner);
// The default scheme with a flat normal gradient in the button-face system colour (0x8000000F).
std::unique_ptr<TzColorScheme> NewTzSplitterColorScheme(host::Handle owner);

namespace zova {

// Colour setters: a value equal to the stored one changes nothing; any other is stored and, for
// every colour but HotTextColor and ShadowColor, the owner is marked Dirty.
void SetDownStartColor(TzColorScheme& scheme, host::Color value);
void SetDownEndColor(TzColorScheme& scheme, host::Color value);
void SetHotTextColor(TzColorScheme& scheme, host::Color value);
void SetBorderColor(TzColorScheme& scheme, host::Color value);
void SetShadowColor(TzColorScheme& scheme, host::Color value);
void SetNormalStartColor(TzColorScheme& scheme, host::Color value);
void SetNormalEndColor(TzColorScheme& scheme, host::Color value);
void SetHotStartColor(TzColorScheme& scheme, host::Color value);
void SetHotEndColor(TzColorScheme& scheme, host::Color value);

// Sets Dirty in the record of the owner; nothing when there is no owner, the owner is destroyed
// or it carries no pack record.
void MarkOwnerDirty(const TzColorScheme& scheme);

}  // namespace zova

// Copies the nine colours; target keeps its own owner, and nothing is marked Dirty.
void CopyScheme(const TzColorScheme& source, TzColorScheme& target);

ZOVA_PUBLIC_END
