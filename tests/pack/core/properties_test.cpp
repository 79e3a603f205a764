// The write rules of the property setters: what each stores and when it marks the record Dirty.

#include <cstdint>
#include <functional>

#include "host/ui/window_api.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "tests/pack/pack_fixture.h"

namespace {

using Factory = host::Control& (*)(host::Control& parent);

host::Control& Button(host::Control& parent) {
    return NewTzButton(parent, "OK");
}
host::Control& Panel(host::Control& parent) {
    return NewTzPanel(parent);
}
host::Control& ProgressBar(host::Control& parent) {
    return NewTzProgressBar(parent);
}

// Each row runs on a control of its own, in the order Make, Before, clearing of Dirty, Write.
// Value and Dirty are checked separately, so a row can tell a write that is ignored from one that
// is stored without marking the record.
struct WriteCase {
    const char* Name;
    Factory Make;
    std::function<void(TzControlData&)> Before;  // record state before the write
    std::function<void(host::Control&)> Write;
    // Sixty-four signed bits hold small flags and unsigned 32-bit colours alike: 0x8000000F is
    // compared as 2147483663 and does not turn negative.
    std::function<std::int64_t(const TzControlData&)> Field;
    std::int64_t Value;  // of Field after the write
    bool Dirty;          // after the write, Dirty having been 0 before it
};

// Fills Before in rows that start from the control as created; an empty std::function there would
// throw std::bad_function_call when the test calls it.
void Nothing(TzControlData&) {}

#define FIELD(name) [](const TzControlData& d) -> std::int64_t { return d.name; }

// The rows lean on the values a new control starts with, such as CornerSize 10, GradientKind 1,
// Smooth 1 and OuterColor 0x8000000F. If one of those defaults changes, its same-value row becomes
// a real change and fails. The four CaptionPlacement rows together show that only a step between 0
// and non-zero marks the record: 1 to 2 leaves Dirty at 0, while 1 to 0 and 0 to 3 set it.
const WriteCase kCases[] = {
    {"GradientKind to the same value", Button, Nothing,
     [](host::Control& c) { zova::SetGradientKind(c, 1); }, FIELD(GradientKind), 1, false},
    {"GradientKind to another value", Button, Nothing,
     [](host::Control& c) { zova::SetGradientKind(c, 4); }, FIELD(GradientKind), 4, true},
    {"CornerSize -5 is ignored", Panel, Nothing,
     [](host::Control& c) { zova::SetCornerSize(c, -5); }, FIELD(CornerSize), 10, false},
    {"CornerSize to the same value", Panel, Nothing,
     [](host::Control& c) { zova::SetCornerSize(c, 10); }, FIELD(CornerSize), 10, false},
    {"CornerSize to 0", Panel, Nothing, [](host::Control& c) { zova::SetCornerSize(c, 0); },
     FIELD(CornerSize), 0, true},
    {"Smooth off", Panel, Nothing, [](host::Control& c) { zova::SetSmooth(c, false); },
     FIELD(Smooth), 0, true},
    {"Smooth on clears GradientFill", Panel,
     [](TzControlData& d) {
         // Smooth has to start at 0 here, because writing the value it already holds changes
         // nothing, as the next row shows.
         d.Smooth = 0;
         d.GradientFill = 1;
     },
     [](host::Control& c) { zova::SetSmooth(c, true); }, FIELD(GradientFill), 0, true},
    {"Smooth to the same value", Panel, Nothing, [](host::Control& c) { zova::SetSmooth(c, true); },
     FIELD(Smooth), 1, false},
    {"GradientFill on a smooth panel stays 0", Panel, Nothing,
     [](host::Control& c) { zova::SetGradientFill(c, true); }, FIELD(GradientFill), 0, true},
    {"GradientFill on a panel that is not smooth", Panel, [](TzControlData& d) { d.Smooth = 0; },
     [](host::Control& c) { zova::SetGradientFill(c, true); }, FIELD(GradientFill), 1, true},
    {"GradientFill on a smooth progress bar", ProgressBar, [](TzControlData& d) { d.Smooth = 1; },
     [](host::Control& c) { zova::SetGradientFill(c, true); }, FIELD(GradientFill), 1, true},
    {"GradientFill to the same value", Panel, Nothing,
     [](host::Control& c) { zova::SetGradientFill(c, false); }, FIELD(GradientFill), 0, false},
    {"CaptionPlacement 1 to 2", Panel, Nothing,
     [](host::Control& c) { zova::SetCaptionPlacement(c, 2); }, FIELD(CaptionPlacement), 2, false},
    {"CaptionPlacement 1 to 0", Panel, Nothing,
     [](host::Control& c) { zova::SetCaptionPlacement(c, 0); }, FIELD(CaptionPlacement), 0, true},
    {"CaptionPlacement 0 to 3", Panel, [](TzControlData& d) { d.CaptionPlacement = 0; },
     [](host::Control& c) { zova::SetCaptionPlacement(c, 3); }, FIELD(CaptionPlacement), 3, true},
    {"CaptionPlacement 0 to 0", Panel, [](TzControlData& d) { d.CaptionPlacement = 0; },
     [](host::Control& c) { zova::SetCaptionPlacement(c, 0); }, FIELD(CaptionPlacement), 0, false},
    {"OuterColor to another value", Panel, Nothing,
     [](host::Control& c) { zova::SetOuterColor(c, 0x123456); }, FIELD(OuterColor), 0x123456, true},
    {"OuterColor to the same value", Panel, Nothing,
     [](host::Control& c) { zova::SetOuterColor(c, 0x8000000F); }, FIELD(OuterColor), 0x8000000F,
     false},
    {"GripHorizontal on", Button, Nothing,
     [](host::Control& c) { zova::SetGripHorizontal(c, true); }, FIELD(GripHorizontal), 1, true},
    // Setters that never mark the record Dirty.
    {"BorderLines", ProgressBar, Nothing, [](host::Control& c) { zova::SetBorderLines(c, 0x05); },
     FIELD(BorderLines), 0x05, false},
    {"Vertical", ProgressBar, Nothing, [](host::Control& c) { zova::SetVertical(c, true); },
     FIELD(Vertical), 1, false},
    {"ShowPercent", ProgressBar, Nothing, [](host::Control& c) { zova::SetShowPercent(c, false); },
     FIELD(ShowPercent), 0, false},
    {"GlyphLayout", Button, Nothing, [](host::Control& c) { zova::SetGlyphLayout(c, 3); },
     FIELD(GlyphLayout), 3, false},
    {"ShowCaption", Button, Nothing, [](host::Control& c) { zova::SetShowCaption(c, false); },
     FIELD(ShowCaption), 0, false},
    {"HotTrack", Button, Nothing, [](host::Control& c) { zova::SetHotTrack(c, true); },
     FIELD(HotTrack), 1, false},
    {"ShowFocusRect", Button, Nothing, [](host::Control& c) { zova::SetShowFocusRect(c, false); },
     FIELD(ShowFocusRect), 0, false},
    {"GlyphTransparentColor", Button, Nothing,
     [](host::Control& c) { zova::SetGlyphTransparentColor(c, 0xFF00FF); },
     FIELD(GlyphTransparentColor), 0xFF00FF, false},
};

#undef FIELD

using PropertiesTest = PackFixture;

TEST_F(PropertiesTest, SettersFollowTheirWriteRules) {
    for (const WriteCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        host::Control& control = c.Make(form);
        TzControlData& data = Record(control);
        c.Before(data);
        // Cleared after Before and right ahead of Write, so a 1 found later comes from the setter
        // and not from creating or preparing the control.
        data.Dirty = 0;
        c.Write(control);
        EXPECT_EQ(c.Field(data), c.Value);
        EXPECT_EQ(data.Dirty, c.Dirty ? 1 : 0);
    }
}

TEST_F(PropertiesTest, NoSetterRepaints) {
    host::Control& panel = NewTzPanel(form);
    // Works off any paint that creating the panel has requested; otherwise NeedsPaint could be
    // true before a setter ran.
    app.ProcessPending();
    ASSERT_FALSE(panel.NeedsPaint());
    zova::SetCornerSize(panel, 3);
    zova::SetGradientKind(panel, 0);
    zova::SetCaptionPlacement(panel, 0);
    EXPECT_FALSE(panel.NeedsPaint());
    // CornerSize went from 10 to 3 and CaptionPlacement from 1 to 0, both changes that mark the
    // record, so the missing paint request is not the result of ignored writes.
    EXPECT_EQ(Record(panel).Dirty, 1);
}

// Nothing is written first, so the expected values are those each kind of control is created with.
// The write table starts from several of them too, and a changed default has to be updated in
// both.
TEST_F(PropertiesTest, GettersReadTheRecord) {
    host::Control& panel = NewTzPanel(form);
    EXPECT_EQ(zova::GetCornerSize(panel), 10);
    EXPECT_EQ(zova::GetBorderWidth(panel), 2);
    EXPECT_EQ(zova::GetFrameColor(panel), 0x808080u);
    EXPECT_EQ(zova::GetOuterColor(panel), 0x8000000Fu);
    EXPECT_EQ(zova::GetCaptionPlacement(panel), 1);
    EXPECT_EQ(zova::GetCaptionShadowColor(panel), 0xFFFFFFu);
    EXPECT_TRUE(zova::GetSmooth(panel));
    EXPECT_EQ(zova::GetScheme(panel), Record(panel).Scheme.get());
    EXPECT_EQ(zova::GetGlyph(panel), nullptr);

    host::Control& button = NewTzButton(form, "OK");
    // A button has a glyph object from the start, though an empty one, while the panel above has
    // none. The assertion must stop the test on null because the next line dereferences the
    // pointer.
    ASSERT_NE(zova::GetGlyph(button), nullptr);
    EXPECT_TRUE(zova::GetGlyph(button)->IsEmpty());
    EXPECT_TRUE(zova::GetTextShadow(button));
    EXPECT_TRUE(zova::GetPressInset(button));
    EXPECT_TRUE(zova::GetShowCaption(button));
    EXPECT_EQ(zova::GetGradientKind(button), 1);

    host::Control& bar = NewTzProgressBar(form);
    EXPECT_EQ(zova::GetBorderLines(bar), zova::kBorderLinesAll);
    EXPECT_FALSE(zova::GetVertical(bar));
    EXPECT_TRUE(zova::GetShowPercent(bar));
    EXPECT_FALSE(zova::GetGripHorizontal(bar));
    EXPECT_FALSE(zova::GetShowGrip(bar));

    EXPECT_EQ(zova::GetBorderLineColor(NewTzCheckBox(form, "x")), 0x808080u);
}

// Something other than a pack record in the extension slot.
struct ForeignExtension : host::Extension {
    // A known number that shows whether a setter wrote into this object as if it were a record.
    int Value = 7;
};

// Calls the same fifteen setters as the write table, so a new setter belongs in both places. The
// test looks only at what happens when there is no record to store the values in.
void CallEverySetter(host::Control& control) {
    zova::SetShowCaption(control, true);
    zova::SetGlyphLayout(control, 2);
    zova::SetHotTrack(control, true);
    zova::SetShowFocusRect(control, true);
    zova::SetGradientKind(control, 4);
    zova::SetSmooth(control, true);
    zova::SetCornerSize(control, 3);
    zova::SetGradientFill(control, true);
    zova::SetOuterColor(control, 0x123456);
    zova::SetCaptionPlacement(control, 0);
    zova::SetGlyphTransparentColor(control, 0x00FF00);
    zova::SetBorderLines(control, 0x0F);
    zova::SetVertical(control, true);
    zova::SetShowPercent(control, true);
    zova::SetGripHorizontal(control, true);
}

// Covers two ways a control can lack a record: an empty extension slot, and a slot holding an
// object of another type. The second needs the accessors to check the type of the extension and
// not just that one is present.
TEST_F(PropertiesTest, AccessorsOnAHostControlDoNothing) {
    host::Control& plain = host::NewControl(form, "STATIC", host::WS_CHILD | host::WS_VISIBLE);
    host::Control& foreign = host::NewControl(form, "STATIC", host::WS_CHILD | host::WS_VISIBLE);
    auto extension = std::make_unique<ForeignExtension>();
    // Taken before the move, since the unique_ptr is null afterwards.
    ForeignExtension* foreignExtension = extension.get();
    foreign.SetExtension(std::move(extension));

    for (host::Control* control : {&plain, &foreign}) {
        EXPECT_EQ(zova::GetControlData(*control), nullptr);
        CallEverySetter(*control);
        EXPECT_EQ(zova::GetControlData(*control), nullptr);
        EXPECT_EQ(zova::GetScheme(*control), nullptr);
        EXPECT_EQ(zova::GetGlyph(*control), nullptr);
        // Without a record the getters answer 0, false or null and not the defaults of a pack
        // control: a new panel would give 10 here.
        EXPECT_EQ(zova::GetCornerSize(*control), 0);
        EXPECT_FALSE(zova::GetSmooth(*control));
    }
    EXPECT_EQ(plain.GetExtension(), nullptr);
    EXPECT_EQ(foreign.GetExtension(), foreignExtension);
    EXPECT_EQ(foreignExtension->Value, 7);
}

}  // namespace
