/*
 * Checks the rectangles that controls end up with under alignment, child spacing and automatic
 * sizing. Most tests set a client size, add aligned children and compare exact bounds, which are
 * relative to the parent. No test asks for a new layout: each change to a size, caption, font,
 * visibility or alignment has to bring the bounds up to date by itself.
 */
#include "host/gfx/text.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

class LayoutTest : public UiTest {
  protected:
    // Starts as a square, since only one side counts for an edge alignment: Left and Right keep
    // the width, Top and Bottom the height, and the other side is stretched.
    Control& Aligned(Control& parent, Align align, std::int32_t size) {
        Control& c = AddControl(parent, Rect{0, 0, size, size});
        c.SetAlign(align);
        return c;
    }
};

TEST_F(LayoutTest, LeftAlignedPanelsSplitterAndClientAreaShareTheWidth) {
    form->SetClientSize(608, 226);
    form->SetChildSpacing(0);
    Control& left = Aligned(*form, Align::Left, 181);
    Control& right = Aligned(*form, Align::Client, 64);
    Control& middle = Aligned(*form, Align::Left, 198);
    Control& splitter = Aligned(*form, Align::Left, 5);
    Control& test = Aligned(right, Align::Client, 64);
    Control& toggle = Aligned(right, Align::Top, 126);
    Control& rightSplitter = Aligned(right, Align::Top, 5);

    EXPECT_EQ(left.Bounds(), (Rect{0, 0, 181, 226}));
    EXPECT_EQ(middle.Bounds(), (Rect{181, 0, 379, 226}));
    EXPECT_EQ(splitter.Bounds(), (Rect{379, 0, 384, 226}));
    // Client gets what the others leave, although it was added second: 181 + 198 + 5 = 384, and
    // 608 - 384 = 224 wide.
    EXPECT_EQ(right.Bounds(), (Rect{384, 0, 608, 226}));
    EXPECT_EQ(toggle.Bounds(), (Rect{0, 0, 224, 126}));
    EXPECT_EQ(rightSplitter.Bounds(), (Rect{0, 126, 224, 131}));
    // Inside right the count starts at 0 again: 126 + 5 = 131, which leaves 95 of the 226 in
    // height.
    EXPECT_EQ(test.Bounds(), (Rect{0, 131, 224, 226}));
}

TEST_F(LayoutTest, RealignsOnResizeOfParentOrChildAndOnVisibilityAndAlignmentChanges) {
    form->SetClientSize(300, 100);
    Control& left = Aligned(*form, Align::Left, 50);
    Control& client = Aligned(*form, Align::Client, 10);
    Control& right = Aligned(*form, Align::Right, 40);
    EXPECT_EQ(client.Bounds(), (Rect{50, 0, 260, 100}));

    form->SetClientSize(400, 120);
    EXPECT_EQ(right.Bounds(), (Rect{360, 0, 400, 120}));
    EXPECT_EQ(client.Bounds(), (Rect{50, 0, 360, 120}));

    left.SetWidth(80);  // as a splitter drag does
    EXPECT_EQ(client.Bounds(), (Rect{80, 0, 360, 120}));

    left.SetVisible(false);
    EXPECT_EQ(client.Bounds(), (Rect{0, 0, 360, 120}));
    left.SetVisible(true);
    right.SetAlign(Align::None);
    // An unaligned control no longer takes up room, so the client area runs to the full 400.
    EXPECT_EQ(client.Bounds(), (Rect{80, 0, 400, 120}));
    right.SetHeight(40);
    right.SetAlign(Align::Bottom);
    // Bottom takes the full width and left is cut to a height of 80, although left was added
    // first: Bottom is laid out before Left.
    EXPECT_EQ(right.Bounds(), (Rect{0, 80, 400, 120}));
    EXPECT_EQ(left.Bounds(), (Rect{0, 0, 80, 80}));
}

TEST_F(LayoutTest, ChildSpacingIsTheMarginAndTheGap) {
    form->SetClientSize(100, 100);
    Control& top = Aligned(*form, Align::Top, 20);
    Control& bottom = Aligned(*form, Align::Bottom, 10);
    Control& client = Aligned(*form, Align::Client, 10);
    form->SetChildSpacing(2);
    EXPECT_EQ(top.Bounds(), (Rect{2, 2, 98, 22}));
    EXPECT_EQ(bottom.Bounds(), (Rect{2, 88, 98, 98}));
    // The gap comes after each neighbour: the top ends at 22, so the client starts at 24; the
    // bottom starts at 88, so it ends at 86.
    EXPECT_EQ(client.Bounds(), (Rect{2, 24, 98, 86}));
}

