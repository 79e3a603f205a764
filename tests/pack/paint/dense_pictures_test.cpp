// Pictures on dense screens: at a whole factor s each kind's picture is the one the same control
// makes at factor 1 with its size, font, lengths and the pack's own fixed lengths s times as
// large; at fractional factors neighbouring pictures meet; a factor change in the middle of a
// fade leaves no stale picture; and reference pictures at 1.5 are written to be looked at.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/backend/headless/headless_backend.h"
#include "host/gfx/bmp.h"
#include "host/gfx/device_scale.h"
#include "host/ui/window_api.h"
#include "pack/core/properties.h"
#include "pack/input/fade.h"
#include "pack/paint/device_frame.h"
#include "tests/pack/paint/paint_support.h"

namespace {

using host::Rect;
using render_test::SamePicture;

// The device pixels of r in bitmap, copied out.
host::Bitmap DevicePart(const host::Bitmap& bitmap, Rect r) {
    host::Bitmap part(r.Width(), r.Height());
    for (std::int32_t y = 0; y < r.Height(); ++y) {
        for (std::int32_t x = 0; x < r.Width(); ++x) {
            part.SetPixel(x, y, bitmap.GetPixel(r.Left + x, r.Top + y));
        }
    }
    return part;
}

Rect Times(Rect r, std::int32_t m) {
    return Rect{r.Left * m, r.Top * m, r.Right * m, r.Bottom * m};
}

// A glyph with a key-coloured background around a two-coloured diagonal shape.
host::Bitmap TestGlyph(host::Color key) {
    host::Bitmap glyph(16, 16);
    for (std::int32_t y = 0; y < 16; ++y) {
        for (std::int32_t x = 0; x < 16; ++x) {
            const bool shape = x >= y - 3 && x <= y + 3 && x > 1 && x < 15;
            glyph.SetPixel(x, y, !shape ? key : (x < 8 ? 0x0000C0 : 0xC06000));
        }
    }
    return glyph;
}

constexpr host::Color kGlyphKey = 0xFF00FF;

// One control of the table: how it is made, where it sits at factor 1, and how its settings
// are given with every length m times as long.
struct DenseCase {
    const char* Name;
    std::function<host::Control&(host::Control& form)> Make;
    Rect Bounds;
    std::function<void(host::Control& control, TzControlData& data, std::int32_t m)> Configure;
};

void FontOf(host::Control& control, std::int32_t m) {
    host::Font font = control.GetFont();
    font.Face = "DejaVu Sans";
    font.Height = -11 * m;
    control.SetFont(font);
}

const std::vector<DenseCase>& DenseCases() {
    static const std::vector<DenseCase> cases = {
        {"ButtonPressedAndFocused",
         [](host::Control& f) -> host::Control& { return NewTzButton(f, "Abc"); },
         {7, 5, 82, 31},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             d.TextShadow = 1;
             d.HoverLevel = 40;
             d.PressLevel = 60;
             d.GlyphSpacing = 2 * m;
             c.SetFocus();
         }},
        {"ButtonGlyphAlone",
         [](host::Control& f) -> host::Control& { return NewTzButton(f, ""); },
         {9, 40, 50, 73},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             d.ShowCaption = 0;
             *d.Glyph = TestGlyph(kGlyphKey);
             d.GlyphTransparentColor = kGlyphKey;
             d.GlyphSpacing = 2 * m;
             d.HoverLevel = 100;
         }},
        {"SmoothPanelCaptionInTheMiddle",
         [](host::Control& f) -> host::Control& { return NewTzPanel(f); },
         {3, 7, 120, 67},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             c.SetCaption("Panel");
             d.CornerSize = 10 * m;
             d.BorderWidth = 2 * m;
             d.CaptionPlacement = 5;
             d.TextShadow = 1;
         }},
        {"FramePanelCaptionOnTheFrame",
         [](host::Control& f) -> host::Control& { return NewTzPanel(f); },
         {3, 5, 120, 65},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             c.SetCaption("Frame");
             d.CornerSize = 10 * m;
             d.BorderWidth = 2 * m;
             d.CaptionPlacement = 0;
             d.ShowCaption = 1;
         }},
        {"GradientPanelCaptionAtTheBottom",
         [](host::Control& f) -> host::Control& { return NewTzPanel(f); },
         {11, 2, 101, 52},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             c.SetCaption("Gradient");
             d.Smooth = 0;
             d.GradientFill = 1;
             d.CornerSize = 8 * m;
             d.BorderWidth = 1 * m;
             d.CaptionPlacement = 8;
         }},
        {"CheckBoxCheckedPressedWithLines",
         [](host::Control& f) -> host::Control& { return NewTzCheckBox(f, "Check"); },
         {5, 9, 95, 30},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             c.SetCheckedFlag(true);
             d.GlyphSpacing = 3 * m;
             d.HoverLevel = 50;
             d.PressLevel = 30;
             d.BorderLines = 15;
             c.SetFocus();
         }},
        {"RadioButtonCheckedAndPressed",
         [](host::Control& f) -> host::Control& { return NewTzRadioButton(f, "Radio"); },
         {6, 3, 90, 22},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             c.SetCheckedFlag(true);
             d.CircleSize = 13 * m;
             d.DotOffset = 3 * m;
             d.GlyphSpacing = 3 * m;
             d.HoverLevel = 70;
             d.PressLevel = 20;
         }},
        {"RadioButtonCheckedAtRest",
         [](host::Control& f) -> host::Control& { return NewTzRadioButton(f, "Rest"); },
         {8, 4, 80, 21},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             c.SetCheckedFlag(true);
             // A flat circle: the gradient engine's one-colour path fills the region.
             d.Scheme->NormalEndColor = d.Scheme->NormalStartColor;
             d.CircleSize = 13 * m;
             d.DotOffset = 3 * m;
             d.GlyphSpacing = 3 * m;
         }},
        {"ProgressBarWithTextAndLines",
         [](host::Control& f) -> host::Control& { return NewTzProgressBar(f); },
         {4, 6, 154, 22},
         [](host::Control& c, TzControlData& d, std::int32_t m) {
             FontOf(c, m);
             c.SetCaption("Load");
             d.Percent = 37;
             d.BorderWidth = 1 * m;
             d.TextShadow = 1;
         }},
        {"SplitterHalfHot",
         [](host::Control& f) -> host::Control& { return NewTzSplitter(f, 0, 0, 2); },
         {20, 1, 25, 121},
         [](host::Control&, TzControlData& d, std::int32_t) { d.HoverLevel = 50; }},
    };
    return cases;
}

