// The pack settings of the main form's controls as one table, and the controls that follow the
// style. A control not in the table keeps the defaults of its creation function.

#include <optional>

#include "demo/main_form_parts.h"
#include "host/gfx/resources.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/input/fade.h"
#include "pack/input/groups.h"
#include "pack/input/progress.h"
#include "pack/render/gradient.h"

namespace demo {
namespace {

using MC = MainControl;

// Applied in the order of the fields: GroupIndex before Down (only a grouped button can be
// down), Smooth before GradientFill (a smooth panel keeps GradientFill off).
struct PackSettings {
    // Looked up through MainForm's operator[], so the rows need not follow the enum's order.
    // Within a row, designated initializers must keep the order of these fields.
    MainControl Id;
    // An empty optional keeps the value the control was created with, which a plain 0 or false
    // could not express: ProgressBar2 has ShowPercent = false applied, while ProgressBar1 leaves
    // it empty and is not touched.
    std::optional<std::int32_t> Position{};
    std::optional<std::int32_t> GroupIndex{};
    bool Down = false;
    std::optional<std::uint8_t> GradientKind{};
    std::optional<bool> Vertical{};
    std::optional<bool> ShowPercent{};
    std::optional<bool> HotTrack{};
    std::optional<host::Color> HotTextColor{};  // of the control's scheme
    std::optional<std::uint8_t> AnimSpeed{};
    std::optional<host::Color> BorderColor{};  // of the control's scheme
    // Null leaves the glyph alone. The row holds only the pointer, so the name must outlive the
    // table, as a string literal does.
    const char* Glyph = nullptr;               // a bitmap resource
    std::optional<host::Color> GlyphTransparentColor{};
    std::optional<std::uint8_t> GlyphLayout{};
    std::optional<std::uint8_t> CaptionPlacement{};
    std::optional<std::int32_t> CornerSize{};
    std::optional<bool> Smooth{};
    std::optional<bool> GradientFill{};
    std::optional<host::Color> NormalEndColor{};  // of the control's scheme
    std::optional<bool> ShowCaption{};
    std::optional<host::Color> OuterColor{};
    std::optional<bool> GripHorizontal{};
    std::optional<std::uint8_t> BorderLines{};
    std::optional<bool> ShowFocusRect{};
    bool Transparent = false;  // painted over its parent's picture
};

// Colours are 0x00BBGGRR, with red in the low byte: kPanelColor, 0x00E3DFDF, is red DF, green DF
// and blue E3.
constexpr host::Color kRed = 0x000000FF;
constexpr host::Color kGreen = 0x00008000;
constexpr host::Color kDarkRed = 0x00000080;
constexpr host::Color kPanelColor = 0x00E3DFDF;
constexpr host::Color kGlyphKeyColor = 0x00FF00FF;  // the magenta around the folder
constexpr std::uint8_t kGlyphAboveCaption = 2;
constexpr std::uint8_t kCaptionOnFrame = 0;
constexpr std::uint8_t kCaptionTopCentre = 2;
constexpr std::int32_t kToggleGroup = 1;

const PackSettings kSettings[] = {
    {.Id = MC::LeftPanel, .CaptionPlacement = kCaptionTopCentre, .ShowCaption = true},
    {.Id = MC::ProgressBar1, .Position = 50, .GradientKind = gkDiagonalTopLeft},
    {.Id = MC::ProgressBar2,
     .Position = 50,
     .GradientKind = gkHorizontal,
     .Vertical = true,
     .ShowPercent = false},
    {.Id = MC::PlusTen, .GradientKind = gkVerticalMirror, .HotTrack = true, .HotTextColor = kRed},
    {.Id = MC::MinusTen, .GradientKind = gkHorizontalMirror, .HotTrack = true},
    {.Id = MC::DefaultButton,
     .Glyph = "TZBUTTON5_BITMAP",
     .GlyphTransparentColor = kGlyphKeyColor,
     .GlyphLayout = kGlyphAboveCaption},
    {.Id = MC::TogglePanel,
     .CaptionPlacement = kCaptionOnFrame,
     .CornerSize = 50,
     .ShowCaption = true,
     .OuterColor = kPanelColor},
    {.Id = MC::Select1,
     .GroupIndex = kToggleGroup,
     .Down = true,
     .GradientKind = gkDiagonalTopLeft},
    {.Id = MC::Select2, .GroupIndex = kToggleGroup, .GradientKind = gkDiagonalTopRight},
    {.Id = MC::Select3, .GroupIndex = kToggleGroup, .GradientKind = gkRadial},
    {.Id = MC::Select4, .GroupIndex = kToggleGroup},
    {.Id = MC::RightSplitter, .GradientKind = gkVertical, .GripHorizontal = true},
    {.Id = MC::MiddlePanel,
     .CaptionPlacement = kCaptionOnFrame,
     .Smooth = false,
     .GradientFill = true,
     .NormalEndColor = kDarkRed,
     .ShowCaption = true,
     .OuterColor = kPanelColor},
    {.Id = MC::Form2, .AnimSpeed = 2, .BorderColor = kGreen, .Transparent = true},
    {.Id = MC::HotTrack, .HotTrack = true, .AnimSpeed = 2, .Transparent = true},
    {.Id = MC::CheckBox1, .Transparent = true},
    {.Id = MC::RadioButton1, .Transparent = true},
    {.Id = MC::RadioButton2, .Transparent = true},
    {.Id = MC::BorderLinesRadio,
     .BorderLines = zova::kBorderLinesAll,
     .ShowFocusRect = false,
     .Transparent = true},
};

// The controls that follow the style, in their order of registration.
constexpr MainControl kStyled[] = {
    MC::Select1, MC::ProgressBar1, MC::Select2,   MC::Select3,      MC::CheckBox1,
    MC::Select4, MC::CheckBox2,    MC::LoadStyle, MC::RadioButton1, MC::FormSplitter,
};

template <class T, class Setter>
void Set(host::Control& control, const std::optional<T>& value, Setter setter) {
    // Tests presence, not the value: kCaptionOnFrame is 0 and Smooth can be false, yet both reach
    // their setters.
    if (value) setter(control, *value);
}

// Here T is the setter's type, not the value's. The setter works on the control's scheme, so a
// control for which GetScheme gives null is skipped silently.
template <class T>
void SetSchemeColor(host::Control& control, const std::optional<host::Color>& value, T setter) {
    TzColorScheme* scheme = zova::GetScheme(control);
    if (value && scheme != nullptr) setter(*scheme, *value);
}

// Each field except Id needs its step here, at the place it has in PackSettings; a field added
// only to the struct would have no effect.
void Apply(host::Control& c, const PackSettings& s) {
    Set(c, s.Position, SetPosition);
    Set(c, s.GroupIndex, SetGroupIndex);
    // Select1 joins group 1 one line earlier and is pressed here; the rows of Select2 to Select4
    // come later and join the same group without pressing.
    if (s.Down) SetDown(c, true);
    Set(c, s.GradientKind, zova::SetGradientKind);
    Set(c, s.Vertical, zova::SetVertical);
    Set(c, s.ShowPercent, zova::SetShowPercent);
    Set(c, s.HotTrack, zova::SetHotTrack);
    SetSchemeColor(c, s.HotTextColor, zova::SetHotTextColor);
    Set(c, s.AnimSpeed, SetAnimSpeed);
    SetSchemeColor(c, s.BorderColor, zova::SetBorderColor);
    // The bitmap behind the returned pointer is overwritten in place, and the resource is loaded
    // only when the control has such a bitmap and the row names one.
    if (host::Bitmap* glyph = zova::GetGlyph(c); glyph != nullptr && s.Glyph != nullptr) {
        *glyph = host::LoadBitmapResource(s.Glyph);
    }
    Set(c, s.GlyphTransparentColor, zova::SetGlyphTransparentColor);
    Set(c, s.GlyphLayout, zova::SetGlyphLayout);
    Set(c, s.CaptionPlacement, zova::SetCaptionPlacement);
    Set(c, s.CornerSize, zova::SetCornerSize);
    // The middle panel's row passes false here, so that its GradientFill = true on the next line
    // holds.
    Set(c, s.Smooth, zova::SetSmooth);
    Set(c, s.GradientFill, zova::SetGradientFill);
    SetSchemeColor(c, s.NormalEndColor, zova::SetNormalEndColor);
    Set(c, s.ShowCaption, zova::SetShowCaption);
    Set(c, s.OuterColor, zova::SetOuterColor);
    Set(c, s.GripHorizontal, zova::SetGripHorizontal);
    Set(c, s.BorderLines, zova::SetBorderLines);
    Set(c, s.ShowFocusRect, zova::SetShowFocusRect);
    if (s.Transparent) c.SetTransparent(true);
}

}  // namespace

// Needs every listed control and main.Style in place, since the index operator dereferences its
// stored pointer unchecked. The two lists are independent: CheckBox2 is styled without a row, and
// PlusTen has a row but does not follow the style.
void ApplyMainSettings(MainForm& main) {
    for (const PackSettings& settings : kSettings) Apply(main[settings.Id], settings);
    // A second pass, so all rows are applied before the first control joins the style.
    // Registration follows kStyled, not creation order: Select1 goes before ProgressBar1.
    for (MainControl id : kStyled) RegisterControl(*main.Style, main[id]);
}

}  // namespace demo
