#include "host/ui/paint.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

constexpr Color kRed = MakeRgb(255, 0, 0);
constexpr Color kGreen = MakeRgb(0, 255, 0);
constexpr Color kBlue = MakeRgb(0, 0, 255);
// Differs from every other colour drawn here, including the gradient of the transparency test,
// whose green part is 100 where this one has 0.
constexpr Color kKey = MakeRgb(255, 0, 255);

// What a control's paint handler saw.
struct PaintSeen {
    // Counts across paints, while the other fields describe the latest paint only.
    int Paints = 0;
    // Zero means that the handler had to call BeginPaint; any other value is the canvas the sender
    // passed in.
    std::uint32_t WParam = 0;
    std::uint32_t DC = 0;
    Canvas* Target = nullptr;        // gone once the paint has ended
    const Bitmap* Pixels = nullptr;  // what the canvas drew on
    // Origin and clip are in the pixels of the target bitmap. On the back buffer these are form
    // coordinates, not the control's own.
    Point Origin{};
    Rect Clip{};
};

class PaintTest : public UiTest {
  protected:
    // The paint path of an owner-drawn control: paints on the canvas in wParam when there is
    // one, otherwise between BeginPaint and EndPaint; draw gets the canvas.
    void OwnerDrawn(Control& c, PaintSeen& seen, std::function<void(Canvas&)> draw) {
        // Holds seen by reference, so it must live as long as the control can be painted; draw is
        // copied into the handler.
        c.AddHandler([&seen, draw](Control& self, Message& m, LResult& result) {
            if (m.Msg != WM_PAINT) return false;
            const std::uint32_t dc = m.WParam != 0 ? m.WParam : BeginPaint(self);
            Canvas* canvas = CanvasFromDC(dc);
            // Rebuilds the whole record and carries only the count over. It is filled before draw
            // is called because some draw functions read it to see which paint they are in.
            seen = PaintSeen{seen.Paints + 1,  m.WParam,      dc, canvas, &canvas->Target(),
                             canvas->Origin(), canvas->Clip()};
            draw(*canvas);
            // Only a canvas obtained from BeginPaint is released here. One passed in wParam
            // belongs to the sender, who may go on using it.
            if (m.WParam == 0) EndPaint(self, dc);
            result = 0;
            return true;
        });
    }
    void Fill(Control& c, PaintSeen& seen, Color color) {
        // The client rectangle is read at each paint, so the fill follows a change of size.
        OwnerDrawn(c, seen,
                   [&c, color](Canvas& canvas) { canvas.FillRect(c.ClientRect(), color); });
    }
};

TEST_F(PaintTest, PaintWithACanvasInWParamDrawsOnItWithoutBeginPaint) {
    Control& c = AddControl(*form, Rect{10, 10, 30, 30});
    ShowForm();
    PaintSeen seen;
    // Attached after the form was shown, so the back buffer still holds the default paint. That is
    // what makes the last check meaningful: red there would mean the handler had drawn on the
    // wrong bitmap.
    Fill(c, seen, kRed);
    messages.Watch(c, "c");
    // Marks the control invalid beforehand, to show that a paint on a passed canvas does not count
    // as the repaint it is waiting for.
    c.Invalidate();
    Bitmap own(20, 20);
    Canvas canvas(own);
    const ScopedDC dc(canvas);
    SendMessage(c.GetHandle(), WM_PAINT, dc.Get(), 0);
    EXPECT_EQ(seen.DC, dc.Get());
    EXPECT_EQ(seen.Target, &canvas);
    // The last pixel of the 20 by 20 bitmap, so the fill covered all of it.
    EXPECT_EQ(own.GetPixel(19, 19), kRed);
    // No BeginPaint: the control is still invalid and nothing was erased.
    EXPECT_TRUE(c.NeedsPaint());
    EXPECT_TRUE(messages.Of(WM_ERASEBKGND).empty());
    EXPECT_NE(form->BackBuffer().GetPixel(15, 15), kRed);
}

