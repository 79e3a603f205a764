// The host's label: its caption in its font colour, wrapped, clipped to itself, embossed when
// disabled.

#include "host/widgets/label.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text_flags.h"
#include "tests/near_color.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

class LabelTest : public UiTest {
  protected:
    // How many pixels of about color lie inside or outside r.
    int Count(Color color, Rect r, bool inside) const {
        const Bitmap& screen = Screen();
        int count = 0;
        for (std::int32_t y = 0; y < screen.Height(); ++y) {
            for (std::int32_t x = 0; x < screen.Width(); ++x) {
                if (r.Contains(x, y) == inside &&
                    host_test::NearColor(screen.GetPixel(x, y), color))
                    ++count;
            }
        }
        return count;
    }
};

TEST_F(LabelTest, DrawsItsCaptionWrappedWithinItselfAndEmbossedWhenDisabled) {
    Label& label = NewLabel(*form, "a caption long enough to wrap onto lines");
    const Rect bounds{10, 10, 90, 60};
    label.SetBounds(bounds);
    EXPECT_EQ(label.ClassName(), "STATIC");
    EXPECT_EQ(label.TextFlags(), DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    ShowForm();
    const Color text = GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_GT(Count(text, Rect{10, 10, 90, 23}, true), 10);  // first line
    EXPECT_GT(Count(text, Rect{10, 23, 90, 36}, true), 10);  // second line
    EXPECT_EQ(Count(text, bounds, false), 0);

    label.SetEnabled(false);
    app->ProcessPending();
    EXPECT_EQ(Count(text, bounds, true), 0);
    EXPECT_GT(Count(GetSysColor(COLOR_BTNSHADOW), bounds, true), 10);
    EXPECT_GT(Count(GetSysColor(COLOR_BTNHIGHLIGHT), bounds, true), 10);
}

}  // namespace
}  // namespace host::test
