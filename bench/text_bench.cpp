// Laying out the script samples: the shaped layout step uncached and cached beside Pango
// (pango_layout_set_text and pango_layout_get_pixel_extents, the same face and size) in the
// same run, and a cached caption drawn on a bitmap. Each of ours also counts the allocations
// (operator new) one layout makes.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <cstdlib>
#include <new>
#include <string>

#include "bench/bench_main.h"

#include "host/gfx/bitmap.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tools/script_samples.h"

namespace {

long allocations = 0;  // the bench runs on one thread

}  // namespace

// Out of line, so that the compiler pairs no inlined new with the free below.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr std::uint32_t kCaption = host::DT_SINGLELINE | host::DT_VCENTER | host::DT_CENTER;

host::Font SampleFont() {
    host::Font font;
    font.Face = "DejaVu Sans";
    font.Height = -11;
    return font;
}

std::string_view Sample(const benchmark::State& state) {
    return zova_tools::kScriptSamples[static_cast<std::size_t>(state.range(0))].Text;
}

void Label(benchmark::State& state) {
    state.SetLabel(
        std::string(zova_tools::kScriptSamples[static_cast<std::size_t>(state.range(0))].Name));
}

// Names the sample and gives the allocations of one iteration since before, on average.
void LabelWithAllocations(benchmark::State& state, long before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations - before) /
                                                  static_cast<double>(state.iterations()));
    Label(state);
}

void SampleArguments(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < zova_tools::kScriptSamples.size(); ++i) {
        b->Arg(static_cast<std::int64_t>(i));
    }
}

void LayOutUncached(benchmark::State& state) {
    const host::Font font = SampleFont();
    const long before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            host::LayOutShapedText(font, Sample(state), kCaption).WidestLine());
    }
    LabelWithAllocations(state, before);
}
BENCHMARK(LayOutUncached)->Apply(SampleArguments);

void LayOutCached(benchmark::State& state) {
    const host::Font font = SampleFont();
    const long before = allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(host::ShapeText(font, Sample(state), kCaption).WidestLine());
    }
    LabelWithAllocations(state, before);
}
BENCHMARK(LayOutCached)->Apply(SampleArguments);

void LayOutPango(benchmark::State& state) {
    PangoFontMap* map = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* description = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(description, 11 * PANGO_SCALE);
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, description);
    const std::string text(Sample(state));
    for (auto _ : state) {
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        benchmark::DoNotOptimize(logical.width);
    }
    g_object_unref(layout);
    pango_font_description_free(description);
    g_object_unref(context);
    g_object_unref(map);
    Label(state);
}
BENCHMARK(LayOutPango)->Apply(SampleArguments);

// A caption as a button repaints it: DrawText on a 75 x 25 bitmap, the layout cached.
void DrawCachedCaption(benchmark::State& state) {
    const host::Font font = SampleFont();
    host::Bitmap bitmap(75, 25);
    const long before = allocations;
    for (auto _ : state) {
        host::Rect r{0, 0, 75, 25};
        benchmark::DoNotOptimize(
            host::DrawTextOnBitmap(bitmap, bitmap.Bounds(), font, Sample(state), r, kCaption));
    }
    LabelWithAllocations(state, before);
}
BENCHMARK(DrawCachedCaption)->Arg(0)->Arg(6)->Arg(9)->Arg(11);

}  // namespace

int main(int argc, char** argv) {
    return zova_bench::Main(argc, argv);
}