TEST_F(PaintTest, PaintWithoutACanvasGetsOneOnTheBackBufferClippedToItsVisiblePart) {
    Control& panel = AddControl(*form, Rect{10, 10, 110, 90});
    Control& child = AddControl(panel, Rect{80, 60, 140, 120});  // sticks out of the panel
    ShowForm();
    PaintSeen seen;
    Fill(child, seen, kBlue);
    messages.Watch(child, "child");
    child.Invalidate();
    app->ProcessPending();
    EXPECT_EQ(seen.WParam, 0u);
    EXPECT_EQ(seen.Pixels, &form->BackBuffer());
    // The panel's 10, 10 plus the child's 80, 60. The child would reach 150, 130, but the panel
    // ends at 110, 90 and the clip stops there.
    EXPECT_EQ(seen.Origin, (Point{90, 70}));
    EXPECT_EQ(seen.Clip, (Rect{90, 70, 110, 90}));
    EXPECT_EQ(messages.Of(WM_ERASEBKGND).size(), 1u);
    EXPECT_FALSE(child.NeedsPaint());
    EXPECT_EQ(CanvasFromDC(seen.DC), nullptr);  // EndPaint released it

    // The second argument asks for no erase. The rectangle is in the child's coordinates, so 0 to
    // 5 becomes 90 to 95 across and 70 to 75 down.
    child.InvalidateRect(Rect{0, 0, 5, 5}, false);
    app->ProcessPending();
    EXPECT_EQ(seen.Clip, (Rect{90, 70, 95, 75}));
    EXPECT_EQ(messages.Of(WM_ERASEBKGND).size(), 1u);  // no erase was asked for
}

// The child's picture is copied leaving out the key colour; the host's erase has painted the
// parent beneath it first, so the parent's gradient shows exactly where the key colour was.
TEST_F(PaintTest, TransparentChildShowsItsParentWhereItsPictureHoldsTheKeyColour) {
    // Gives every column of the parent its own colour, so a shift by one pixel would show. The
    // parent is 100 wide, so x * 2 is at most 198 and fits in a byte.
    const auto gradient = [](std::int32_t x) {
        return MakeRgb(static_cast<std::uint8_t>(x * 2), 100, static_cast<std::uint8_t>(255 - x));
    };
    Control& parent = AddControl(*form, Rect{20, 10, 120, 90});
    Control& child = AddControl(parent, Rect{10, 10, 50, 40});
    child.SetTransparent(true);
    PaintSeen parentSeen;
    PaintSeen childSeen;
    std::vector<PaintSeen> beneath;
    OwnerDrawn(parent, parentSeen, [&](Canvas& canvas) {
        // The parent's ordinary paint has no canvas in wParam, so a value there marks the paint
        // made on the child's behalf.
        if (parentSeen.WParam != 0) beneath.push_back(parentSeen);
        for (std::int32_t x = 0; x < parent.Width(); ++x) {
            canvas.FillRect(Rect{x, 0, x + 1, parent.Height()}, gradient(x));
        }
    });
    Bitmap picture(40, 30);
    picture.Fill(kGreen);
    Canvas(picture).FillRect(Rect{10, 5, 30, 25}, kKey);
    OwnerDrawn(child, childSeen,
               [&](Canvas& canvas) { canvas.DrawTransparent(0, 0, picture, kKey); });
    ShowForm();

    ASSERT_EQ(beneath.size(), 1u);
    EXPECT_EQ(beneath[0].Origin, (Point{20, 10}));
    // The parent draws from its own origin but only within the child's area: 20 + 10 = 30 and 10 +
    // 10 = 20, up to 70, 50.
    EXPECT_EQ(beneath[0].Clip, (Rect{30, 20, 70, 50}));
    for (std::int32_t y = 0; y < 30; ++y) {
        for (std::int32_t x = 0; x < 40; ++x) {
            const bool key = x >= 10 && x < 30 && y >= 5 && y < 25;
            // Column x of the child lies over column 10 + x of the parent. At x = 10, y = 5, the
            // first key pixel, the screen at (40, 25) must show gradient(20).
            const Color expected = key ? gradient(10 + x) : kGreen;
            // Stops at the first wrong pixel; otherwise a shifted picture could report up to 1200
            // failures.
            ASSERT_EQ(Screen().GetPixel(30 + x, 20 + y), expected) << x << "," << y;
        }
    }
    WritePngIfFailed(Screen(), "transparent_child");
}

