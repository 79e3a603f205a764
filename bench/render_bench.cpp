// The pack's rendering primitives on a full-HD bitmap beside cairo, in the same run: every
// gradient kind against cairo's closest gradient (linear for the straight and mirrored kinds,
// radial for gkRadial), and the fade mix (BlendBitmap, and ComposeBackground's copy plus mix)
// against cairo painting an image with constant alpha. Cairo draws on an RGB24 image surface of
// the same size; the gradients replace the pixels (SOURCE), the mixes paint OVER. Each blend
// starts from fresh pictures, as a fade step does: the target is restored to the normal look
// before it, outside the timed part, for ours and for cairo alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "bench/bench_main.h"
#include "pack/render/compositing.h"
#include "pack/render/gradient.h"

#ifdef ZOVA_HAVE_CAIRO
#include <cairo.h>
#endif

namespace {

constexpr std::int32_t kWidth = 1920;
constexpr std::int32_t kHeight = 1080;
// A typical two-colour ramp with every channel moving, so that each channel has many steps.
constexpr host::Color kStart = host::MakeRgb(30, 60, 200);
constexpr host::Color kEnd = host::MakeRgb(240, 220, 20);

void CountPixels(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
}

void GradientOurs(benchmark::State& state) {
    host::Bitmap target(kWidth, kHeight);
    const auto kind = static_cast<std::uint8_t>(state.range(0));
    for (auto _ : state) {
        DrawGradient(target, target.Bounds(), kStart, kEnd, kind, nullptr);
        benchmark::DoNotOptimize(target.Row(kHeight - 1));
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}
BENCHMARK(GradientOurs)->DenseRange(gkHorizontal, gkVerticalMirror)->Unit(benchmark::kMillisecond);

// Two looks of a control, as the fade mixes them: two different gradients.
struct Looks {
    host::Bitmap Normal{kWidth, kHeight};
    host::Bitmap Hot{kWidth, kHeight};
    Looks() {
        DrawGradient(Normal, Normal.Bounds(), kStart, kEnd, gkVertical, nullptr);
        DrawGradient(Hot, Hot.Bounds(), kEnd, kStart, gkDiagonalTopLeft, nullptr);
    }
};

void BlendOurs(benchmark::State& state) {
    const Looks looks;
    host::Bitmap target = looks.Normal;
    const auto percent = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        target = looks.Normal;
        state.ResumeTiming();
        BlendBitmap(target, looks.Hot, target.Bounds(), percent);
        benchmark::DoNotOptimize(target.Row(kHeight - 1));
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}
BENCHMARK(BlendOurs)->Arg(20)->Arg(30)->Arg(50)->Arg(73)->Unit(benchmark::kMillisecond);

void ComposeOurs(benchmark::State& state) {
    const Looks looks;
    host::Bitmap target(kWidth, kHeight);
    const auto percent = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        ComposeBackground(target, looks.Normal, looks.Hot, target.Bounds(), percent);
        benchmark::DoNotOptimize(target.Row(kHeight - 1));
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}
BENCHMARK(ComposeOurs)->Arg(20)->Arg(30)->Arg(50)->Arg(73)->Unit(benchmark::kMillisecond);

#ifdef ZOVA_HAVE_CAIRO

void AddStop(cairo_pattern_t* pattern, double offset, host::Color c) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, host::RedOf(c) / 255.0,
                                     host::GreenOf(c) / 255.0, host::BlueOf(c) / 255.0);
}

// Cairo's closest gradient to each of our kinds, over width x height.
cairo_pattern_t* CairoGradient(std::uint8_t kind, std::int32_t width = kWidth,
                               std::int32_t height = kHeight) {
    const double w = width, h = height, diagonal = std::sqrt(w * w + h * h);
    cairo_pattern_t* pattern = nullptr;
    switch (kind) {
        case gkVertical:
            pattern = cairo_pattern_create_linear(0, 0, 0, h);
            break;
        case gkDiagonalTopLeft:
            pattern = cairo_pattern_create_linear(0, 0, w, h);
            break;
        case gkDiagonalTopRight:
            pattern = cairo_pattern_create_linear(w, 0, 0, h);
            break;
        case gkRadial:
            pattern = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, diagonal / 2);
            break;
        case gkVerticalMirror:
            pattern = cairo_pattern_create_linear(0, 0, 0, h);
            break;
        default:
            pattern = cairo_pattern_create_linear(0, 0, w, 0);
            break;
    }
    const bool mirrored = kind == gkHorizontalMirror || kind == gkVerticalMirror;
    AddStop(pattern, 0, mirrored ? kEnd : kStart);
    if (mirrored) AddStop(pattern, 0.5, kStart);
    AddStop(pattern, 1, kEnd);
    return pattern;
}

