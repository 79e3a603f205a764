#pragma once
// The pack's control record and the six control kinds.
//
// Every pack control is an ordinary host control whose extension slot holds one TzControlData:
// its kind, its look (gradient kind, colour scheme, glyph, frame and caption options), its
// cached background bitmaps and its interaction state. The record lives exactly as long as the
// control: the host destroys it with the control, and its destructor first runs the release step
// that the creation functions give it (pack/controls: stop the control's timers 1 (fade) and 2
// (double click), so no tick can reach a freed record), then frees the scheme and the bitmaps.
//
// Every pack operation takes the host control and finds the record with GetControlData; on a
// control without a record it does nothing.

#include <cstdint>
#include <memory>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/ui/messages.h"
#include "pack/core/color_scheme.h"

ZOVA_PUBLIC_BEGIN

// The six kinds of pack controls, with their fixed numbers.
enum TzControlKind : std::uint8_t {
    ckButton = 0,
    ckPanel = 1,
    ckCheckBox = 2,
    ckRadioButton = 3,
    ckProgressBar = 4,
    ckSplitter = 5,
};

namespace zova {

// AnimFlags bits.
constexpr std::uint8_t kAnimHover = 0x01;  // the hover look is wanted (pointer over the control)
constexpr std::uint8_t kAnimPress = 0x02;  // the pressed look is wanted

// BorderLines bits: one-pixel lines along the sides of the client area.
constexpr std::uint8_t kBorderLineTop = 0x01;
constexpr std::uint8_t kBorderLineBottom = 0x02;
constexpr std::uint8_t kBorderLineLeft = 0x04;
constexpr std::uint8_t kBorderLineRight = 0x08;
constexpr std::uint8_t kBorderLinesAll = 0x0F;

// One fade step (fade-in or fade-out), run on each tick of timer 1; null until the first fade.
using TzAnimStep = void (*)(host::Control& control);
// What the layer that made the record runs on the owner when the record is destroyed, while the
// owner's handle still resolves.
using TzReleaseStep = void (*)(host::Control& owner);

}  // namespace zova

