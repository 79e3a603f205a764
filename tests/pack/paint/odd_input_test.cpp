// The painters and the cache on input no caller should give but any may: controls of no size,
// controls that are not pack controls, device contexts that name no canvas, and record values
// far outside their usual ranges. Nothing may be drawn where nothing should be, and nothing may
// read or write outside a bitmap (the sanitizer build catches the rest).

#include <cstdint>
#include <limits>

#include "host/gfx/canvas.h"
#include "host/ui/paint.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/painters.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using paint_test::kGuard;
using render_test::Filled;
using render_test::SamePicture;

// One row per kind, so each test runs all painters alike; Painter is called directly with a bare
// dc, not through a message.
struct KindCase {
    const char* Name;
    host::Control& (*Make)(host::Control& parent);
    void (*Painter)(host::Control& control, std::uint32_t dc);
};

// The lambdas capture nothing, so they convert to the plain Make pointer, and they hide the
// differing factory arguments.
const KindCase kKinds[] = {
    {"button", [](host::Control& p) -> host::Control& { return NewTzButton(p, "OK"); },
     PaintButton},
    {"panel",
     [](host::Control& p) -> host::Control& {
         host::Control& panel = NewTzPanel(p);
         panel.SetCaption("Panel");
         return panel;
     },
     PaintPanel},
    {"check box", [](host::Control& p) -> host::Control& { return NewTzCheckBox(p, "Check"); },
     PaintCheckBox},
    {"radio button",
     [](host::Control& p) -> host::Control& { return NewTzRadioButton(p, "Radio"); },
     PaintRadioButton},
    {"progress bar", [](host::Control& p) -> host::Control& { return NewTzProgressBar(p); },
     PaintProgressBar},
    {"splitter", [](host::Control& p) -> host::Control& { return NewTzSplitter(p, 0, 0, 2); },
     PaintSplitter},
};

class OddInputTest : public paint_test::PaintFixture {
  protected:
    // What painter draws of control on a 40 x 30 guard canvas, called directly.
    static host::Bitmap PaintDirectly(const KindCase& kind, host::Control& control) {
        // Larger than the 20-pixel controls below, so paint that strays past a control's edge also
        // changes guard pixels.
        host::Bitmap canvasBitmap = Filled(40, 30, kGuard);
        host::Canvas canvas(canvasBitmap);
        const host::ScopedDC dc(canvas);
        // A direct painter call skips the WM_PAINT path that rebuilds a Dirty record, so the cache
        // is built here first. This also runs the cache code on the odd control itself.
        RebuildBackgrounds(control);
        kind.Painter(control, dc.Get());
        return canvasBitmap;
    }
};

TEST_F(OddInputTest, NothingIsDrawnForAControlOfNoSizeOrOneWithoutARecord) {
    const host::Bitmap untouched = Filled(40, 30, kGuard);
    // A STATIC control gets no pack record. It has a real size, so only the missing record can
    // keep a painter from drawing.
    host::Control& plain = host::NewControl(form, "STATIC", host::WS_CHILD | host::WS_VISIBLE);
    plain.SetBounds({0, 0, 20, 20});
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        // One side is zero while the other stays 20, so width and height are each tried as the
        // missing one.
        for (const host::Rect bounds : {host::Rect{0, 0, 0, 20}, host::Rect{0, 0, 20, 0}}) {
            host::Control& control = kind.Make(form);
            control.SetBounds(bounds);
            EXPECT_TRUE(SamePicture(PaintDirectly(kind, control), untouched, "odd_no_size"));
            control.Destroy();
        }
        EXPECT_TRUE(SamePicture(PaintDirectly(kind, plain), untouched, "odd_no_record"));
    }
}

TEST_F(OddInputTest, AHandleThatNamesNoCanvasDrawsNothingAndLeavesTheRecordAlone) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.Name);
        host::Control& control = kind.Make(form);
        control.SetBounds({0, 0, 30, 20});
        RebuildBackgrounds(control);
        // A copy, not a reference, so a painter that wrote into the cached bitmap would show up in
        // the comparison below. Without a BackNormal the copy is empty and the comparison is
        // skipped.
        const host::Bitmap normal =
            Record(control).BackNormal ? *Record(control).BackNormal : host::Bitmap();
        for (const std::uint32_t dc : {0u, 0x7FFFFFF0u}) kind.Painter(control, dc);
        if (Record(control).BackNormal) {
            EXPECT_EQ(*Record(control).BackNormal, normal);
        }
        control.Destroy();
    }
}

// Every length and level the painters and the cache read, at both ends of its type.
void SetExtremes(TzControlData& data, std::int32_t v) {
    data.GlyphSpacing = v;
    data.CornerSize = v;
    data.BorderWidth = v;
    data.CircleSize = v;
    data.DotOffset = v;
    data.Percent = v;
    data.HoverLevel = v;
    data.PressLevel = v;
    // The casts keep the low eight bits: kMin gives 0, -1 and kMax give 255, and 100 stays 100.
    data.GlyphLayout = static_cast<std::uint8_t>(v);
    data.CaptionPlacement = static_cast<std::uint8_t>(v);
    data.GradientKind = static_cast<std::uint8_t>(v);
    data.BorderLines = static_cast<std::uint8_t>(v);
}

TEST_F(OddInputTest, ExtremeRecordValuesPaintWithoutReachingOutsideAnyBitmap) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const KindCase& kind : kKinds) {
        for (const std::int32_t v : {kMin, -1, 0, 100, kMax}) {
            for (const host::Rect bounds : {host::Rect{0, 0, 1, 1}, host::Rect{0, 0, 40, 30}}) {
                SCOPED_TRACE(testing::Message() << kind.Name << " value " << v << " size "
                                                << bounds.Right << "x" << bounds.Bottom);
                host::Control& control = kind.Make(form);
                control.SetBounds(bounds);
                control.SetCheckedFlag(true);
                // Only a record that already holds a glyph gets the 16 x 16 picture, which gives
                // the spacing and layout extremes something to place.
                if (host::Bitmap* glyph = Record(control).Glyph.get()) *glyph = Filled(16, 16, 0);
                // Written straight to the record, past the property setters, and before
                // PaintDirectly so that the rebuild reads them too.
                SetExtremes(Record(control), v);
                // The picture is dropped: no particular pixels are expected, and the case passes
                // by returning.
                PaintDirectly(kind, control);
                control.Destroy();
                app.ProcessPending();
            }
        }
    }
}

}  // namespace
