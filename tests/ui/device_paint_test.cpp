// Forms at a factor above 1: back buffers of device pixels, paints, edges and the parent beneath
// a transparent control landing where the rounding rule puts them, and a change of factor.
#include "host/gfx/device_scale.h"
#include "host/gfx/system_colors.h"
#include "host/ui/control_paint.h"
#include "host/ui/paint.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

constexpr Color kRed = MakeRgb(255, 0, 0);
constexpr Color kGreen = MakeRgb(0, 255, 0);
constexpr Color kBlue = MakeRgb(0, 0, 255);
constexpr Color kGrey = MakeRgb(90, 90, 90);

class DevicePaintTest : public UiTest {
  protected:
    // A framed panel holding a transparent control (the panel paints beneath it) with a square
    // of its own, and a neighbour whose left edge meets the panel's right one; the neighbour
    // fills itself in neighbourFill, the panel in panelFill.
    DevicePaintTest() {
        form->SetClientSize(97, 61);
        form->SetColor(kGrey);
        panel = &AddControl(*form, Rect{7, 5, 47, 43});
        panel->SetExStyle(WS_EX_CLIENTEDGE);
        Paints(*panel, [this](Control& self, Canvas& canvas) {
            canvas.FillRect(self.ClientRect(), panelFill);
        });
        glass = &AddControl(*panel, Rect{3, 3, 23, 20});
        glass->SetTransparent(true);
        Paints(*glass, [](Control&, Canvas& canvas) { canvas.FillRect(Rect{5, 4, 9, 11}, kRed); });
        neighbour = &AddControl(*form, Rect{47, 5, 90, 43});
        Paints(*neighbour, [this](Control& self, Canvas& canvas) {
            canvas.FillRect(self.ClientRect(), neighbourFill);
        });
        ShowForm();
    }

    void Paints(Control& control, std::function<void(Control&, Canvas&)> draw) {
        control.AddHandler([draw](Control& self, Message& m, LResult& result) {
            if (m.Msg != WM_PAINT) return false;
            PaintControl(self, m.WParam, [&](Canvas& canvas) { draw(self, canvas); });
            result = 0;
            return true;
        });
    }

    // Every device pixel of the screen has the colour of the factor-1 pixel that covers it.
    void ExpectDrawnAt(const Bitmap& atOne, double factor, const std::string& name) {
        const DeviceScale scale(factor);
        const Bitmap& screen = Screen();
        ASSERT_EQ(screen.Width(), scale.ToDevice(atOne.Width())) << name;
        ASSERT_EQ(screen.Height(), scale.ToDevice(atOne.Height())) << name;
        int wrong = 0;
        for (std::int32_t y = 0; y < screen.Height(); ++y) {
            for (std::int32_t x = 0; x < screen.Width(); ++x) {
                if (screen.GetPixel(x, y) != atOne.GetPixel(scale.ToLogical(x), scale.ToLogical(y)))
                    ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << name << " at " << factor;
        if (wrong != 0) WritePngIfFailed(screen, name);
    }

    // Repaints parts alone: a corner of the neighbour in red, and the transparent control over
    // a panel that now paints blue (the panel itself is not repainted).
    void RepaintParts() {
        neighbourFill = kRed;
        neighbour->InvalidateRect(Rect{3, 2, 17, 9}, false);
        panelFill = kBlue;
        glass->Invalidate();
        app->ProcessPending();
    }
    void RepaintWhole(double factor) {
        neighbourFill = kBlue;
        panelFill = kGreen;
        app->SetScale(factor);
        app->ProcessPending();
    }

    Control* panel = nullptr;
    Control* glass = nullptr;
    Control* neighbour = nullptr;
    Color panelFill = kGreen;
    Color neighbourFill = kBlue;
};

// Whole and fractional factors, each reached from the one before, and parts repainted at each:
// the paint's clip, the parent's canvas beneath a transparent control and the presented area
// are the device pixels of the logical ones.
TEST_F(DevicePaintTest, AFormDrawsAtTheDevicePixelsOfItsFactor) {
    const Bitmap whole = Screen();
    RepaintParts();
    const Bitmap parts = Screen();
    for (const double factor : {1.25, 1.5, 1.75, 2.0, 3.0, 1.0}) {
        RepaintWhole(factor);
        EXPECT_EQ(form->BackBuffer().Density(), factor);
        ExpectDrawnAt(whole, factor, "device_paint_whole");
        RepaintParts();
        ExpectDrawnAt(parts, factor, "device_paint_parts");
    }
}

// The form hears of the change with the new dots per inch, then each control, parents first;
// the same factor again changes nothing and paints nothing.
TEST_F(DevicePaintTest, AChangeOfFactorReachesTheFormAndItsControlsOnce) {
    std::vector<std::uint32_t> formHeard;
    form->AddHandler([&formHeard](Control&, Message& m, LResult&) {
        if (m.Msg == WM_DPICHANGED) formHeard.push_back(m.WParam);
        return false;
    });
    messages.Watch(*panel, "panel");
    messages.Watch(*glass, "glass");
    messages.Watch(*neighbour, "neighbour");
    app->SetScale(1.5);
    EXPECT_EQ(formHeard, (std::vector<std::uint32_t>{144u | 144u << 16}));
    EXPECT_EQ(messages.Of(WM_DPICHANGED_AFTERPARENT),
              (std::vector<std::string>{"panel", "glass", "neighbour"}));
    app->ProcessPending();
    const int presents = backend.Window(form->Window())->PresentCount;
    messages.Clear();
    app->SetScale(1.5);
    app->ProcessPending();
    EXPECT_EQ(formHeard.size(), 1u);
    EXPECT_TRUE(messages.Of(WM_DPICHANGED_AFTERPARENT).empty());
    EXPECT_TRUE(messages.Of(WM_PAINT).empty());
    EXPECT_EQ(backend.Window(form->Window())->PresentCount, presents);
}

// A factor the backend changed by itself reaches the back buffer at the next paint round, which
// paints all of it.
TEST_F(DevicePaintTest, AFactorChangedUnderTheFormIsPaintedWholeAtTheNextRound) {
    const Bitmap atOne = Screen();
    backend.SetScale(2);
    app->ProcessPending();
    ExpectDrawnAt(atOne, 2, "device_paint_backend_change");
}

// A form made at a factor starts with a back buffer of the device size; a resize keeps it so.
TEST_F(DevicePaintTest, FormsMadeAndResizedAtAFactorKeepDeviceSizedBuffers) {
    app->SetScale(2.5);
    Form& second = app->NewForm("Second");
    second.SetClientSize(31, 17);
    second.Show();
    app->ProcessPending();
    EXPECT_EQ(second.BackBuffer().Width(), 78);   // 77.5 rounds to even
    EXPECT_EQ(second.BackBuffer().Height(), 42);  // 42.5 rounds to even
    const HeadlessBackend::WindowState* shown = backend.Window(second.Window());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Screen.Width(), 78);
    EXPECT_EQ(shown->Screen.Height(), 42);
    second.SetClientSize(40, 10);
    app->ProcessPending();
    EXPECT_EQ(second.BackBuffer().Width(), 100);
    EXPECT_EQ(second.BackBuffer().Height(), 25);
    EXPECT_EQ(shown->Screen.GetPixel(99, 24), ResolveColor(second.GetColor()));
}

}  // namespace
}  // namespace host::test
