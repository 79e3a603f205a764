// ApplyStyle: what each kind takes from a style, and how registered controls are kept.

#include <cstdint>
#include <memory>
#include <vector>

#include "host/gfx/font.h"
#include "pack/controls/controls.h"
#include "pack/core/color_scheme.h"
#include "pack/core/control_data.h"
#include "pack/style/style.h"
#include "tests/pack/style/style_apply_fixture.h"

namespace {

// Applies the fixture's style, whose values differ from the defaults, and reads each control's
// record and font to see which values arrived and which stayed the control's own. Most tests go
// through ApplyTo, which registers the control, clears Dirty and then applies, so a Dirty of 1
// afterwards comes from ApplyStyle alone. Where a repaint matters, app.ProcessPending serves the
// paints, and these rebuild the control and set Dirty back to 0.
TEST_F(StyleApplyTest, NewStyleHasTheDefaults) {
    const auto fresh = NewTzStyle();
    EXPECT_TRUE(fresh->Controls.empty());
    EXPECT_EQ(fresh->ControlScheme->NormalEndColor, 0x00D1BEAFu);
    EXPECT_EQ(fresh->ControlScheme->Owner, 0u);
    EXPECT_EQ(fresh->SplitterScheme->NormalStartColor, 0x8000000Fu);
    EXPECT_EQ(fresh->SplitterScheme->Owner, 0u);
    EXPECT_EQ(std::tie(fresh->ShowFocusRect, fresh->HotTrack, fresh->PressInset, fresh->TextShadow,
                       fresh->AnimSpeed),
              std::make_tuple(1, 0, 1, 1, 1));
    EXPECT_EQ(fresh->MarkColor, 0x00008000u);
    EXPECT_EQ(fresh->PanelColor, 0x00E3DFDFu);
    EXPECT_EQ(fresh->PanelFrameColor, 0x00808080u);
    EXPECT_EQ(fresh->PanelOuterColor, 0x8000000Fu);
    EXPECT_EQ(fresh->Font, host::Font{});
    EXPECT_EQ(fresh->Font.Face, "MS Sans Serif");
    EXPECT_EQ(fresh->Font.CharSet, 1);
    EXPECT_EQ(fresh->Font.FontColor, 0x80000008u);
}

TEST_F(StyleApplyTest, ButtonTakesFontSchemeSpeedAndFlags) {
    host::Control& button = NewTzButton(form, "OK");
    const TzControlData& data = ApplyTo(button);
    EXPECT_EQ(button.GetFont(), style->Font);
    EXPECT_EQ(data.Scheme->NormalStartColor, 0x00000011u);
    EXPECT_EQ(data.Scheme->HotEndColor, 0x00000022u);
    // The style's own schemes have Owner 0, so the values are taken over while the control's
    // scheme keeps its own handle.
    EXPECT_EQ(data.Scheme->Owner, button.GetHandle());
    EXPECT_EQ(data.AnimSpeed, 3);
    // Each flag is the reverse of the style defaults 1, 0, 1, 1, so a default showing through
    // would fail here.
    EXPECT_EQ(std::tie(data.ShowFocusRect, data.HotTrack, data.PressInset, data.TextShadow),
              std::make_tuple(0, 1, 0, 0));
    EXPECT_EQ(data.MarkColor, 0u) << "buttons have no mark";
    EXPECT_EQ(data.Dirty, 1);
}

TEST_F(StyleApplyTest, CheckBoxAndRadioButtonAlsoTakeTheMarkColour) {
    // Both controls exist before the first pass. The second pass restyles the check box again,
    // since it stays registered with the same style.
    for (host::Control* box : {&NewTzCheckBox(form, "x"), &NewTzRadioButton(form, "y")}) {
        const TzControlData& data = ApplyTo(*box);
        EXPECT_EQ(box->GetFont(), style->Font);
        EXPECT_EQ(data.Scheme->NormalStartColor, 0x00000011u);
        EXPECT_EQ(data.MarkColor, 0x00000044u);
        EXPECT_EQ(data.HotTrack, 1);
        EXPECT_EQ(data.Dirty, 1);
    }
}

TEST_F(StyleApplyTest, ProgressBarTakesOnlyFontSchemeAndSpeed) {
    host::Control& bar = NewTzProgressBar(form);
    const TzControlData& data = ApplyTo(bar);
    EXPECT_EQ(bar.GetFont(), style->Font);
    EXPECT_EQ(data.Scheme->NormalStartColor, 0x00000011u);
    EXPECT_EQ(data.AnimSpeed, 3);
    // HotTrack is the telling flag: the style has 1, and the bar must stay at 0.
    EXPECT_EQ(std::tie(data.ShowFocusRect, data.HotTrack, data.PressInset, data.TextShadow),
              std::make_tuple(0, 0, 0, 0));
    EXPECT_EQ(data.MarkColor, 0u);
    EXPECT_EQ(data.FrameColor, 0x00808080u) << "panel colours are for panels";
    EXPECT_EQ(data.Dirty, 1);
}

TEST_F(StyleApplyTest, PanelTakesFontSchemeSpeedAndThePanelColours) {
    host::Control& panel = NewTzPanel(form);
    const TzControlData& data = ApplyTo(panel);
    EXPECT_EQ(panel.GetFont(), style->Font);
    EXPECT_EQ(data.Scheme->NormalStartColor, 0x00000011u);
    EXPECT_EQ(data.AnimSpeed, 3);
    // The panel colour lands on the control itself, the frame and outer colours in its record.
    EXPECT_EQ(panel.GetColor(), 0x00000055u);
    EXPECT_EQ(data.FrameColor, 0x00000066u);
    EXPECT_EQ(data.OuterColor, 0x00000077u);
    EXPECT_EQ(data.TextShadow, 0);
    EXPECT_EQ(data.ShowFocusRect, 0) << "its own flags stay";
    EXPECT_EQ(data.Dirty, 1);
}

TEST_F(StyleApplyTest, EachControlIsRegisteredOnceAndControlsWithoutRecordsAreSkipped) {
    host::Control& button = NewTzButton(form, "OK");
    host::Control& plain = host::NewControl(form, "STATIC", host::WS_CHILD | host::WS_VISIBLE);
    const host::Font plainFont = plain.GetFont();
    RegisterControl(*style, button);
    RegisterControl(*style, plain);
    RegisterControl(*style, button);
    // Three registrations leave two handles, in the order of the first call for each.
    EXPECT_EQ(style->Controls, (std::vector<host::Handle>{button.GetHandle(), plain.GetHandle()}));
    ApplyStyle(*style);
    EXPECT_EQ(Record(button).AnimSpeed, 3);
    EXPECT_EQ(plain.GetFont(), plainFont);
}

TEST_F(StyleApplyTest, DestroyedControlsAreSkippedAndDropped) {
    host::Control& gone = NewTzButton(form, "gone");
    host::Control& kept = NewTzButton(form, "kept");
    RegisterControl(*style, gone);
    RegisterControl(*style, kept);
    // The reference is not used after this; the list holds handles, so the test can compare
    // without it.
    gone.Destroy();
    app.ProcessPending();
    ApplyStyle(*style);
    EXPECT_EQ(style->Controls, std::vector<host::Handle>{kept.GetHandle()});
    EXPECT_EQ(Record(kept).AnimSpeed, 3);
}

TEST_F(StyleApplyTest, NothingChangesUntilTheStyleIsApplied) {
    host::Control& button = NewTzButton(form, "OK");
    RegisterControl(*style, button);
    TzControlData& data = Record(button);
    data.Dirty = 0;
    style->AnimSpeed = 0;
    // This scheme has Owner 0, so the setter marks no control, and the button's own scheme still
    // holds the old border colour.
    zova::SetBorderColor(*style->ControlScheme, 0x00999999);
    EXPECT_EQ(data.AnimSpeed, 1);
    EXPECT_EQ(data.Scheme->BorderColor, 0x00808080u);
    EXPECT_EQ(data.Dirty, 0);

    // The button belongs to another style's list, so applying a style without controls must not
    // reach it.
    auto empty = NewTzStyle();
    ApplyStyle(*empty);
    EXPECT_EQ(data.Dirty, 0);
}

// The host repaints a control for a different font, never for new scheme colours or flags.
TEST_F(StyleApplyTest, AColourOnlyRestyleRepaintsEveryControlSplittersIncluded) {
    std::vector<host::Control*> controls;
    for (const PackKind& kind : kPackKinds) controls.push_back(&kind.Make(form));
    controls.push_back(&NewTzSplitter(form, 0, 0, 2));
    std::int32_t left = 0;
    for (host::Control* control : controls) {
        // Side by side, at 0 to 60, 60 to 120 and so on, no control covers another and takes away
        // its paint.
        control->SetBounds({left, 0, left + 60, 40});
        left += 60;
        RegisterControl(*style, *control);
    }
    // The first apply brings the new font, and its paints are served before counting starts. The
    // second apply then differs in colours alone.
    ApplyStyle(*style);
    app.ProcessPending();
    std::vector<std::shared_ptr<int>> paints;
    for (host::Control* control : controls) {
        paints.push_back(CountMessages(*control, host::WM_PAINT));
    }
    zova::SetNormalStartColor(*style->ControlScheme, 0x000000AA);
    // Splitters read this scheme and not ControlScheme; without the change they would have nothing
    // new to paint.
    zova::SetNormalStartColor(*style->SplitterScheme, 0x000000BB);
    ApplyStyle(*style);
    app.ProcessPending();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i]->ClassName());
        // Since the host does not ask for this paint, 0 would mean ApplyStyle forgot to, and 2
        // that the control was painted twice.
        EXPECT_EQ(*paints[i], 1);
        EXPECT_EQ(Record(*controls[i]).Dirty, 0);
    }
}

TEST_F(StyleApplyTest, AppliedSchemesStillMarkTheirControl) {
    host::Control& button = NewTzButton(form, "OK");
    TzControlData& data = ApplyTo(button);
    app.ProcessPending();
    // ApplyTo left Dirty at 1. Only after the paint has cleared it can the setter below be seen to
    // set it.
    ASSERT_EQ(data.Dirty, 0);
    zova::SetDownEndColor(*data.Scheme, 0x00ABCDEF);
    EXPECT_EQ(data.Dirty, 1);
}

}  // namespace