class DensePicturesTest : public paint_test::PaintFixture {
  protected:
    DensePicturesTest() { form.SetClientSize(600, 420); }

    // What the form shows at the device pixels of logical rectangle r.
    host::Bitmap ShownAt(host::Control& control, Rect r) {
        control.Invalidate(true);
        app.ProcessPending();
        const host::DeviceScale scale(app.Scale());
        return DevicePart(form.BackBuffer(), scale.ToDevice(r));
    }
};

// At a whole factor s everything of a control is s times as large, so its picture is exactly
// the one it makes at factor 1 when its size, font, lengths and the pack's own lengths (the
// length unit) are s times as large. A picture built at the control's logical size and
// enlarged, a cache at the wrong size or place, a fixed length left unscaled or a mark, glyph
// or outline drawn at another size each break the equality.
TEST_F(DensePicturesTest, AtAWholeFactorEachKindIsItsPictureAtOneWithEveryLengthMultiplied) {
    for (const std::int32_t s : {2, 3}) {
        for (const DenseCase& c : DenseCases()) {
            SCOPED_TRACE(std::string(c.Name) + " at " + std::to_string(s));
            app.SetScale(s);
            host::Control& control = c.Make(form);
            control.SetBounds(c.Bounds);
            c.Configure(control, Record(control), 1);
            Record(control).Dirty = 1;
            const host::Bitmap dense = ShownAt(control, c.Bounds);

            app.SetScale(1);
            const zova::ScopedLengthUnit unit(s);
            control.SetBounds(Times(c.Bounds, s));
            c.Configure(control, Record(control), s);
            Record(control).Dirty = 1;
            const host::Bitmap large = ShownAt(control, Times(c.Bounds, s));
            EXPECT_TRUE(SamePicture(dense, large,
                                    std::string("dense_") + c.Name + "_x" + std::to_string(s)));
            control.Destroy();
            app.ProcessPending();
        }
    }
}

