#include "host/gfx/text_flags.h"
#include "host/ui/paint.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

using ScreenshotTest = UiTest;

// A caption drawn by the control's own paint handler, on the canvas BeginPaint gives it.
void PaintCaption(Control& c) {
    c.AddHandler([](Control& self, Message& m, LResult&) {
        if (m.Msg != WM_PAINT || m.WParam != 0) return false;
        const std::uint32_t dc = BeginPaint(self);
        Rect r = self.ClientRect();
        CanvasFromDC(dc)->DrawText(self.Caption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(self, dc);
        return true;
    });
}

// A small form laid out by alignment, with an edge, a transparent caption and focus, written
// as a PNG from what the headless backend was given to show.
TEST_F(ScreenshotTest, SmallFormIsPresentedWholeAndSavedAsPng) {
    form->SetClientSize(160, 90);
    form->SetFontHeight(-11);
    Control& side = AddControl(*form, Rect{0, 0, 50, 10});
    side.SetAlign(Align::Left);
    side.SetColor(MakeRgb(223, 223, 227));
    Control& rest = AddControl(*form, Rect{0, 0, 10, 10});
    rest.SetAlign(Align::Client);
    rest.SetColor(MakeRgb(255, 255, 255));
    rest.SetChildSpacing(6);
    Control& box = AddControl(rest, Rect{0, 0, 10, 30});
    box.SetAlign(Align::Top);
    box.SetExStyle(WS_EX_CLIENTEDGE);
    box.SetColor(SystemColor(COLOR_WINDOW));
    box.SetCaption("edit box");
    PaintCaption(box);
    Control& label = AddControl(side, Rect{4, 30, 46, 50});
    label.SetTransparent(true);
    label.SetCaption("Label");
    PaintCaption(label);
    ShowForm();

    const std::string path = OutputPath("small_form.png");
    ASSERT_TRUE(backend.SavePng(form->Window(), path)) << path;
    const Bitmap& screen = Screen();
    EXPECT_EQ(screen, form->BackBuffer());
    EXPECT_EQ(screen.GetPixel(2, 2), MakeRgb(223, 223, 227));
    EXPECT_EQ(screen.GetPixel(56, 6), GetSysColor(COLOR_BTNSHADOW));  // the edge's corner
    EXPECT_EQ(screen.GetPixel(100, 80), MakeRgb(255, 255, 255));
    WritePngIfFailed(screen, "small_form");
}

}  // namespace
}  // namespace host::test
