// What the creation functions of buttons, panels, check boxes, radio buttons and progress bars
// leave behind: window, host settings, record defaults and cached bitmaps.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "host/gfx/system_colors.h"
#include "host/ui/window_api.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "tests/pack/pack_fixture.h"

namespace {

// What each kind's window looks like, in kPackKinds order.
struct WindowCase {
    const char* ClassName;
    std::uint32_t Style;
    std::uint32_t ExStyle;
    std::int32_t Width;
    std::int32_t Height;
    bool TakesEnter;
};

// Tests read these rows with the same index k as kPackKinds, so a kind added or moved there needs
// the same change here, in kDefaults and in the other arrays of five.
const std::array<WindowCase, 5> kWindows = {{
    {"TzBUTTON", 0x56011000, 0, 75, 25, true},
    {"TzPANEL", 0x5600018C, host::WS_EX_CONTROLPARENT, 100, 100, false},
    {"TzCHECKBOX", 0x50010003, 0, 72, 22, true},
    {"TzRADIOBUTTON", 0x50010003, 0, 72, 22, true},
    {"TzProgressBar", 0x5600018C, host::WS_EX_CONTROLPARENT, 150, 16, false},
}};

using CreationTest = PackFixture;

TEST_F(CreationTest, EachKindHasItsWindowClassStyleSizeAndEnterHandling) {
    for (std::size_t k = 0; k < kPackKinds.size(); ++k) {
        SCOPED_TRACE(kPackKinds[k].Name);
        const WindowCase& window = kWindows[k];
        host::Control& control = kPackKinds[k].Make(form);
        EXPECT_EQ(control.ClassName(), window.ClassName);
        // The name is asked for again through the handle, so the window API and the control object
        // must agree on it.
        EXPECT_EQ(host::GetClassName(control.GetHandle()), window.ClassName);
        EXPECT_EQ(control.Style(), window.Style);
        EXPECT_EQ(control.ExStyle(), window.ExStyle);
        EXPECT_EQ(control.Width(), window.Width);
        EXPECT_EQ(control.Height(), window.Height);
        EXPECT_EQ(control.TakesEnter(), window.TakesEnter);
        EXPECT_EQ(Record(control).Kind, kPackKinds[k].Kind);
        EXPECT_EQ(Record(control).Owner, control.GetHandle());
    }
}

TEST_F(CreationTest, OnlyButtonsCheckBoxesAndRadioButtonsTakePartInTabNavigation) {
    std::vector<host::Control*> tabStops;
    for (const PackKind& kind : kPackKinds) {
        host::Control& control = kind.Make(form);
        if (kind.Kind == ckButton || kind.Kind == ckCheckBox || kind.Kind == ckRadioButton) {
            tabStops.push_back(&control);
        }
    }
    // Compares both members and order: the tab order has to be the order of creation, with panels
    // and progress bars left out.
    EXPECT_EQ(form.TabOrder(), tabStops);
}

// One row per record field, one value per kind in kPackKinds order (Button, Panel, CheckBox,
// RadioButton, ProgressBar).
struct DefaultRow {
    // Names the field in a failure message, since the loop reports every row from the same line.
    const char* Field;
    // Widens a field of whatever integer type to 64 bits, so one table serves them all. A colour
    // such as 0x8000000F would not fit a signed 32-bit value.
    std::function<std::int64_t(const TzControlData&)> Read;
    std::array<std::int64_t, 5> Values;
};

// Expands to two initialisers, the field's name and a lambda that reads it, so {FIELD(Max), {0, 0,
// 0, 0, 100}} fills all three members of a DefaultRow.
#define FIELD(name) #name, [](const TzControlData& d) -> std::int64_t { return d.name; }

// An empty {} in the last place sets all five values to zero, so those rows are checked as
// strictly as the others.
const DefaultRow kDefaults[] = {
    {FIELD(Dirty), {1, 1, 1, 1, 1}},
    {FIELD(TextShadow), {1, 0, 0, 0, 0}},
    {FIELD(ShowCaption), {1, 0, 1, 1, 1}},
    {FIELD(AnimSpeed), {1, 1, 1, 1, 1}},
    {FIELD(GlyphSpacing), {2, 0, 3, 3, 0}},
    {FIELD(ShowFocusRect), {1, 0, 1, 1, 0}},
    {FIELD(PressInset), {1, 0, 1, 0, 0}},
    {FIELD(GradientKind), {1, 1, 1, 1, 1}},
    {FIELD(CornerSize), {0, 10, 0, 0, 0}},
    {FIELD(BorderWidth), {0, 2, 0, 0, 1}},
    {FIELD(FrameColor), {0, 0x808080, 0, 0, 0x808080}},
    {FIELD(OuterColor), {0, 0x8000000F, 0, 0, 0}},
    {FIELD(CaptionPlacement), {0, 1, 0, 0, 0}},
    {FIELD(CaptionShadowColor), {0, 0xFFFFFF, 0, 0, 0}},
    {FIELD(Smooth), {0, 1, 0, 0, 0}},
    {FIELD(BorderLines), {0, 0, 0, 0, 0x0F}},
    {FIELD(BorderLineColor), {0, 0, 0x808080, 0x808080, 0}},
    {FIELD(MarkColor), {0, 0, 0x008000, 0x008000, 0}},
    {FIELD(CircleSize), {0, 0, 0, 13, 0}},
    {FIELD(DotOffset), {0, 0, 0, 3, 0}},
    {FIELD(Max), {0, 0, 0, 0, 100}},
    {FIELD(ShowPercent), {0, 0, 0, 0, 1}},
    // Zero for every kind.
    {FIELD(Pressed), {}},
    {FIELD(ClickPending), {}},
    {FIELD(MouseInside), {}},
    {FIELD(GlyphTransparentColor), {}},
    {FIELD(HoverLevel), {}},
    {FIELD(PressLevel), {}},
    {FIELD(AnimFlags), {}},
    {FIELD(GlyphLayout), {}},
    {FIELD(HotTrack), {}},
    {FIELD(Down), {}},
    {FIELD(AllowAllUp), {}},
    {FIELD(GroupIndex), {}},
    {FIELD(GradientFill), {}},
    {FIELD(Min), {}},
    {FIELD(Position), {}},
    {FIELD(Vertical), {}},
    {FIELD(Percent), {}},
    {FIELD(ShowGrip), {}},
    {FIELD(GripHorizontal), {}},
};

#undef FIELD

TEST_F(CreationTest, RecordDefaultsFollowTheKind) {
    for (std::size_t k = 0; k < kPackKinds.size(); ++k) {
        SCOPED_TRACE(kPackKinds[k].Name);
        // The record is read before any messages are processed. The first paint sets Dirty to 0,
        // which would contradict the first row of the table.
        TzControlData& data = Record(kPackKinds[k].Make(form));
        for (const DefaultRow& row : kDefaults) {
            EXPECT_EQ(row.Read(data), row.Values[k]) << row.Field;
        }
        // Checked apart from the table, whose rows hold only integers.
        EXPECT_EQ(data.AnimStep, nullptr);
    }
}

// "none" (no bitmap), "empty" (a bitmap without pixels) or "W x H".
std::string Describe(const std::unique_ptr<host::Bitmap>& bitmap) {
    // A missing bitmap and one without pixels are told apart on purpose: a new button has an empty
    // Glyph, while the other kinds have none.
    if (!bitmap) return "none";
    if (bitmap->IsEmpty()) return "empty";
    return std::to_string(bitmap->Width()) + " x " + std::to_string(bitmap->Height());
}

TEST_F(CreationTest, EachKindHasItsOwnCachedBitmaps) {
    struct Expected {
        const char* Normal;
        const char* Hot;
        const char* Down;
        const char* Glyph;
        const char* PanelBack;
    };
    // Buttons, panels and progress bars cache pictures as large as the control, as given in
    // kWindows. Check boxes and radio buttons cache 13 x 13 pictures although the control is 72 x
    // 22.
    const std::array<Expected, 5> expected = {{
        {"75 x 25", "75 x 25", "75 x 25", "empty", "none"},
        {"none", "none", "none", "none", "100 x 100"},
        {"13 x 13", "13 x 13", "13 x 13", "none", "none"},
        {"13 x 13", "13 x 13", "13 x 13", "none", "none"},
        {"150 x 16", "none", "none", "none", "none"},
    }};
    for (std::size_t k = 0; k < kPackKinds.size(); ++k) {
        SCOPED_TRACE(kPackKinds[k].Name);
        TzControlData& data = Record(kPackKinds[k].Make(form));
        EXPECT_EQ(Describe(data.BackNormal), expected[k].Normal);
        EXPECT_EQ(Describe(data.BackHot), expected[k].Hot);
        EXPECT_EQ(Describe(data.BackDown), expected[k].Down);
        EXPECT_EQ(Describe(data.Glyph), expected[k].Glyph);
        EXPECT_EQ(Describe(data.PanelBack), expected[k].PanelBack);
        // Panels have no BackNormal, so the pointer is tested before the bitmap is used. The pixel
        // is still black because nothing has been painted yet.
        if (data.BackNormal && !data.BackNormal->IsEmpty()) {
            EXPECT_EQ(data.BackNormal->GetPixel(0, 0), 0u) << "a new cached bitmap is black";
        }
    }
}

TEST_F(CreationTest, EachSchemeIsOwnedByItsControlWithTheKindsNormalGradient) {
    const std::array<std::pair<host::Color, host::Color>, 5> normal = {{
        {0xFFFFFF, 0xD1BEAF},
        {0xFFFFFF, 0xE3DFDF},
        {0xFFFFFF, 0xD1BEAF},
        {0xFFFFFF, 0xD1BEAF},
        {0xB6977E, 0xE0D2C9},
    }};
    // Supplies the colours that do not depend on the kind. Only the normal gradient and the owner
    // are replaced below, so the other seven colours must equal the reference for every kind.
    const auto reference = NewTzColorScheme(0);
    for (std::size_t k = 0; k < kPackKinds.size(); ++k) {
        SCOPED_TRACE(kPackKinds[k].Name);
        host::Control& control = kPackKinds[k].Make(form);
        TzColorScheme expected = *reference;
        expected.NormalStartColor = normal[k].first;
        expected.NormalEndColor = normal[k].second;
        expected.Owner = control.GetHandle();
        const TzColorScheme& scheme = *Record(control).Scheme;
        // std::tie compares the ten fields in one go, as tuples of references. A field added to
        // TzColorScheme is not compared until it is listed on both sides.
        EXPECT_EQ(
            std::tie(scheme.DownStartColor, scheme.DownEndColor, scheme.HotTextColor,
                     scheme.BorderColor, scheme.ShadowColor, scheme.NormalStartColor,
                     scheme.NormalEndColor, scheme.HotStartColor, scheme.HotEndColor, scheme.Owner),
            std::tie(expected.DownStartColor, expected.DownEndColor, expected.HotTextColor,
                     expected.BorderColor, expected.ShadowColor, expected.NormalStartColor,
                     expected.NormalEndColor, expected.HotStartColor, expected.HotEndColor,
                     expected.Owner));
    }
}

TEST_F(CreationTest, HostSettingsOfTheKinds) {
    host::Control& button = NewTzButton(form, "");
    EXPECT_EQ(Record(button).ShowCaption, 1) << "an empty caption still shows";
    EXPECT_EQ(button.Width(), 75);

    host::Control& panel = NewTzPanel(form);
    EXPECT_EQ(panel.GetColor(), 0x00E3DFDFu);
    // Made on the panel rather than the form, so the colour it reports can be traced to its
    // parent.
    host::Control& onPanel = NewTzButton(panel, "child");
    EXPECT_EQ(onPanel.GetColor(), 0x00E3DFDFu) << "a child takes its parent's colour";

    host::Control& bar = NewTzProgressBar(form);
    EXPECT_EQ(bar.Caption(), "");

    for (host::Control* box : {&NewTzCheckBox(form, ""), &NewTzRadioButton(form, "")}) {
        EXPECT_FALSE(box->Checked());
        box->SetAutoSize(true);
        // The empty caption adds no width, so what is left is the extra 24 that the next test adds
        // to a plain control by hand.
        EXPECT_EQ(box->Width(), 24) << "no caption: the extra width alone";
    }
}

TEST_F(CreationTest, CheckBoxesAutoSizeToTheirCaptionPlus24) {
    host::Control& box = NewTzRadioButton(form, "Some caption");
    // A plain host control with the same caption and the same extra width serves as the yardstick,
    // so the test needs no pixel width that would depend on the installed font.
    host::Control& plain = host::NewControl(form, "PLAIN", host::WS_CHILD | host::WS_VISIBLE);
    plain.SetCaption("Some caption");
    plain.SetAutoSizeExtra(24, 0);
    plain.SetAutoSize(true);
    box.SetAutoSize(true);
    EXPECT_EQ(box.Width(), plain.Width());
    EXPECT_EQ(box.Height(), plain.Height());
}

TEST_F(CreationTest, EnterGoesToTheFocusedPackButtonNotToTheDefaultButton) {
    host::Control& defaultButton = NewTzButton(form, "Default");
    host::Control& focused = NewTzButton(form, "Focused");
    focused.SetPosition(100, 0);
    // Enter now has two candidates: the form's default button, and the focused button, whose kind
    // takes Enter itself (TakesEnter in kWindows).
    form.SetDefaultButton(&defaultButton);
    focused.SetFocus();
    app.ProcessPending();
    host::TapKey(app, backend, form, host::VK_RETURN);
    EXPECT_EQ(form.FocusedControl(), &focused);
}

TEST_F(CreationTest, OnlyTheInteractiveKindsHearThatThePointerLeft) {
    for (const PackKind& kind : kPackKinds) {
        SCOPED_TRACE(kind.Name);
        host::Control& control = kind.Make(form);
        control.SetPosition(50, 50);
        const auto leaves = CountMessages(control, host::WM_MOUSELEAVE);
        // The first move lands inside every kind, as even the 16 pixel high progress bar covers 50
        // to 65. The second lies outside, so a control that tracks the pointer gets exactly one
        // leave message.
        MovePointer(55, 55);
        MovePointer(5, 5);
        EXPECT_EQ(*leaves, kind.Kind == ckPanel || kind.Kind == ckProgressBar ? 0 : 1);
        // Each kind is placed at the same spot, so the old control has to go before the next one
        // is made there.
        control.Destroy();
        app.ProcessPending();
    }
}

}  // namespace