// A strip of progress bars edge to edge, across and down: the top line of each shows its own
// frame colour over exactly the device columns of its logical ones, so a gap shows the form
// and an overlap a neighbour's colour.
TEST_F(DensePicturesTest, AtFractionalFactorsNeighbouringPicturesMeetWithoutGapOrOverlap) {
    constexpr host::Color kGap = 0x00FF00;
    form.SetColor(kGap);
    const std::int32_t edges[] = {3, 8, 17, 26, 31, 44, 57};
    std::vector<host::Control*> across, down;
    for (std::size_t i = 0; i + 1 < std::size(edges); ++i) {
        const auto frameColor = static_cast<host::Color>(0x101010 * (i + 1));
        for (auto* list : {&across, &down}) {
            host::Control& bar = NewTzProgressBar(form);
            bar.SetColor(0xFFFFFF);
            Record(bar).FrameColor = frameColor;
            Record(bar).ShowPercent = 0;
            if (list == &across) {
                bar.SetBounds({edges[i], 100, edges[i + 1], 120});
            } else {
                bar.SetBounds({300, edges[i] + 100, 320, edges[i + 1] + 100});
            }
            list->push_back(&bar);
        }
    }
    for (const double factor : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(factor);
        app.SetScale(factor);
        form.Invalidate(true);
        app.ProcessPending();
        const host::DeviceScale scale(factor);
        const host::Bitmap& shown = form.BackBuffer();
        for (std::size_t i = 0; i < across.size(); ++i) {
            const Rect a = scale.ToDevice(across[i]->Bounds());
            const Rect d = scale.ToDevice(down[i]->Bounds());
            const host::Color frameColor = Record(*across[i]).FrameColor;
            for (std::int32_t x = a.Left; x < a.Right; ++x) {
                ASSERT_EQ(shown.GetPixel(x, a.Top), frameColor) << "column " << x;
            }
            for (std::int32_t y = d.Top; y < d.Bottom; ++y) {
                ASSERT_EQ(shown.GetPixel(d.Left, y), frameColor) << "row " << y;
            }
        }
    }
}

// The hover fade of a button runs on through a factor change or a resize: the levels keep
// climbing, and the end is exactly the picture of a button made at the new factor and size.
TEST_F(DensePicturesTest, AFactorChangeOrAResizeInTheMiddleOfAFadeLetsItEndAtTheNewSize) {
    struct Change {
        const char* Name;
        double Factor;
        Rect Bounds;
    };
    const Change changes[] = {{"factor 1.5 to 2", 2.0, {13, 11, 90, 36}},
                              {"resized at 1.5", 1.5, {13, 11, 104, 40}}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        app.SetScale(1.5);
        host::Control& fading = NewTzButton(form, "Fade");
        host::Control& fresh = NewTzButton(form, "Fade");
        fading.SetBounds({13, 11, 90, 36});
        // 52 logical pixels lower: 78 device pixels at 1.5 and 104 at 2, so the same device size.
        fresh.SetBounds({13, 63, 13 + change.Bounds.Width(), 63 + change.Bounds.Height()});
        backend.MovePointer(form.Window(), 40, 20);
        app.ProcessPending();
        const auto interval = zova::FadeInterval(Record(fading).AnimSpeed);
        host::RunFor(app, backend, 3 * interval);
        const std::int32_t before = Record(fading).HoverLevel;
        ASSERT_GT(before, 0);
        ASSERT_LT(before, 100);

        app.SetScale(change.Factor);
        fading.SetBounds(change.Bounds);
        app.ProcessPending();
        host::RunFor(app, backend, interval);
        EXPECT_GT(Record(fading).HoverLevel, before);
        host::RunFor(app, backend, 20 * interval);
        ASSERT_EQ(Record(fading).HoverLevel, 100);
        const Rect device = host::DeviceScale(change.Factor).ToDevice(change.Bounds);
        EXPECT_EQ(Record(fading).BackHot->Width(), device.Width());
        EXPECT_EQ(Record(fading).BackHot->Height(), device.Height());
        Record(fresh).HoverLevel = 100;
        Record(fresh).AnimFlags = Record(fading).AnimFlags;
        const host::Bitmap ended = ShownAt(fading, fading.Bounds());
        EXPECT_TRUE(SamePicture(ended, ShownAt(fresh, fresh.Bounds()), "dense_fade_ended"));
        backend.MovePointer(form.Window(), 500, 400);
        fading.Destroy();
        fresh.Destroy();
        app.ProcessPending();
    }
}

// Back at factor 1 after another factor every picture is the one it was, caches included.
TEST_F(DensePicturesTest, BackAtFactorOneEveryKindShowsItsFirstPictureAgain) {
    for (const DenseCase& c : DenseCases()) {
        SCOPED_TRACE(c.Name);
        host::Control& control = c.Make(form);
        control.SetBounds(c.Bounds);
        c.Configure(control, Record(control), 1);
        Record(control).Dirty = 1;
        const host::Bitmap before = ShownAt(control, c.Bounds);
        app.SetScale(1.25);
        app.ProcessPending();
        app.SetScale(1);
        EXPECT_TRUE(SamePicture(ShownAt(control, c.Bounds), before,
                                std::string("dense_back_at_one_") + c.Name));
        control.Destroy();
        app.ProcessPending();
    }
}