TEST_F(PaintTest, DefaultPaintErasesWithTheControlsColour) {
    Control& c = AddControl(*form, Rect{10, 10, 30, 30});
    c.SetColor(kBlue);
    form->SetColor(kRed);
    ShowForm();
    EXPECT_EQ(Screen().GetPixel(20, 20), kBlue);
    EXPECT_EQ(Screen().GetPixel(5, 5), kRed);
    // Right and bottom edges are exclusive: a control that ends at 30 does not own pixel 30, so
    // the form shows there.
    EXPECT_EQ(Screen().GetPixel(30, 30), kRed);
}

// A child that says its paint covers its client area is left out of its parent's erase in a
// paint round and not erased itself: a child that breaks the promise (painting nothing) shows
// the new back buffer's black. Painting on a given canvas, the parent erases everything.
TEST_F(PaintTest, ChildrenThatPaintOpaquelyAreNotErased) {
    form->SetColor(kRed);
    Control& band = AddControl(*form, Rect{0, 0, 40, form->ClientRect().Height()});
    band.SetColor(kBlue);
    PaintSeen seen;
    OwnerDrawn(band, seen, [](Canvas&) {});
    band.SetPaintsOpaquely([](Control&) { return true; });
    ShowForm();
    EXPECT_EQ(Screen().GetPixel(60, 20), kRed);
    EXPECT_EQ(Screen().GetPixel(20, 20), MakeRgb(0, 0, 0));
    Bitmap own(form->ClientRect().Width(), form->ClientRect().Height());
    Canvas canvas(own);
    const ScopedDC dc(canvas);
    SendMessage(form->GetHandle(), WM_PAINT, dc.Get(), 0);
    EXPECT_EQ(own.GetPixel(20, 20), kRed);
}

// Whatever lies over a repainted pixel is painted again after it: children over their
// parent, later siblings over earlier ones.
TEST_F(PaintTest, EverythingOverARepaintedAreaIsPaintedAgainInTreeOrder) {
    Control& parent = AddControl(*form, Rect{0, 0, 100, 100});
    Control& child = AddControl(parent, Rect{10, 10, 40, 40});
    Control& lower = AddControl(*form, Rect{110, 10, 150, 50});
    Control& upper = AddControl(*form, Rect{140, 20, 180, 60});  // overlaps lower
    // Touches neither repainted control, so it must be missing from the expected paints.
    Control& apart = AddControl(*form, Rect{110, 100, 150, 140});
    PaintSeen p, c, l, u, a;
    Fill(parent, p, kRed);
    Fill(child, c, kBlue);
    Fill(lower, l, kGreen);
    Fill(upper, u, kBlue);
    Fill(apart, a, kGreen);
    for (auto [control, name] : {std::pair{&parent, "parent"},
                                 {&child, "child"},
                                 {&lower, "lower"},
                                 {&upper, "upper"},
                                 {&apart, "apart"}}) {
        messages.Watch(*control, name);
    }
    ShowForm();
    // Drops the first paint of the whole form, so that only the repaint below is compared.
    messages.Clear();

    // Invalidated without an erase, which is why parent and lower are missing from the erase list
    // while child and upper, drawn over them, are in it.
    parent.Invalidate(false);
    lower.Invalidate(false);
    app->ProcessPending();
    EXPECT_EQ(messages.Of(WM_PAINT),
              (std::vector<std::string>{"parent", "child", "lower", "upper"}));
    EXPECT_EQ(u.Clip, (Rect{140, 20, 150, 50}));  // only where lower was repainted
    // Painted over something repainted beneath it, a control always erases.
    EXPECT_EQ(messages.Of(WM_ERASEBKGND), (std::vector<std::string>{"child", "upper"}));
    EXPECT_EQ(Screen().GetPixel(20, 20), kBlue);
    // Inside the overlap, where upper must win although lower was the one invalidated. The next
    // pixel belongs to lower alone.
    EXPECT_EQ(Screen().GetPixel(145, 30), kBlue);
    EXPECT_EQ(Screen().GetPixel(120, 30), kGreen);
    WritePngIfFailed(Screen(), "repaint_order");
}