// Fields in declaration order. Booleans are bytes holding 0 or 1. A bitmap pointer that is null
// is "none"; a Bitmap without pixels is "empty" (for Glyph: no glyph).
struct TzControlData : host::Extension {
    host::Handle Owner = 0;                 // the control the record belongs to; never changes
    std::uint8_t Dirty = 0;                 // rebuild the cached backgrounds before the next paint
    std::uint8_t Pressed = 0;               // a press (button or key) is in progress
    std::uint8_t ClickPending = 0;          // a second click now would be a double click
    std::uint8_t MouseInside = 0;           // the pointer is over the control
    TzControlKind Kind = ckButton;          // fixed for the life of the record
    host::Color GlyphTransparentColor = 0;  // glyph pixels of this colour are left out
    std::uint8_t TextShadow = 0;            // caption drawn with a shadow
    std::uint8_t ShowCaption = 0;           // draw the caption; panels: cut the frame beneath it
    std::int32_t HoverLevel = 0;            // percent of the hot look shown, at most 100
    std::int32_t PressLevel = 0;            // percent of the pressed look shown, 0 to 100
    std::uint8_t AnimFlags = 0;             // kAnimHover | kAnimPress
    std::uint8_t AnimSpeed = 0;             // index into the fade timer's interval table
    zova::TzAnimStep AnimStep = nullptr;    // the step timer 1 runs
    // The control's colours, owned by the record.
    std::unique_ptr<TzColorScheme> Scheme;
    std::unique_ptr<host::Bitmap> BackNormal;  // cached background at rest
    std::unique_ptr<host::Bitmap> BackHot;     // cached background under the pointer
    std::unique_ptr<host::Bitmap> BackDown;    // cached background while pressed
    std::unique_ptr<host::Bitmap> Glyph;       // button glyph; empty = no glyph
    std::uint8_t GlyphLayout = 0;    // glyph 0 left of, 1 right of, 2 above, 3 below the caption
    std::int32_t GlyphSpacing = 0;   // glyph-to-caption (button) or box-to-caption gap
    std::uint8_t ShowFocusRect = 0;  // focus rectangle while focused
    std::uint8_t HotTrack = 0;       // caption in HotTextColor while hovered
    std::uint8_t PressInset = 0;     // the pressed look is inset
    std::uint8_t Down = 0;           // toggle button is down
    std::uint8_t AllowAllUp = 0;     // every button of the group may be up
    std::int32_t GroupIndex = 0;     // toggle group; 0 or less: not a toggle button
    std::uint8_t GradientKind = 0;   // TzGradientKind of the backgrounds
    std::int32_t CornerSize = 0;     // panel: corner size of the rounded frame
    std::int32_t BorderWidth = 0;    // panel: frame width; progress bar: inset of the bar
    host::Color FrameColor = 0;      // panel frame; progress bar border lines
    host::Color OuterColor = 0;      // panel: colour outside the rounded frame
    std::unique_ptr<host::Bitmap> PanelBack;  // panel: cached picture
    std::uint8_t CaptionPlacement = 0;        // panel: caption position 0 to 9 (0: on the frame)
    host::Color CaptionShadowColor = 0;       // panel: caption shadow
    std::uint8_t Smooth = 0;                  // panel: anti-aliased frame
    std::uint8_t GradientFill = 0;            // panel: gradient inside the frame
    std::uint8_t BorderLines = 0;             // kBorderLine* bits
    host::Color BorderLineColor = 0;          // check box, radio button: colour of the border lines
    host::Color MarkColor = 0;                // check mark and radio dot
    std::int32_t CircleSize = 0;              // radio button: circle diameter and background size
    std::int32_t DotOffset = 0;               // radio button: offset of the dot in the circle
    std::int32_t Max = 0;                     // progress bar maximum
    std::int32_t Min = 0;                     // progress bar minimum
    std::int32_t Position = 0;                // progress bar position
    std::uint8_t Vertical = 0;                // progress bar fills from the bottom up
    std::int32_t Percent = 0;                 // progress bar percentage 0 to 100
    std::uint8_t ShowPercent = 0;             // progress bar draws its percentage
    std::uint8_t ShowGrip = 0;                // splitter: draw the grip
    std::uint8_t GripHorizontal = 0;          // splitter: grip is a row (else a column)
    zova::TzReleaseStep ReleaseStep = nullptr;  // run first by the destructor; null for none
    // Panel: the part of PanelBack (its pixels) that its last build filled with one colour,
    // PanelBackSolidColor (resolved); empty when none is known. The painter fills it there
    // rather than copying it.
    host::Rect PanelBackSolid{};
    host::Color PanelBackSolidColor = 0;

    TzControlData() = default;
    TzControlData(const TzControlData&) = delete;
    TzControlData& operator=(const TzControlData&) = delete;
    // Runs ReleaseStep on the owner, then frees the scheme and the bitmaps.
    ~TzControlData() override;
};

// Creates the record of control, stores it in the control's extension slot and returns it: kind
// and owner set, AnimSpeed 1, Dirty 1, ShowCaption as given, the kind's scheme (the splitter
// scheme for ckSplitter, with GradientKind 0; else the default scheme, GradientKind 1). With a
// width and height of 0 or more it makes BackNormal, and BackHot unless the kind is a progress
// bar, and BackDown unless it is a progress bar or a splitter, all black; a negative width or
// height makes none of them. Used by the creation functions, once per control.
TzControlData& AttachControlData(host::Control& control, TzControlKind kind, std::int32_t width,
                                 std::int32_t height, std::uint8_t showCaption);

namespace zova {

// The record of a control; null for a control that is not a pack control (no extension, or an
// extension of another type).
TzControlData* GetControlData(host::Control& control);

}  // namespace zova

ZOVA_PUBLIC_END
