// What the screen shows follows the fade levels: the control's area of the back buffer is, after
// each tick, the control painted directly at that tick's levels.

#include <string>

#include "host/gfx/canvas.h"
#include "host/ui/paint.h"
#include "tests/pack/input/input_fixture.h"
#include "tests/pack/render/render_support.h"

namespace {

using render_test::SamePicture;

class FadePictureTest : public InputFixture {
  protected:
    // The control's client area as the form's back buffer holds it.
    host::Bitmap OnScreen(const host::Control& control) {
        const host::Point origin = control.ClientOriginInForm();
        const host::Rect client = control.ClientRect();
        host::Bitmap area(client.Width(), client.Height());
        for (std::int32_t y = 0; y < area.Height(); ++y) {
            for (std::int32_t x = 0; x < area.Width(); ++x) {
                area.SetPixel(x, y, form.BackBuffer().GetPixel(origin.X + x, origin.Y + y));
            }
        }
        return area;
    }

    // The control erased and painted on a bitmap of its own, as a paint round would, at the
    // given levels and targets; the record gets its own values back afterwards.
    static host::Bitmap PaintedAt(host::Control& control, Levels levels, std::uint8_t flags) {
        TzControlData& data = Record(control);
        const Levels savedLevels = LevelsOf(control);
        const std::uint8_t savedFlags = data.AnimFlags;
        data.HoverLevel = levels.Hover;
        data.PressLevel = levels.Press;
        data.AnimFlags = flags;
        const host::Rect client = control.ClientRect();
        host::Bitmap picture(client.Width(), client.Height());
        host::Canvas canvas(picture);
        canvas.SetFont(control.GetFont());
        canvas.SetBrushColor(control.GetColor());
        const host::ScopedDC dc(canvas);
        host::SendMessage(control.GetHandle(), host::WM_ERASEBKGND, dc.Get(), 0);
        host::SendMessage(control.GetHandle(), host::WM_PAINT, dc.Get(), 0);
        data.HoverLevel = savedLevels.Hover;
        data.PressLevel = savedLevels.Press;
        data.AnimFlags = savedFlags;
        return picture;
    }
};

TEST_F(FadePictureTest, TheScreenFollowsTheHoverAndLeaveFades) {
    for (const PackKind& kind : kInteractiveKinds) {
        SCOPED_TRACE(kind.Name);
        const std::string name = std::string("fade_") + kind.Name;
        host::Control& control = Placed(kind.Make(form), 20, 20);
        const host::Bitmap normal = PaintedAt(control, {0, 0}, 0);
        const host::Bitmap halfway = PaintedAt(control, {50, 0}, zova::kAnimHover);
        const host::Bitmap hot = PaintedAt(control, {100, 0}, zova::kAnimHover);
        ASSERT_NE(normal, hot) << "the hot look must differ from the normal one";
        EXPECT_TRUE(SamePicture(OnScreen(control), normal, name + "_rest"));

        MoveInto(control);
        for (int i = 0; i < 5; ++i) Tick(control);
        EXPECT_TRUE(SamePicture(OnScreen(control), halfway, name + "_halfway"));
        TicksUntilStill(control);
        EXPECT_TRUE(SamePicture(OnScreen(control), hot, name + "_hot"));

        MoveAway();
        TicksUntilStill(control);
        EXPECT_TRUE(SamePicture(OnScreen(control), normal, name + "_left"));
        control.Destroy();
        app.ProcessPending();
    }
}

}  // namespace