TEST_F(PaintTest, EachRoundPresentsItsChangedAreaOnce) {
    Control& a = AddControl(*form, Rect{10, 10, 20, 20});
    Control& b = AddControl(*form, Rect{50, 30, 60, 40});
    ShowForm();
    // Showing the form has already presented, so the test counts from here.
    const int presents = backend.Window(form->Window())->PresentCount;
    a.SetColor(kRed);
    b.SetColor(kBlue);
    app->ProcessPending();
    EXPECT_EQ(backend.Window(form->Window())->PresentCount, presents + 1);
    // The two controls lie apart, yet one present has to bring both changes to the window.
    EXPECT_EQ(Screen(), form->BackBuffer());
    app->ProcessPending();
    EXPECT_EQ(backend.Window(form->Window())->PresentCount, presents + 1);  // nothing new
}

// Two changes far apart are presented in one step, each on its own: the pixels between them
// are not copied again. A pixel set behind the host's back in the back buffer between them
// shows that.
TEST_F(PaintTest, ChangesFarApartArePresentedWithoutTheBoxBetweenThem) {
    Control& a = AddControl(*form, Rect{10, 10, 20, 20});
    Control& b = AddControl(*form, Rect{180, 130, 190, 140});
    ShowForm();
    const int presents = backend.Window(form->Window())->PresentCount;
    const Color between = ScreenAt(100, 100);
    form->BackBuffer().SetPixel(100, 100, kRed);
    a.SetColor(kGreen);
    b.SetColor(kBlue);
    app->ProcessPending();
    EXPECT_EQ(backend.Window(form->Window())->PresentCount, presents + 1);
    EXPECT_EQ(ScreenAt(15, 15), kGreen);
    EXPECT_EQ(ScreenAt(185, 135), kBlue);
    EXPECT_EQ(ScreenAt(100, 100), between);
}

TEST_F(PaintTest, HiddenControlsAndHiddenFormsAreNotPainted) {
    Control& panel = AddControl(*form, Rect{0, 0, 50, 50});
    Control& inner = AddControl(panel, Rect{5, 5, 20, 20});
    messages.Watch(panel, "panel");
    messages.Watch(inner, "inner");
    app->ProcessPending();
    EXPECT_TRUE(messages.Of(WM_PAINT).empty());  // the form is not shown yet

    panel.SetVisible(false);
    ShowForm();
    // The inner control is visible in itself, but a hidden parent keeps it from being painted too.
    EXPECT_TRUE(messages.Of(WM_PAINT).empty());
    panel.SetVisible(true);
    app->ProcessPending();
    EXPECT_EQ(messages.Of(WM_PAINT), (std::vector<std::string>{"panel", "inner"}));
}

TEST_F(PaintTest, HidingAControlRepaintsWhatWasBeneathIt) {
    form->SetColor(kRed);
    Control& c = AddControl(*form, Rect{10, 10, 30, 30});
    c.SetColor(kBlue);
    ShowForm();
    ASSERT_EQ(Screen().GetPixel(15, 15), kBlue);
    c.SetVisible(false);
    app->ProcessPending();
    EXPECT_EQ(Screen().GetPixel(15, 15), kRed);
    c.SetVisible(true);
    // Shown and moved before the loop runs again, so the control must turn up only at its new
    // place and the old one must keep the form's colour.
    c.SetPosition(100, 100);
    app->ProcessPending();
    EXPECT_EQ(Screen().GetPixel(15, 15), kRed);
    EXPECT_EQ(Screen().GetPixel(105, 105), kBlue);
}