struct CairoSurface {
    explicit CairoSurface(std::int32_t width = kWidth, std::int32_t height = kHeight)
        : Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {}
    cairo_surface_t* Surface;
    cairo_t* Context = cairo_create(Surface);
    ~CairoSurface() {
        cairo_destroy(Context);
        cairo_surface_destroy(Surface);
    }
    // Replaces the pixels with those of look, leaving the operator at OVER.
    void CopyFrom(cairo_surface_t* look) {
        cairo_set_operator(Context, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(Context, look, 0, 0);
        cairo_paint(Context);
        cairo_set_operator(Context, CAIRO_OPERATOR_OVER);
    }
    void Finish() {
        cairo_surface_flush(Surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(Surface));
        benchmark::ClobberMemory();
    }
};

void GradientCairo(benchmark::State& state) {
    CairoSurface target;
    cairo_pattern_t* pattern = CairoGradient(static_cast<std::uint8_t>(state.range(0)));
    cairo_set_operator(target.Context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(target.Context, pattern);
    for (auto _ : state) {
        cairo_paint(target.Context);
        target.Finish();
    }
    cairo_pattern_destroy(pattern);
    CountPixels(state);
}
BENCHMARK(GradientCairo)->DenseRange(gkHorizontal, gkVerticalMirror)->Unit(benchmark::kMillisecond);

// An RGB24 surface holding a gradient, as the cached look would.
cairo_surface_t* CairoLook(std::uint8_t kind) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* pattern = CairoGradient(kind);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    return surface;
}

void BlendCairo(benchmark::State& state) {
    CairoSurface target;
    cairo_surface_t* normal = CairoLook(gkVertical);
    cairo_surface_t* hot = CairoLook(gkDiagonalTopLeft);
    const double alpha = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        state.PauseTiming();
        target.CopyFrom(normal);
        target.Finish();
        state.ResumeTiming();
        cairo_set_source_surface(target.Context, hot, 0, 0);
        cairo_paint_with_alpha(target.Context, alpha);
        target.Finish();
    }
    cairo_surface_destroy(normal);
    cairo_surface_destroy(hot);
    CountPixels(state);
}
BENCHMARK(BlendCairo)->Arg(20)->Arg(30)->Arg(50)->Arg(73)->Unit(benchmark::kMillisecond);

void ComposeCairo(benchmark::State& state) {
    CairoSurface target;
    cairo_surface_t* normal = CairoLook(gkVertical);
    cairo_surface_t* hot = CairoLook(gkDiagonalTopLeft);
    const double alpha = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        target.CopyFrom(normal);
        cairo_set_source_surface(target.Context, hot, 0, 0);
        cairo_paint_with_alpha(target.Context, alpha);
        target.Finish();
    }
    cairo_surface_destroy(normal);
    cairo_surface_destroy(hot);
    CountPixels(state);
}
BENCHMARK(ComposeCairo)->Arg(20)->Arg(30)->Arg(50)->Arg(73)->Unit(benchmark::kMillisecond);

