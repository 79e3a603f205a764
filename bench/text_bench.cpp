// Laying out the script samples: the shaped layout step uncached and cached beside Pango
// (pango_layout_set_text and pango_layout_get_pixel_extents, the same face and size) in the
// same run, and a cached caption drawn on a bitmap.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include <string>

#include "host/gfx/bitmap.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "tools/script_samples.h"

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

void SampleArguments(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < zova_tools::kScriptSamples.size(); ++i) {
        b->Arg(static_cast<std::int64_t>(i));
    }
}

void LayOutUncached(benchmark::State& state) {
    const host::Font font = SampleFont();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            host::LayOutShapedText(font, Sample(state), kCaption).WidestLine());
    }
    Label(state);
}
BENCHMARK(LayOutUncached)->Apply(SampleArguments);

void LayOutCached(benchmark::State& state) {
    const host::Font font = SampleFont();
    for (auto _ : state) {
        benchmark::DoNotOptimize(host::ShapeText(font, Sample(state), kCaption).WidestLine());
    }
    Label(state);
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
    for (auto _ : state) {
        host::Rect r{0, 0, 75, 25};
        benchmark::DoNotOptimize(
            host::DrawTextOnBitmap(bitmap, bitmap.Bounds(), font, Sample(state), r, kCaption));
    }
    Label(state);
}
BENCHMARK(DrawCachedCaption)->Arg(0)->Arg(6)->Arg(9)->Arg(11);

}  // namespace

BENCHMARK_MAIN();
