// What a user feels of the painters: one paint of each kind at the demo's sizes, in the middle of
// a fade (hover 50, press 30 where the kind has them, marks checked), and one rebuild of each
// kind's cached backgrounds. The fastest fade repaints every 8 ms, so each result also gives
// its time as a share of that budget, in percent (the pct_of_8ms counter). Beside them, cairo draws
// a button of the same size and look (two gradients mixed, a rounded outline, a caption with a
// shadow) and the panel's anti-aliased rounded frame, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "host/backend/headless/headless_backend.h"
#include "host/gfx/canvas.h"
#include "host/ui/application.h"
#include "host/ui/control.h"
#include "host/ui/form.h"
#include "host/ui/paint.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/painters.h"

#ifdef ZOVA_HAVE_CAIRO
#include <cairo.h>
#endif

namespace {

// One percent of the fastest fade interval, 8 ms.
constexpr double kBudgetPercentSeconds = 0.008 / 100;

host::HeadlessBackend& BenchBackend() {
    static host::HeadlessBackend backend;
    return backend;
}

host::Application& BenchApp() {
    static host::Application app(BenchBackend(), "paint bench");
    return app;
}

// A shown form of the given client size, with the demo's font and panel colour.
host::Form& NewBenchForm(std::int32_t width, std::int32_t height) {
    host::Form& f = BenchApp().NewForm("paint bench");
    f.SetFontHeight(-11);
    f.SetColor(0x00E3DFDF);
    f.SetClientSize(width, height);
    f.Show();
    BenchApp().ProcessPending();
    return f;
}

// One form for the whole run.
host::Form& BenchForm() {
    static host::Form& form = NewBenchForm(400, 300);
    return form;
}

void ReportBudget(benchmark::State& state) {
    // time / (iterations * 80 us): the percentage of one fade interval a single call takes.
    // Benchmark prints an inverted rate with a trailing "s"; the number is the percentage.
    state.counters["pct_of_8ms"] =
        benchmark::Counter(kBudgetPercentSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

using Painter = void (*)(host::Control& control, std::uint32_t dc);

struct Subject {
    const char* Name;
    host::Size Size;
    Painter Paint;
    std::function<host::Control&(host::Control& parent)> Make;
};

host::Control& MidFade(host::Control& control) {
    TzControlData& data = *zova::GetControlData(control);
    data.HoverLevel = 50;
    data.PressLevel = 30;
    data.AnimFlags = zova::kAnimHover | zova::kAnimPress;
    control.SetCheckedFlag(true);
    return control;
}

const Subject kSubjects[] = {
    {"button",
     {75, 25},
     PaintButton,
     [](host::Control& p) -> host::Control& { return MidFade(NewTzButton(p, "Button")); }},
    {"panel",
     {181, 226},
     PaintPanel,
     [](host::Control& p) -> host::Control& {
         host::Control& panel = NewTzPanel(p);
         panel.SetCaption("TzPanel1");
         return panel;
     }},
    {"check_box",
     {149, 17},
     PaintCheckBox,
     [](host::Control& p) -> host::Control& {
         return MidFade(NewTzCheckBox(p, "TzCheckBox1 Transparent"));
     }},
    {"radio_button",
     {110, 17},
     PaintRadioButton,
     [](host::Control& p) -> host::Control& {
         return MidFade(NewTzRadioButton(p, "TzRadioButton1"));
     }},
    {"progress_bar",
     {150, 16},
     PaintProgressBar,
     [](host::Control& p) -> host::Control& {
         host::Control& bar = NewTzProgressBar(p);
         zova::GetControlData(bar)->Percent = 50;
         return bar;
     }},
    {"progress_bar_vertical",
     {19, 131},
     PaintProgressBar,
     [](host::Control& p) -> host::Control& {
         host::Control& bar = NewTzProgressBar(p);
         zova::SetVertical(bar, true);
         zova::GetControlData(bar)->Percent = 50;
         return bar;
     }},
    {"splitter",
     {5, 226},
     PaintSplitter,
     [](host::Control& p) -> host::Control& { return MidFade(NewTzSplitter(p, 0, 0, 2)); }},
};

host::Control& Place(const Subject& subject) {
    host::Control& control = subject.Make(BenchForm());
    control.SetBounds({10, 10, 10 + subject.Size.Width, 10 + subject.Size.Height});
    RebuildBackgrounds(control);
    return control;
}

void Paint(benchmark::State& state, const Subject& subject) {
    host::Control& control = Place(subject);
    host::Bitmap window(subject.Size.Width, subject.Size.Height);
    host::Canvas canvas(window);
    const host::ScopedDC dc(canvas);
    for (auto _ : state) {
        subject.Paint(control, dc.Get());
        benchmark::DoNotOptimize(window.Row(0));
        benchmark::ClobberMemory();
    }
    ReportBudget(state);
    control.Destroy();
}

void Rebuild(benchmark::State& state, const Subject& subject) {
    host::Control& control = Place(subject);
    for (auto _ : state) {
        RebuildBackgrounds(control);
        benchmark::ClobberMemory();
    }
    ReportBudget(state);
    control.Destroy();
}

const bool kRegistered = [] {
    for (const Subject& subject : kSubjects) {
        benchmark::RegisterBenchmark((std::string("Paint/") + subject.Name).c_str(), Paint, subject)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("Rebuild/") + subject.Name).c_str(), Rebuild,
                                     subject)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

// One rebuild of a smooth panel (the default look: anti-aliased rounded frame, flat inside) of
// the size given by the arguments, as a resize or a style change makes it.
void RebuildSmoothPanel(benchmark::State& state) {
    host::Control& panel = NewTzPanel(BenchForm());
    panel.SetBounds({0, 0, static_cast<std::int32_t>(state.range(0)),
                     static_cast<std::int32_t>(state.range(1))});
    RebuildBackgrounds(panel);
    for (auto _ : state) {
        RebuildBackgrounds(panel);
        benchmark::ClobberMemory();
    }
    ReportBudget(state);
    panel.Destroy();
}
BENCHMARK(RebuildSmoothPanel)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// One step of a splitter drag on a full-HD form: a smooth panel left of the splitter and one
// filling the rest, both resized by the step, rebuilt, repainted and presented. A 60 Hz
// pointer gives each step 16.7 ms.
void SplitterDragStep(benchmark::State& state) {
    host::Form& form = NewBenchForm(1920, 1080);
    host::Control& left = NewTzPanel(form);
    left.SetAlign(host::Align::Left);
    left.SetWidth(600);
    NewTzSplitter(form, 20, 20, 2);
    NewTzPanel(form).SetAlign(host::Align::Client);
    host::HeadlessBackend& backend = BenchBackend();
    BenchApp().ProcessPending();
    backend.PressButton(form.Window(), 602, 500);
    BenchApp().ProcessPending();
    std::int32_t x = 602;
    for (auto _ : state) {
        x = x == 602 ? 610 : 602;
        backend.MovePointer(form.Window(), x, 500);
        BenchApp().ProcessPending();
    }
    backend.ReleaseButton(form.Window(), x, 500);
    BenchApp().ProcessPending();
    state.counters["pct_of_60Hz"] =
        benchmark::Counter(1.0 / 60 / 100, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
    form.Close();
    BenchApp().ProcessPending();
}
BENCHMARK(SplitterDragStep)->Unit(benchmark::kMillisecond);

// The seconds of one copy of a frame of the given size (three bytes a pixel), the unit the
// repaint and resize benchmarks report their times in (the x_memcpy counter).
double FrameCopySeconds(std::int32_t width, std::int32_t height) {
    std::vector<std::uint8_t> from(std::size_t{3} * width * height, 1), to(from.size());
    double best = 1e9;
    for (int run = 0; run < 20; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Full HD, 4K and 8K screens.
void AtScreenSizes(benchmark::internal::Benchmark* bench) {
    bench->Args({1920, 1080})->Args({3840, 2160})->Args({7680, 4320});
}

// A form of the given size as the demo lays one out: a smooth panel filling it, holding buttons,
// a check box, a radio button and a progress bar.
host::Form& NewFilledForm(std::int32_t width, std::int32_t height) {
    host::Form& form = NewBenchForm(width, height);
    host::Control& panel = NewTzPanel(form);
    panel.SetAlign(host::Align::Client);
    for (std::int32_t i = 0; i < 4; ++i)
        NewTzButton(panel, "Button").SetBounds({20, 20 + 40 * i, 140, 50 + 40 * i});
    NewTzCheckBox(panel, "Check").SetBounds({200, 20, 320, 40});
    NewTzRadioButton(panel, "Radio").SetBounds({200, 60, 320, 80});
    NewTzProgressBar(panel).SetBounds({200, 100, 500, 120});
    BenchApp().ProcessPending();
    return form;
}

// Runs step once an iteration and reports its time in copies of a width x height frame.
template <typename Step>
void TimeInFrameCopies(benchmark::State& state, std::int32_t width, std::int32_t height,
                       Step&& step) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_memcpy"] =
        seconds / static_cast<double>(state.iterations()) / FrameCopySeconds(width, height);
}

// One repaint of the whole form, everything invalidated, painted from the controls' caches
// and presented.
void FullRepaint(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto height = static_cast<std::int32_t>(state.range(1));
    host::Form& form = NewFilledForm(width, height);
    TimeInFrameCopies(state, width, height, [&] {
        form.Invalidate();
        BenchApp().ProcessPending();
    });
    form.Close();
    BenchApp().ProcessPending();
}
BENCHMARK(FullRepaint)->Apply(AtScreenSizes)->Unit(benchmark::kMillisecond);

// One resize of a full-screen form by a few pixels and back, with its layout, rebuilt caches,
// repaint and present.
void Resize(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto height = static_cast<std::int32_t>(state.range(1));
    host::Form& form = NewFilledForm(width, height);
    bool smaller = false;
    TimeInFrameCopies(state, width, height, [&] {
        smaller = !smaller;
        form.SetClientSize(width - (smaller ? 8 : 0), height - (smaller ? 8 : 0));
        BenchApp().ProcessPending();
    });
    form.Close();
    BenchApp().ProcessPending();
}
BENCHMARK(Resize)->Apply(AtScreenSizes)->Unit(benchmark::kMillisecond);

// Two buttons at opposite corners of a full-screen form repainted in one round, as a fade step
// of each makes them: the present copies the two buttons, not the box between them.
void CornerButtonsRepaint(benchmark::State& state) {
    const auto width = static_cast<std::int32_t>(state.range(0));
    const auto height = static_cast<std::int32_t>(state.range(1));
    host::Form& form = NewFilledForm(width, height);
    host::Control& panel = *form.Children().front();
    host::Control& first = NewTzButton(panel, "First");
    first.SetBounds({20, 20, 95, 45});
    host::Control& last = NewTzButton(panel, "Last");
    last.SetBounds({width - 95, height - 45, width - 20, height - 20});
    BenchApp().ProcessPending();
    TimeInFrameCopies(state, width, height, [&] {
        first.Invalidate();
        last.Invalidate();
        BenchApp().ProcessPending();
    });
    form.Close();
    BenchApp().ProcessPending();
}
BENCHMARK(CornerButtonsRepaint)->Apply(AtScreenSizes)->Unit(benchmark::kMicrosecond);

#ifdef ZOVA_HAVE_CAIRO

void SetRgb(cairo_t* cr, double r, double g, double b) {
    cairo_set_source_rgb(cr, r / 255, g / 255, b / 255);
}

cairo_surface_t* CairoGradientLook(std::int32_t width, std::int32_t height, double r0, double g0,
                                   double b0, double r1, double g1, double b1) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(ramp, 0, r0 / 255, g0 / 255, b0 / 255);
    cairo_pattern_add_color_stop_rgb(ramp, 1, r1 / 255, g1 / 255, b1 / 255);
    cairo_set_source(cr, ramp);
    cairo_paint(cr);
    cairo_pattern_destroy(ramp);
    cairo_destroy(cr);
    return surface;
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -1.5708, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, 1.5708);
    cairo_arc(cr, x + radius, y + h - radius, radius, 1.5708, 3.14159);
    cairo_arc(cr, x + radius, y + radius, radius, 3.14159, 4.71239);
    cairo_close_path(cr);
}

// The button's look drawn by cairo: the normal look, the hot one at 50 percent, the pressed one
// at 30 percent inset by 3, the rounded outline and the caption with a white shadow.
void PaintCairoButton(benchmark::State& state) {
    constexpr int kW = 75, kH = 25;
    cairo_surface_t* normal = CairoGradientLook(kW, kH, 255, 255, 255, 175, 190, 209);
    cairo_surface_t* hot = CairoGradientLook(kW, kH, 255, 255, 255, 118, 148, 190);
    cairo_surface_t* down = CairoGradientLook(kW, kH, 214, 207, 198, 247, 243, 235);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    cairo_t* cr = cairo_create(target);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (auto _ : state) {
        cairo_set_source_surface(cr, normal, 0, 0);
        cairo_paint(cr);
        cairo_set_source_surface(cr, hot, 0, 0);
        cairo_paint_with_alpha(cr, 0.5);
        cairo_save(cr);
        cairo_rectangle(cr, 3, 3, kW - 6, kH - 6);
        cairo_clip(cr);
        cairo_set_source_surface(cr, down, 3, 3);
        cairo_paint_with_alpha(cr, 0.3);
        cairo_restore(cr);
        cairo_set_line_width(cr, 1);
        RoundedRectangle(cr, 0.5, 0.5, kW - 1, kH - 1, 2);
        SetRgb(cr, 128, 128, 128);
        cairo_stroke(cr);
        SetRgb(cr, 255, 255, 255);
        cairo_move_to(cr, 20, 17);
        cairo_show_text(cr, "Button");
        SetRgb(cr, 0, 0, 0);
        cairo_move_to(cr, 19, 16);
        cairo_show_text(cr, "Button");
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
        benchmark::ClobberMemory();
    }
    ReportBudget(state);
    cairo_destroy(cr);
    for (cairo_surface_t* s : {normal, hot, down, target}) cairo_surface_destroy(s);
}
BENCHMARK(PaintCairoButton)->Unit(benchmark::kMicrosecond);

// The panel's frame drawn by cairo: the outer colour, then an anti-aliased rounded rectangle
// (corner radius 5, frame 5/3 pixels wide) filled with the panel colour and outlined in grey.
void DrawCairoPanelFrame(cairo_t* cr, int width, int height) {
    const double pen = 5.0 / 3.0;
    SetRgb(cr, 212, 208, 200);
    cairo_paint(cr);
    RoundedRectangle(cr, pen / 2, pen / 2, width - pen, height - pen, 5);
    SetRgb(cr, 223, 223, 227);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, pen);
    SetRgb(cr, 128, 128, 128);
    cairo_stroke(cr);
}

void FinishCairo(cairo_surface_t* target) {
    cairo_surface_flush(target);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    benchmark::ClobberMemory();
}

// On a new surface each time, as our rebuild makes a new picture: the same work.
void RebuildCairoPanelFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    for (auto _ : state) {
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cairo_t* cr = cairo_create(target);
        DrawCairoPanelFrame(cr, width, height);
        FinishCairo(target);
        cairo_destroy(cr);
        cairo_surface_destroy(target);
    }
    ReportBudget(state);
}
BENCHMARK(RebuildCairoPanelFrame)
    ->Args({181, 226})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// Cairo's best case: one surface drawn over and over.
void RedrawCairoPanelFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(target);
    for (auto _ : state) {
        DrawCairoPanelFrame(cr, width, height);
        FinishCairo(target);
    }
    ReportBudget(state);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}
BENCHMARK(RedrawCairoPanelFrame)
    ->Args({181, 226})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

#endif

}  // namespace

int main(int argc, char** argv) {
    return zova_bench::Main(argc, argv);
}