// A program that paints a control into a bitmap of its own at factor 1 gets the factor-1
// picture while the control's form is at 2: the caches follow the paint, not the form.
TEST_F(DensePicturesTest, APaintOnACanvasOfFactorOneIsTheFactorOnePictureWhateverTheForm) {
    for (const DenseCase& c : DenseCases()) {
        SCOPED_TRACE(c.Name);
        app.SetScale(1);
        host::Control& control = c.Make(form);
        control.SetBounds(c.Bounds);
        c.Configure(control, Record(control), 1);
        Record(control).Dirty = 1;
        const host::Bitmap atOne = Paint(control);
        app.SetScale(2);
        app.ProcessPending();
        EXPECT_TRUE(SamePicture(Paint(control), atOne, std::string("dense_own_canvas_") + c.Name));
        control.Destroy();
        app.ProcessPending();
    }
}

// A glyph a program draws for factor 2 (a 32 x 32 bitmap of density 2) takes the room of 16 x 16
// and is shown at factor 2 pixel for pixel, with the detail a filtered 16 x 16 one lacks.
TEST_F(DensePicturesTest, AGlyphOfTheScreensDensityIsShownPixelForPixel) {
    host::Bitmap glyph(32, 32);
    for (std::int32_t y = 0; y < 32; ++y) {
        for (std::int32_t x = 0; x < 32; ++x) {
            glyph.SetPixel(x, y, (x + y) % 2 == 0 ? 0x2040C0 : 0xC04020);
        }
    }
    glyph.SetDensity(2);
    host::Control& button = NewTzButton(form, "");
    button.SetBounds({10, 10, 50, 40});
    zova::SetShowCaption(button, false);
    *zova::GetGlyph(button) = glyph;
    app.SetScale(2);
    const host::Bitmap shown = ShownAt(button, button.Bounds());
    // Without a caption the glyph is centred: (40 - 16) div 2 = 12 logical pixels across.
    const host::Bitmap at = DevicePart(shown, Rect{24, 14, 24 + 32, 14 + 32});
    host::Bitmap expected = glyph;
    expected.SetDensity(1);
    EXPECT_TRUE(SamePicture(at, expected, "dense_glyph_of_density_2"));
}

// Every length and level the painters and the caches read, at both ends of its type, on dense
// screens: nothing may reach outside a bitmap (the sanitizer build catches it) or overflow.
TEST_F(DensePicturesTest, ExtremeRecordValuesPaintOnDenseScreensWithinEveryBitmap) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const double factor : {1.5, 4.0}) {
        app.SetScale(factor);
        for (const DenseCase& c : DenseCases()) {
            for (const std::int32_t v : {kMin, -1, kMax}) {
                for (const Rect bounds : {Rect{3, 3, 4, 4}, Rect{3, 3, 43, 33}}) {
                    SCOPED_TRACE(testing::Message() << c.Name << " at " << factor << " value " << v
                                                    << " width " << bounds.Width());
                    host::Control& control = c.Make(form);
                    control.SetBounds(bounds);
                    c.Configure(control, Record(control), 1);
                    TzControlData& d = Record(control);
                    d.GlyphSpacing = d.CornerSize = d.BorderWidth = d.CircleSize = v;
                    d.DotOffset = d.Percent = d.HoverLevel = d.PressLevel = v;
                    d.CaptionPlacement = d.BorderLines = static_cast<std::uint8_t>(v);
                    d.Dirty = 1;
                    ShownAt(control, bounds);
                    control.Destroy();
                    app.ProcessPending();
                }
            }
        }
    }
}

// Pictures at 1.5 of each kind in the table, kept to be looked at beside the factor-1 ones.
TEST_F(DensePicturesTest, ReferencePicturesAtOneAndAHalfAreWritten) {
    std::int32_t top = 2;
    std::vector<host::Control*> made;
    for (const DenseCase& c : DenseCases()) {
        host::Control& control = c.Make(form);
        control.SetBounds({4, top, 4 + c.Bounds.Width(), top + c.Bounds.Height()});
        c.Configure(control, Record(control), 1);
        top += c.Bounds.Height() + 4;
        made.push_back(&control);
    }
    for (const double factor : {1.0, 1.5}) {
        app.SetScale(factor);
        form.Invalidate(true);
        app.ProcessPending();
        const std::string name =
            factor == 1.0 ? "dense_reference_x1.png" : "dense_reference_x1.5.png";
        const host::Bitmap sheet =
            DevicePart(form.BackBuffer(), host::DeviceScale(factor).ToDevice(Rect{0, 0, 170, top}));
        EXPECT_TRUE(host::WritePng(sheet, std::string(ZOVA_TEST_OUTPUT_DIR) + "/" + name));
    }
}

}  // namespace