// The time of one draw.
template <typename Draw>
double Seconds(Draw&& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best time of ours and (in theirsBest) of theirs over runs of the two in turn, each draw
// right after its own untimed restore step.
template <typename RestoreOurs, typename Ours, typename RestoreTheirs, typename Theirs>
double BestSeconds(int runs, RestoreOurs&& restoreOurs, Ours&& ours, RestoreTheirs&& restoreTheirs,
                   Theirs&& theirs, double& theirsBest) {
    double best = 1e9;
    theirsBest = 1e9;
    for (int run = 0; run < runs; ++run) {
        restoreOurs();
        best = std::min(best, Seconds(ours));
        restoreTheirs();
        theirsBest = std::min(theirsBest, Seconds(theirs));
    }
    return best;
}

// Each gradient kind beside cairo's, the two drawn in turn, so that the ratio holds however busy
// the machine is while it runs: each is timed on the second of two draws in a row (its surface
// in the cache, as in the benchmarks above), the best of many turns. Arguments: the kind, and
// the width of a 16:9 bitmap (1920, or 3840 for the kinds whose runs lengthen with the size).
void GradientBesideCairo(benchmark::State& state) {
    const auto kind = static_cast<std::uint8_t>(state.range(0));
    const auto width = static_cast<std::int32_t>(state.range(1));
    const std::int32_t height = width / 16 * 9;
    host::Bitmap target(width, height);
    CairoSurface cairo(width, height);
    cairo_pattern_t* pattern = CairoGradient(kind, width, height);
    cairo_set_operator(cairo.Context, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(cairo.Context, pattern);
    const auto ours = [&] {
        DrawGradient(target, target.Bounds(), kStart, kEnd, kind, nullptr);
        benchmark::DoNotOptimize(target.Row(height - 1));
        benchmark::ClobberMemory();
    };
    const auto theirs = [&] {
        cairo_paint(cairo.Context);
        cairo.Finish();
    };
    double oursSeconds = 1e9, theirsSeconds = 1e9;
    for (auto _ : state) {
        for (int turn = 0; turn < 40; ++turn) {
            ours();
            oursSeconds = std::min(oursSeconds, Seconds(ours));
            theirs();
            theirsSeconds = std::min(theirsSeconds, Seconds(theirs));
        }
    }
    state.counters["ours_ms"] = 1e3 * oursSeconds;
    state.counters["cairo_ms"] = 1e3 * theirsSeconds;
    state.counters["x_cairo"] = theirsSeconds / oursSeconds;
    cairo_pattern_destroy(pattern);
}
BENCHMARK(GradientBesideCairo)
    ->ArgsProduct({benchmark::CreateDenseRange(gkHorizontal, gkVerticalMirror, 1), {1920}})
    ->ArgsProduct({{gkDiagonalTopLeft, gkDiagonalTopRight, gkRadial}, {3840}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The fade mix at every percent 1..99, ours beside cairo's paint_with_alpha, each percent timed
// as the best of a few runs; the counters give the worst ratio (cairo's time / ours) and its
// percent, for BlendBitmap and for ComposeBackground against cairo's copy plus mix. Each
// BlendBitmap run mixes into a fresh copy of the normal look (copied before, not timed), ours
// and cairo's; ComposeBackground writes the whole target from the two looks, so needs none.
void WorstPercent(benchmark::State& state, bool compose) {
    const Looks looks;
    host::Bitmap target = looks.Normal;
    CairoSurface cairo;
    cairo_surface_t* normal = CairoLook(gkVertical);
    cairo_surface_t* hot = CairoLook(gkDiagonalTopLeft);
    double worst = 1e9;
    int worstPercent = 0;
    for (auto _ : state) {
        for (int percent = 1; percent <= 99; ++percent) {
            const auto ours = [&] {
                if (compose) {
                    ComposeBackground(target, looks.Normal, looks.Hot, target.Bounds(), percent);
                } else {
                    BlendBitmap(target, looks.Hot, target.Bounds(), percent);
                }
                benchmark::DoNotOptimize(target.Row(kHeight - 1));
                benchmark::ClobberMemory();
            };
            const auto theirs = [&] {
                if (compose) {
                    cairo.CopyFrom(normal);
                }
                cairo_set_source_surface(cairo.Context, hot, 0, 0);
                cairo_paint_with_alpha(cairo.Context, percent / 100.0);
                cairo.Finish();
            };
            const auto restoreOurs = [&] {
                if (!compose) target = looks.Normal;
            };
            const auto restoreTheirs = [&] {
                if (compose) return;
                cairo.CopyFrom(normal);
                cairo.Finish();
            };
            double theirsSeconds = 0;
            const double oursSeconds =
                BestSeconds(5, restoreOurs, ours, restoreTheirs, theirs, theirsSeconds);
            if (theirsSeconds / oursSeconds < worst) {
                worst = theirsSeconds / oursSeconds;
                worstPercent = percent;
            }
        }
    }
    state.counters["worst_x_cairo"] = worst;
    state.counters["at_percent"] = worstPercent;
    cairo_surface_destroy(normal);
    cairo_surface_destroy(hot);
}

void BlendWorstPercent(benchmark::State& state) {
    WorstPercent(state, false);
}
BENCHMARK(BlendWorstPercent)->Iterations(1)->Unit(benchmark::kMillisecond);

void ComposeWorstPercent(benchmark::State& state) {
    WorstPercent(state, true);
}
BENCHMARK(ComposeWorstPercent)->Iterations(1)->Unit(benchmark::kMillisecond);

#endif

}  // namespace

int main(int argc, char** argv) {
    return zova_bench::Main(argc, argv);
}
