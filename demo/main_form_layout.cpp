// The main form's controls as one table: kind, parent, caption, place, alignment and host
// settings, in creation order. Creation order matters twice: the host's alignment places each
// group of aligned children in that order, and a splitter resizes the sibling made just before
// it.

#include <iterator>
#include <optional>

#include "demo/main_form_parts.h"
#include "host/gfx/system_colors.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/panel.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"

namespace demo {
namespace {

using host::Align;
using MC = MainControl;

// Makes a control of one kind on parent with caption (kinds without a caption ignore it).
using Maker = host::Control& (*)(host::Control& parent, const char* caption);

// NewTzPanel takes no caption, so it is set afterwards; that gives panels the same signature as
// the other makers and lets the table hold them all as plain function pointers.
host::Control& Panel(host::Control& parent, const char* caption) {
    host::Control& panel = NewTzPanel(parent);
    panel.SetCaption(caption);
    return panel;
}
host::Control& ProgressBar(host::Control& parent, const char*) {
    return NewTzProgressBar(parent);
}
host::Control& Button(host::Control& parent, const char* caption) {
    return NewTzButton(parent, caption);
}
host::Control& CheckBox(host::Control& parent, const char* caption) {
    return NewTzCheckBox(parent, caption);
}
host::Control& RadioButton(host::Control& parent, const char* caption) {
    return NewTzRadioButton(parent, caption);
}
// No minimum sizes, no edge.
host::Control& Splitter(host::Control& parent, const char*) {
    constexpr std::uint8_t kNoEdge = 2;
    return NewTzSplitter(parent, 0, 0, kNoEdge);
}
host::Control& HostPanel(host::Control& parent, const char*) {
    return host::NewPanel(parent, host::PanelEdge::None);
}
host::Control& EditBox(host::Control& parent, const char* text) {
    return host::NewEditBox(parent, text);
}

// What is not given keeps what creation made (or what alignment gives).
struct Placement {
    // Left out in the aligned rows: Place then leaves the position alone and SetAlign decides it.
    std::optional<host::Point> At{};
    // Width and height are independent, so a row can fix one of them: the edit box is made 195
    // wide and keeps the height it was created with.
    std::optional<std::int32_t> Width{};
    std::optional<std::int32_t> Height{};
};

// An empty optional means that the setter is not called at all, so ChildSpacing = 0 is a real
// setting and differs from giving none.
struct HostSettings {
    std::optional<std::int32_t> ChildSpacing{};
    std::optional<host::Color> Color{};
    // A plain bool, since rows only switch it on; false leaves the control as it was made.
    bool AutoSize = false;
};

// The rows of kLayout fill these fields by position, so a field added or moved here shifts the
// columns of every row.
struct LayoutRow {
    // Also the index of the control's slot in main.Controls, and it must equal the row's own
    // index.
    MainControl Id;
    Maker Make;
    std::optional<MainControl> Parent{};  // none: the form itself
    // The edit box takes it as its starting text.
    const char* Caption;
    Align Alignment;
    Placement Place;
    HostSettings Settings;
};

constexpr std::optional<MainControl> kOnForm = std::nullopt;
// The settings table has its own constant of this value, for the outer colour of the toggle panel
// and the middle panel; a new panel colour has to be entered in both.
constexpr host::Color kPanelColor = 0x00E3DFDF;  // light grey-blue

// The last two numbers are a size, not the opposite corner: At(45, 97, 35, 25) reaches to x = 80
// and y = 122.
constexpr Placement At(std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height) {
    return Placement{host::Point{left, top}, width, height};
}
// For the three auto-sized radio buttons, which give only their corner.
constexpr Placement At(std::int32_t left, std::int32_t top) {
    return Placement{.At = host::Point{left, top}};
}
// For left-aligned rows, where the alignment settles the height and only the width is the row's to
// choose.
constexpr Placement Wide(std::int32_t width) {
    return Placement{.Width = width};
}
// The counterpart for top-aligned rows, whose width comes from the alignment.
constexpr Placement High(std::int32_t height) {
    return Placement{.Height = height};
}

constexpr HostSettings kPanelSettings{.ChildSpacing = 2, .Color = kPanelColor};
constexpr HostSettings kNoSpacing{.ChildSpacing = 0};
constexpr HostSettings kWindowColored{.Color = host::SystemColor(host::COLOR_WINDOW)};
constexpr HostSettings kAutoSized{.AutoSize = true};
constexpr HostSettings kDarkAutoSized{.Color = 0x00505050, .AutoSize = true};  // dark grey
constexpr Align kNone = Align::None;

// clang-format off
constexpr LayoutRow kLayout[] = {
    {MC::LeftPanel,     Panel,       kOnForm,   "TzPanel1", Align::Left, Wide(181), kPanelSettings},
    {MC::ProgressBar1,  ProgressBar, MC::LeftPanel, "", kNone, At(7, 17, 150, 16), kNoSpacing},
    {MC::ProgressBar2,  ProgressBar, MC::LeftPanel, "", kNone, At(5, 45, 19, 131), kNoSpacing},
    {MC::PlusTen,       Button,      MC::LeftPanel, "+ 10", kNone, At(45, 97, 35, 25), {}},
    {MC::MinusTen,      Button,      MC::LeftPanel, "-10", kNone, At(89, 97, 35, 25), {}},
    {MC::LoadStyle,     Button,      MC::LeftPanel, "Load Style", kNone, At(19, 185, 135, 29), {}},
    {MC::RightArea,     HostPanel,   kOnForm,       "", Align::Client, {}, {}},
    {MC::TestPanel,     Panel,       MC::RightArea, "", Align::Client, {}, kPanelSettings},
    {MC::DefaultButton, Button,      MC::TestPanel, "Default button", kNone, At(5, 31, 91, 41), {}},
    {MC::EditBox,       EditBox,     MC::TestPanel, "Press Enter here for test default button",
                                                    kNone, {.At = host::Point{5, 6}, .Width = 195},
                                                    kWindowColored},
    {MC::CancelButton,  Button,      MC::TestPanel, "Cancel button", kNone, At(115, 47, 75, 25),
                                                    {}},
    {MC::TogglePanel,   Panel,       MC::RightArea, "down buttons", Align::Top, High(126),
                                                    kPanelSettings},
    {MC::Select1,       Button,      MC::TogglePanel, "Select 1", kNone, At(27, 23, 75, 25), {}},
    {MC::Select2,       Button,      MC::TogglePanel, "Select 2", kNone, At(27, 49, 75, 25), {}},
    {MC::Select3,       Button,      MC::TogglePanel, "Select 3", kNone, At(103, 23, 75, 25), {}},
    {MC::Select4,       Button,      MC::TogglePanel, "Select 4", kNone, At(103, 49, 75, 25), {}},
    {MC::RightSplitter, Splitter,    MC::RightArea, "", Align::Top, High(5), {}},
    {MC::MiddlePanel,   Panel,       kOnForm,   "TzPanel2", Align::Left, Wide(198), kPanelSettings},
    {MC::Form2,         Button,      MC::MiddlePanel, "Form2", kNone, At(11, 165, 75, 25), {}},
    {MC::HotTrack,      Button,      MC::MiddlePanel, "Hot Track", kNone, At(91, 165, 75, 25), {}},
    {MC::CheckBox1,     CheckBox,    MC::MiddlePanel, "TzCheckBox1 Transparent", kNone,
                                                      At(13, 19, 149, 17), {}},
    {MC::CheckBox2,     CheckBox,    MC::MiddlePanel, "TzCheckBox2", kNone, At(13, 43, 89, 17), {}},
    {MC::RadioButton1,  RadioButton, MC::MiddlePanel, "TzRadioButton1", kNone, At(15, 71),
                                                      kAutoSized},
    {MC::RadioButton2,  RadioButton, MC::MiddlePanel, "TzRadioButton2", kNone, At(17, 99),
                                                      kAutoSized},
    {MC::BorderLinesRadio, RadioButton, MC::MiddlePanel, "With border lines", kNone, At(19, 129),
                                                         kDarkAutoSized},
    {MC::FormSplitter,  Splitter,    kOnForm,       "", Align::Left, Wide(5), {}},
};
// clang-format on

static_assert(std::size(kLayout) == kMainControlCount);

// Runs at compile time, so a misplaced row stops the build. The edit box, for example, is row 9
// and its parent TestPanel is row 7: 9 matches its Id and 7 is below 9, so the row passes.
constexpr bool RowsInCreationOrder() {
    for (std::size_t i = 0; i < std::size(kLayout); ++i) {
        if (static_cast<std::size_t>(kLayout[i].Id) != i) return false;
        // A parent must exist before its children.
        if (kLayout[i].Parent && static_cast<std::size_t>(*kLayout[i].Parent) >= i) return false;
    }
    return true;
}
// Together with the row count checked above, this proves that each slot of main.Controls is filled
// once, so main[id] has a control behind it for every id after BuildMainLayout.
static_assert(RowsInCreationOrder());

// Alignment comes last, when the control already has the width or height it is to keep: the left
// panel is 181 wide before it is aligned to the left.
void Place(host::Control& control, const Placement& place, Align alignment) {
    if (place.At) control.SetPosition(place.At->X, place.At->Y);
    // A dimension not given is read from the control and written back unchanged, so one SetSize
    // call serves every row.
    control.SetSize(place.Width.value_or(control.Width()), place.Height.value_or(control.Height()));
    control.SetAlign(alignment);
}

// Runs after Place, so the size that Place writes back cannot overrule what auto-sizing chooses.
void ApplyHostSettings(host::Control& control, const HostSettings& settings) {
    if (settings.ChildSpacing) control.SetChildSpacing(*settings.ChildSpacing);
    if (settings.Color) control.SetColor(*settings.Color);
    if (settings.AutoSize) control.SetAutoSize(true);
}

// The right area lies wholly under its children, so drawing it would only flicker beneath them.
void PaintNothing(host::Control& area) {
    // The cast relies on the table making RightArea with HostPanel; a row that used another maker
    // would need another type here.
    auto& panel = static_cast<host::Panel&>(area);
    panel.OnPaint = [](host::Control&, host::Canvas&) {};
    // Erasing is a step apart from painting, so it needs an empty handler of its own.
    panel.OnEraseBackground = [](host::Control&, host::Canvas&) {};
}

}  // namespace

// Needs main.Form to be set, and has to run before ApplyMainSettings and ConnectMainBehaviour,
// which reach the controls through the slots filled here. One pass is enough because parents come
// before their children.
void BuildMainLayout(MainForm& main) {
    for (const LayoutRow& row : kLayout) {
        // A form is itself a control, so both branches give a parent. For "+ 10" the parent is
        // LeftPanel, whose slot 0 was filled in the first turn of the loop.
        host::Control& parent = row.Parent ? main[*row.Parent] : *main.Form;
        host::Control& control = row.Make(parent, row.Caption);
        main.Controls[static_cast<std::size_t>(row.Id)] = &control;
        Place(control, row.Place, row.Alignment);
        ApplyHostSettings(control, row.Settings);
    }
    PaintNothing(main[MC::RightArea]);
}

}  // namespace demo