TEST_F(LayoutTest, MoreAlignedChildrenThanRoomNeverGiveNegativeSizes) {
    form->SetClientSize(30, 30);
    Control& a = Aligned(*form, Align::Left, 25);
    Control& b = Aligned(*form, Align::Left, 25);
    Control& c = Aligned(*form, Align::Client, 10);
    EXPECT_EQ(a.Bounds(), (Rect{0, 0, 25, 30}));
    // b keeps its width and runs past the 30 available; only the client area, which has nothing
    // left, has to give way.
    EXPECT_EQ(b.Bounds(), (Rect{25, 0, 50, 30}));
    EXPECT_GE(c.Width(), 0);
    EXPECT_GE(c.Height(), 0);
}

TEST_F(LayoutTest, AutoSizeIsTheCaptionPlusTheExtraAndFollowsCaptionAndFont) {
    Control& radio = AddControl(*form, Rect{15, 71, 87, 93});
    radio.SetFontHeight(-11);
    radio.SetCaption("TzRadioButton1");
    radio.SetAutoSizeExtra(24, 0);
    radio.SetAutoSize(true);
    const Size text = MeasureText(radio.GetFont(), "TzRadioButton1");
    // Without a measurable text the comparisons below would prove little, so the test stops here.
    ASSERT_GT(text.Width, 0);
    // The top left corner stays in place, and only the right and bottom edges move.
    EXPECT_EQ(radio.Bounds(), (Rect{15, 71, 15 + text.Width + 24, 71 + text.Height}));

    radio.SetCaption("A much longer caption");
    EXPECT_EQ(radio.Width(), MeasureText(radio.GetFont(), "A much longer caption").Width + 24);
    radio.SetFontHeight(-20);
    EXPECT_EQ(radio.Height(), MeasureText(radio.GetFont(), "A much longer caption").Height);
}

TEST_F(LayoutTest, AnAlignedAutoSizedControlKeepsItsStretchedSide) {
    form->SetClientSize(200, 100);
    Control& label = Aligned(*form, Align::Top, 30);
    label.SetCaption("Title");
    label.SetAutoSizeExtra(0, 6);
    label.SetAutoSize(true);
    // The width of 200 comes from the alignment; only the height follows the text, plus the extra
    // 6.
    EXPECT_EQ(label.Bounds(), (Rect{0, 0, 200, MeasureText(label.GetFont(), "Title").Height + 6}));
}

TEST_F(LayoutTest, ANewChildTakesItsParentsColourAndFont) {
    Control& panel = AddControl(*form, Rect{0, 0, 100, 100});
    panel.SetColor(0xE3DFDF);
    panel.SetFontHeight(-11);
    panel.SetFontColor(0x0000FF);
    Control& child = NewControl(panel, "TzBUTTON", 0x50011000);
    EXPECT_EQ(child.GetColor(), 0xE3DFDFu);
    EXPECT_EQ(child.GetFont(), panel.GetFont());
    // The two bits are 0x04000000 and 0x02000000, which turn 0x50 into 0x56 in the top byte.
    EXPECT_EQ(child.Style(), 0x56011000u);  // creation adds the two clip bits
    EXPECT_EQ(child.Bounds(), (Rect{0, 0, 64, 64}));
}

TEST_F(LayoutTest, AbsurdGeometryIsClampedNotOverflowed) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    // With the left edge at the largest 32-bit value, adding any width would overflow, so position
    // and size have to be limited together.
    c.SetPosition(INT32_MAX, INT32_MIN);
    c.SetSize(INT32_MAX, -5);
    EXPECT_GE(c.Width(), 0);
    EXPECT_EQ(c.Height(), 0);
    EXPECT_TRUE(c.VisibleRectInForm().IsEmpty());
    // Showing the form puts the extreme bounds through the rest of the window code as well.
    ShowForm();
}

}  // namespace
}  // namespace host::test
