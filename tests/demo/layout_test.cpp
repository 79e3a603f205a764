// The main form's layout: every control's kind, parent, place and colour; the extents that the
// alignment gives; the auto-sized radio buttons; the splitters' drags; the tab order. And the
// second form's few numbers.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "host/gfx/resources.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "pack/core/control_data.h"
#include "pack/render/gradient.h"
#include "tests/demo/demo_fixture_support.h"

namespace host {

// Checks both demo forms against fixed numbers, then sends pointer and key input to see how the
// layout reacts. A table with one row per main-form control feeds a single loop that compares
// class, parent, caption, bounds, colour and font. Rows with an empty rectangle leave their bounds
// to a separate test that measures the caption. The splitter tests take a grip point first, drag
// from it, and expect the table's edges shifted by the drag distance. PrintTo stands in host
// because gtest finds it by argument-dependent lookup, so a failed comparison shows the four edges
// of each rectangle.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

}  // namespace host

namespace demo::test {
namespace {

using MC = MainControl;
using DemoLayoutTest = DemoTest;

// Not only the panels': the buttons, progress bars, check boxes and two of the three radio buttons
// are expected in this colour too.
constexpr host::Color kPanelColor = 0x00E3DFDF;
constexpr host::Color kFormColor = host::SystemColor(host::COLOR_BTNFACE);

// Rows may stand in any order, since the loop looks each control up by Id. Each Id belongs in one
// row only, because the static_assert after the table compares just the number of rows.
struct ExpectedControl {
    MainControl Id;
    const char* ClassName;
    std::optional<MainControl> Parent;  // none: the form
    const char* Caption;
    host::Rect Bounds;  // in the parent's client area; empty: auto-sized, see below
    host::Color Color;
};

constexpr std::optional<MainControl> kForm = std::nullopt;
// A sentinel: a row with this value has its bounds check skipped, so it cannot express a real
// expectation of an empty rectangle.
constexpr host::Rect kAutoSized{};

// clang-format off
const ExpectedControl kExpected[] = {
    {MC::LeftPanel,     "TzPANEL",       kForm,           "TzPanel1",   {0, 0, 181, 226}, kPanelColor},
    {MC::ProgressBar1,  "TzProgressBar", MC::LeftPanel,   "",           {7, 17, 157, 33}, kPanelColor},
    {MC::ProgressBar2,  "TzProgressBar", MC::LeftPanel,   "",           {5, 45, 24, 176}, kPanelColor},
    {MC::PlusTen,       "TzBUTTON",      MC::LeftPanel,   "+ 10",       {45, 97, 80, 122}, kPanelColor},
    {MC::MinusTen,      "TzBUTTON",      MC::LeftPanel,   "-10",        {89, 97, 124, 122}, kPanelColor},
    {MC::LoadStyle,     "TzBUTTON",      MC::LeftPanel,   "Load Style", {19, 185, 154, 214}, kPanelColor},
    {MC::RightArea,     "PANEL",         kForm,           "",           {384, 0, 608, 226}, kFormColor},
    {MC::TestPanel,     "TzPANEL",       MC::RightArea,   "",           {0, 131, 224, 226}, kPanelColor},
    {MC::DefaultButton, "TzBUTTON",      MC::TestPanel,   "Default button", {5, 31, 96, 72}, kPanelColor},
    {MC::EditBox,       "EDIT",          MC::TestPanel,   "Press Enter here for test default button",
                                                                        {5, 6, 200, 28},
                                                                        host::SystemColor(host::COLOR_WINDOW)},
    {MC::CancelButton,  "TzBUTTON",      MC::TestPanel,   "Cancel button", {115, 47, 190, 72}, kPanelColor},
    {MC::TogglePanel,   "TzPANEL",       MC::RightArea,   "down buttons", {0, 0, 224, 126}, kPanelColor},
    {MC::Select1,       "TzBUTTON",      MC::TogglePanel, "Select 1",   {27, 23, 102, 48}, kPanelColor},
    {MC::Select2,       "TzBUTTON",      MC::TogglePanel, "Select 2",   {27, 49, 102, 74}, kPanelColor},
    {MC::Select3,       "TzBUTTON",      MC::TogglePanel, "Select 3",   {103, 23, 178, 48}, kPanelColor},
    {MC::Select4,       "TzBUTTON",      MC::TogglePanel, "Select 4",   {103, 49, 178, 74}, kPanelColor},
    {MC::RightSplitter, "STATIC",        MC::RightArea,   "",           {0, 126, 224, 131}, kFormColor},
    {MC::MiddlePanel,   "TzPANEL",       kForm,           "TzPanel2",   {181, 0, 379, 226}, kPanelColor},
    {MC::Form2,         "TzBUTTON",      MC::MiddlePanel, "Form2",      {11, 165, 86, 190}, kPanelColor},
    {MC::HotTrack,      "TzBUTTON",      MC::MiddlePanel, "Hot Track",  {91, 165, 166, 190}, kPanelColor},
    {MC::CheckBox1,     "TzCHECKBOX",    MC::MiddlePanel, "TzCheckBox1 Transparent", {13, 19, 162, 36}, kPanelColor},
    {MC::CheckBox2,     "TzCHECKBOX",    MC::MiddlePanel, "TzCheckBox2", {13, 43, 102, 60}, kPanelColor},
    {MC::RadioButton1,  "TzRADIOBUTTON", MC::MiddlePanel, "TzRadioButton1", kAutoSized, kPanelColor},
    {MC::RadioButton2,  "TzRADIOBUTTON", MC::MiddlePanel, "TzRadioButton2", kAutoSized, kPanelColor},
    {MC::BorderLinesRadio, "TzRADIOBUTTON", MC::MiddlePanel, "With border lines", kAutoSized, 0x00505050},
    {MC::FormSplitter,  "STATIC",        kForm,           "",           {379, 0, 384, 226}, kFormColor},
};
// clang-format on
static_assert(std::size(kExpected) == kMainControlCount);

TEST_F(DemoLayoutTest, TheFormHasItsCaptionPlaceSizeFontAndNavigation) {
    EXPECT_EQ(main.Form->Caption(), "VIRErEzid v1.1");
    EXPECT_EQ(main.Form->Bounds(), (host::Rect{267, 112, 267 + 608, 112 + 226}));
    EXPECT_EQ(main.Form->ClientRect(), (host::Rect{0, 0, 608, 226}));
    EXPECT_TRUE(main.Form->Navigation());
    // With no gap between children, the form's four columns fill its width exactly: 181 + 198 + 5
    // + 224 = 608.
    EXPECT_EQ(main.Form->ChildSpacing(), 0);
    EXPECT_EQ(main.Form->GetFont().Height, -11);
}

TEST_F(DemoLayoutTest, EveryControlHasItsKindParentCaptionPlaceColourAndTheFormsFont) {
    for (const ExpectedControl& expected : kExpected) {
        host::Control& control = main[expected.Id];
        // Names the failing row by its caption; rows without one, such as the splitters and
        // progress bars, fall back to the class name.
        SCOPED_TRACE(expected.Caption[0] != '\0' ? expected.Caption : expected.ClassName);
        EXPECT_EQ(control.ClassName(), expected.ClassName);
        // Parents are compared by address, so a control placed in a different panel of the same
        // class still fails.
        EXPECT_EQ(control.Parent(), expected.Parent ? &main[*expected.Parent] : main.Form);
        EXPECT_EQ(control.Caption(), expected.Caption);
        // The size of the three auto-sized radio buttons depends on the measured text, so their
        // own test works it out.
        if (expected.Bounds != kAutoSized) {
            EXPECT_EQ(control.Bounds(), expected.Bounds);
        }
        EXPECT_EQ(control.GetColor(), expected.Color);
        EXPECT_EQ(control.GetFont().Height, -11);
    }
}

TEST_F(DemoLayoutTest, ThePanelsKeepTwoPixelsOfChildSpacingAndTheRestNone) {
    for (MainControl panel : {MC::LeftPanel, MC::TestPanel, MC::TogglePanel, MC::MiddlePanel}) {
        EXPECT_EQ(main[panel].ChildSpacing(), 2);
    }
    // Zero spacing lets the right area's three children fill its height: 126 + 5 + 95 = 226.
    EXPECT_EQ(main[MC::RightArea].ChildSpacing(), 0);
    EXPECT_EQ(main[MC::ProgressBar1].ChildSpacing(), 0);
}

// The expected size is measured at run time because a text's extent depends on the font. A caption
// measuring 80 x 14 at (15, 71) would have to give {15, 71, 119, 85}.
TEST_F(DemoLayoutTest, RadioButtonsAreTheirCaptionWidthPlus24WideAndTheirCaptionHeightHigh) {
    const struct {
        MainControl Id;
        host::Point At;
    } radios[] = {{MC::RadioButton1, {15, 71}},
                  {MC::RadioButton2, {17, 99}},
                  {MC::BorderLinesRadio, {19, 129}}};
    // Has to match the font the radio buttons use, here the default one at the form's height, or
    // the measured width would belong to another text size.
    host::Font font;
    font.Height = -11;
    for (const auto& radio : radios) {
        host::Control& control = main[radio.Id];
        SCOPED_TRACE(control.Caption());
        const host::Size text = host::MeasureText(font, control.Caption());
        // A zero width would reduce the expectation to the bare 24 pixels and say nothing about
        // the caption, so the test stops here.
        ASSERT_GT(text.Width, 0);
        EXPECT_EQ(control.Bounds(),
                  (host::Rect{radio.At.X, radio.At.Y, radio.At.X + text.Width + 24,
                              radio.At.Y + text.Height}));
    }
}

TEST_F(DemoLayoutTest, DraggingTheFormSplitterLeftNarrowsTheMiddlePanelAndWidensTheRightArea) {
    // Taken before the drag, because the splitter moves along with it.
    const host::Point grip = CentreOf(main[MC::FormSplitter]);
    // Only the 30 pixels to the left count: the shared edge goes from 379 to 349 and the right
    // area grows from 224 to 254. The 7 pixels downwards must have no effect.
    Drag(grip, host::Point{grip.X - 30, grip.Y + 7});
    EXPECT_EQ(main[MC::MiddlePanel].Bounds(), (host::Rect{181, 0, 349, 226}));
    EXPECT_EQ(main[MC::FormSplitter].Bounds(), (host::Rect{349, 0, 354, 226}));
    EXPECT_EQ(main[MC::RightArea].Bounds(), (host::Rect{354, 0, 608, 226}));
    EXPECT_EQ(main[MC::TogglePanel].Width(), 254);
}

// The same check on the other axis: 20 pixels down move the splitter's top from 126 to 146, and
// the test panel, whose bottom stays at 226, shrinks from 95 to 75. The 5 pixels sideways must
// have no effect.
TEST_F(DemoLayoutTest,
       DraggingTheRightSplitterDownMakesTheTogglePanelTallerAndTheTestPanelShorter) {
    const host::Point grip = CentreOf(main[MC::RightSplitter]);
    Drag(grip, host::Point{grip.X + 5, grip.Y + 20});
    EXPECT_EQ(main[MC::TogglePanel].Bounds(), (host::Rect{0, 0, 224, 146}));
    EXPECT_EQ(main[MC::RightSplitter].Bounds(), (host::Rect{0, 146, 224, 151}));
    EXPECT_EQ(main[MC::TestPanel].Bounds(), (host::Rect{0, 151, 224, 226}));
}

// Sends the raw events one by one instead of calling Drag, because Escape has to arrive while the
// button is still held.
TEST_F(DemoLayoutTest, EscapeDuringASplitterDragOnlyEndsTheDragAndAfterItShowsCancel) {
    const host::Rect middle = main[MC::MiddlePanel].Bounds();
    const host::Point grip = CentreOf(main[MC::FormSplitter]);
    const host::WindowId window = main.Form->Window();
    backend.MovePointer(window, grip.X, grip.Y);
    backend.PressButton(window, grip.X, grip.Y);
    backend.MovePointer(window, grip.X - 40, grip.Y);
    app.ProcessPending();
    // Shows that the drag is live and resizes during the movement, 198 to 158. Without this, the
    // restored bounds below could come from a drag that never began.
    ASSERT_EQ(main[MC::MiddlePanel].Width(), middle.Width() - 40);

    backend.KeyDown(window, host::VK_ESCAPE);
    host::RunFor(app, backend, 100);  // up to the splitter's next look at the key
    EXPECT_EQ(main[MC::MiddlePanel].Bounds(), middle);
    backend.KeyUp(window, host::VK_ESCAPE);
    // The button comes up 40 pixels off the grip, so this also shows that a late release does not
    // apply the cancelled movement again.
    backend.ReleaseButton(window, grip.X - 40, grip.Y);
    Settle();
    // The Escape that ended the drag must not act as the form's cancel key as well.
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(main[MC::MiddlePanel].Bounds(), middle);

    // The counterpart: with no drag under way the same key does give the message, so the empty
    // list above means something.
    Tap(host::VK_ESCAPE);
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{"cancel"});
}

TEST_F(DemoLayoutTest, TabVisitsTheTabStopControlsInCreationOrderAndComesBackToPlusTen) {
    // Lists 17 different controls in the order of the table's rows, leaving out panels, progress
    // bars and splitters. PlusTen stands at both ends: it has the focus at the start and gets it
    // back after 17 tabs.
    const MainControl order[] = {
        MC::PlusTen,      MC::MinusTen,         MC::LoadStyle, MC::DefaultButton, MC::EditBox,
        MC::CancelButton, MC::Select1,          MC::Select2,   MC::Select3,       MC::Select4,
        MC::Form2,        MC::HotTrack,         MC::CheckBox1, MC::CheckBox2,     MC::RadioButton1,
        MC::RadioButton2, MC::BorderLinesRadio, MC::PlusTen,
    };
    std::vector<std::string> visited;
    std::vector<std::string> expected;
    for (MainControl id : order) {
        expected.push_back(main[id].Caption());
        // Read before Tab is pressed, so the first entry is the focus the form starts with; the
        // Tab after the last entry has no influence on the result.
        host::Control* focused = main.Form->FocusedControl();
        // The placeholder keeps both lists the same length when nothing has the focus, so the
        // comparison shows where the chain broke.
        visited.push_back(focused != nullptr ? focused->Caption() : "(none)");
        Tap(host::VK_TAB);
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(DemoLayoutTest, TheSecondFormHasItsPlaceAndItsGlyphButton) {
    EXPECT_EQ(second.Form->Caption(), "Form2");
    EXPECT_EQ(second.Form->Bounds(), (host::Rect{192, 107, 192 + 307, 107 + 149}));
    host::Control& button = *second.GlyphButton;
    EXPECT_EQ(button.Parent(), second.Form);
    EXPECT_EQ(button.Caption(), "TzButton1");
    EXPECT_EQ(button.Bounds(), (host::Rect{114, 28, 114 + 93, 28 + 67}));
    const TzControlData& data = *zova::GetControlData(button);
    EXPECT_EQ(data.GlyphTransparentColor, 0x00FF00FFu);
    EXPECT_EQ(data.GlyphLayout, 3);
    EXPECT_EQ(data.GradientKind, gkDiagonalTopRight);
    // Loaded separately from the button's own copy, so the pixels are compared with the resource
    // itself.
    const host::Bitmap glyph = host::LoadBitmapResource("TZBUTTON1_BITMAP");
    ASSERT_EQ(data.Glyph->Width(), 16);
    EXPECT_TRUE(SamePixels(*data.Glyph, data.Glyph->Bounds(), glyph, {}));
    // Unlike the main form's controls, which are expected at height -11, this button keeps the
    // default font.
    EXPECT_EQ(button.GetFont(), host::Font{});
}

}  // namespace
}  // namespace demo::test
