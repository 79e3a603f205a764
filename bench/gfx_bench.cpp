// The rasteriser's two widest loops beside cairo's, in the same run: filling a full-HD bitmap
// with one colour, and enlarging a quarter-size picture onto it with nearest-pixel sampling
// (what the pack's glyph and background copies do). Both sides replace the pixels (cairo's
// SOURCE operator) on a 24-bit-per-pixel surface of the same size.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_main.h"
#include "host/gfx/canvas.h"

#ifdef ZOVA_HAVE_CAIRO
#include <cairo.h>
#endif

namespace {

// Four benchmarks share these sizes: a fill and an enlargement, each drawn once through
// host::Canvas and once through cairo when ZOVA_HAVE_CAIRO is defined. Each builds its surfaces
// before the timed loop, draws the whole target once an iteration, and then makes the result
// visible to the compiler so that the drawing can't be dropped. CountPixels closes each run,
// turning the iterations into a pixel rate by which the two sides compare.
constexpr std::int32_t kWidth = 1920;
constexpr std::int32_t kHeight = 1080;
// A quarter of the target each way, so 1920 / 480 = 1080 / 270 = 4 and each source pixel covers a
// 4 x 4 block.
constexpr std::int32_t kSourceWidth = 480;
constexpr std::int32_t kSourceHeight = 270;

// Call it after the timed loop, when iterations() holds the final count; one iteration counts 1920
// * 1080 = 2,073,600 items.
void CountPixels(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * std::int64_t{kWidth} * kHeight);
}

host::Bitmap Pattern(std::int32_t width, std::int32_t height) {
    host::Bitmap bitmap(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            // The casts keep the low eight bits, so the ramps wrap: x = 479 gives 223 and y = 269
            // gives 13.
            bitmap.SetPixel(
                x, y,
                host::MakeRgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0x80));
        }
    }
    return bitmap;
}

void FillRectOurs(benchmark::State& state) {
    host::Bitmap target(kWidth, kHeight);
    host::Canvas canvas(target);
    host::Color color = 0x102030;
    for (auto _ : state) {
        // The XOR flips the lowest bit of each channel, so the colour alternates between 0x112131
        // and 0x102030 and no fill repeats the one before it.
        canvas.FillRect(host::Rect{0, 0, kWidth, kHeight}, color ^= 0x010101);
        benchmark::DoNotOptimize(target.Row(kHeight - 1));
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}
BENCHMARK(FillRectOurs);

void StretchDrawOurs(benchmark::State& state) {
    const host::Bitmap source = Pattern(kSourceWidth, kSourceHeight);
    host::Bitmap target(kWidth, kHeight);
    host::Canvas canvas(target);
    for (auto _ : state) {
        canvas.StretchDraw(0, 0, kWidth, kHeight, source, 0, 0, kSourceWidth, kSourceHeight);
        benchmark::DoNotOptimize(target.Row(kHeight - 1));
        benchmark::ClobberMemory();
    }
    CountPixels(state);
}
BENCHMARK(StretchDrawOurs);

#ifdef ZOVA_HAVE_CAIRO

void FillRectCairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    double shade = 0.1;
    for (auto _ : state) {
        shade = shade > 0.9 ? 0.1 : shade + 0.01;
        cairo_set_source_rgb(cr, shade, 0.2, 0.3);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        // Filling clears the path, so the rectangle has to be added again each iteration.
        cairo_fill(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    CountPixels(state);
}
BENCHMARK(FillRectCairo);

void StretchDrawCairo(benchmark::State& state) {
    cairo_surface_t* source =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSourceWidth, kSourceHeight);
    {
        const host::Bitmap pattern = Pattern(kSourceWidth, kSourceHeight);
        unsigned char* data = cairo_image_surface_get_data(source);
        const int stride = cairo_image_surface_get_stride(source);
        for (std::int32_t y = 0; y < kSourceHeight; ++y) {
            // The stride is in bytes, so the row offset is applied before the cast to 32-bit
            // pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (std::int32_t x = 0; x < kSourceWidth; ++x) {
                const host::Color c = pattern.GetPixel(x, y);
                // RGB24 keeps red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: the pixel
                // at (5, 7) becomes 0x050780.
                row[x] = (std::uint32_t{host::RedOf(c)} << 16) | (host::GreenOf(c) << 8) |
                         host::BlueOf(c);
            }
        }
        // Cairo must be told that the pixels were written directly, or it may draw from stale
        // cached contents.
        cairo_surface_mark_dirty(source);
    }
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_scale(cr, static_cast<double>(kWidth) / kSourceWidth,
                static_cast<double>(kHeight) / kSourceHeight);
    for (auto _ : state) {
        cairo_set_source_surface(cr, source, 0, 0);
        // The filter belongs to the pattern that the line above creates anew, so it must be set
        // each iteration, or cairo would sample with its default filter.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
    CountPixels(state);
}
BENCHMARK(StretchDrawCairo);

#endif

}  // namespace

int main(int argc, char** argv) {
    return zova_bench::Main(argc, argv);
}