TEST_F(PaintTest, AHandlerThatNeverCallsBeginPaintIsNotAskedAgain) {
    Control& c = AddControl(*form, Rect{10, 10, 30, 30});
    int paints = 0;
    // Claims the paint as handled without validating anything. If the control stayed invalid,
    // every later pass would ask it again and the loop would always find work.
    c.AddHandler([&paints](Control&, Message& m, LResult&) {
        if (m.Msg == WM_PAINT) ++paints;
        return m.Msg == WM_PAINT;
    });
    ShowForm();
    app->ProcessPending();
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(c.NeedsPaint());
}

TEST_F(PaintTest, AnInvalidationMadeWhilePaintingIsKeptForTheNextRound) {
    Control& c = AddControl(*form, Rect{10, 10, 30, 30});
    PaintSeen seen;
    // Runs between BeginPaint and EndPaint, so ending the paint must not wipe out an area
    // invalidated meanwhile. Only the first paint invalidates, otherwise the rounds would never
    // end.
    OwnerDrawn(c, seen, [&](Canvas&) {
        if (seen.Paints == 1) c.InvalidateRect(Rect{0, 0, 3, 3});
    });
    ShowForm();
    EXPECT_EQ(seen.Paints, 2);
    // The second round covers just the new area: 10 + 3 = 13 in both directions.
    EXPECT_EQ(seen.Clip, (Rect{10, 10, 13, 13}));
}

TEST_F(PaintTest, BackBufferFollowsTheClientSizeAndIsRepaintedWhole) {
    form->SetColor(kGreen);
    ShowForm();
    form->SetClientSize(300, 80);
    // The buffer has its new size at once, before any pass of the loop; only the painting has to
    // wait.
    EXPECT_EQ(form->BackBuffer().Width(), 300);
    EXPECT_EQ(form->BackBuffer().Height(), 80);
    app->ProcessPending();
    EXPECT_EQ(Screen().Width(), 300);
    // The last pixel of the new size, which shows that the repaint reached the far corner.
    EXPECT_EQ(Screen().GetPixel(299, 79), kGreen);
}

// A resized window's screen keeps its old storage until a present covers it; whoever looks
// before that, or at what a partial present left uncovered, sees black, never the old picture.
TEST_F(PaintTest, AResizedScreenShowsBlackWhereNothingWasPresentedSince) {
    form->SetColor(kGreen);
    ShowForm();
    ASSERT_EQ(ScreenAt(5, 5), kGreen);
    // A little smaller: the screen's storage, green all over, is kept.
    form->SetClientSize(form->Width() - 20, form->Height() - 10);
    EXPECT_EQ(Screen(), Bitmap(form->Width(), form->Height()));
    app->ProcessPending();
    EXPECT_EQ(Screen(), form->BackBuffer());

    form->SetClientSize(form->Width() - 20, form->Height() - 10);
    Bitmap picture(form->Width(), form->Height());
    picture.Fill(kBlue);
    backend.Present(form->Window(), picture, Rect{10, 10, 30, 20});
    Bitmap expected(form->Width(), form->Height());
    Canvas(expected).FillRect(Rect{10, 10, 30, 20}, kBlue);
    EXPECT_EQ(Screen(), expected);
}

TEST_F(PaintTest, SunkenEdgeIsDrawnAroundTheClientArea) {
    Control& c = AddControl(*form, Rect{10, 10, 30, 30});
    c.SetExStyle(WS_EX_CLIENTEDGE);
    c.SetColor(kBlue);
    ShowForm();
    // The edge takes two pixels on each side: 20 - 4 = 16 for the size, and 10 + 2 = 12 for the
    // origin in the form.
    EXPECT_EQ(c.ClientRect(), (Rect{0, 0, 16, 16}));
    EXPECT_EQ(c.ClientOriginInForm(), (Point{12, 12}));
    // The row at 15 crosses the left and right edges clear of the corners. From the outside in,
    // the left edge is at 10 and 11, the right one at 29 and 28.
    EXPECT_EQ(Screen().GetPixel(10, 15), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Screen().GetPixel(11, 15), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Screen().GetPixel(29, 15), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(Screen().GetPixel(28, 15), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(Screen().GetPixel(12, 12), kBlue);
}

}  // namespace
}  // namespace host::test
