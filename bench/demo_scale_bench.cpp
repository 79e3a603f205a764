// VIRErEzid's main form on a dense screen: one full repaint and one hover-fade step of a button
// at factors 1, 1.5, 2 and 3 (the argument, in quarters), and one change of factor, with the
// paints it brings, from 1 to 2 and back.
#include <benchmark/benchmark.h>

#include "bench/bench_main.h"
#include "demo/demo_forms.h"
#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "pack/core/control_data.h"

namespace {

struct Demo {
    host::HeadlessBackend Backend;
    host::Application App{Backend, "VIRErEzid"};
    demo::DemoForms Forms = demo::NewDemoForms(App);

    Demo() {
        Forms.Main.Form->Show();
        host::RunFor(App, Backend, 2000);
    }
};

Demo& TheDemo() {
    static Demo demo;
    return demo;
}

double FactorOf(const benchmark::State& state) {
    return static_cast<double>(state.range(0)) / 4.0;
}

void BM_MainFormFullRepaint(benchmark::State& state) {
    Demo& demo = TheDemo();
    demo.App.SetScale(FactorOf(state));
    demo.App.ProcessPending();
    for (auto _ : state) {
        demo.Forms.Main.Form->Invalidate();
        demo.App.ProcessPending();
    }
}
BENCHMARK(BM_MainFormFullRepaint)->Arg(4)->Arg(6)->Arg(8)->Arg(12);

// The step a hover fade repaints every tick: the button's level moved, the button painted.
void BM_HoverFadeStep(benchmark::State& state) {
    Demo& demo = TheDemo();
    demo.App.SetScale(FactorOf(state));
    demo.App.ProcessPending();
    host::Control& button = demo.Forms.Main[demo::MainControl::PlusTen];
    TzControlData& data = *zova::GetControlData(button);
    std::int32_t level = 0;
    for (auto _ : state) {
        level = (level + 10) % 100;
        data.HoverLevel = level;
        button.Invalidate(false);
        demo.App.ProcessPending();
    }
}
BENCHMARK(BM_HoverFadeStep)->Arg(4)->Arg(6)->Arg(8)->Arg(12);

void BM_FactorChange(benchmark::State& state) {
    Demo& demo = TheDemo();
    double factor = 1.0;
    for (auto _ : state) {
        factor = factor == 1.0 ? 2.0 : 1.0;
        demo.App.SetScale(factor);
        demo.App.ProcessPending();
    }
}
BENCHMARK(BM_FactorChange);

}  // namespace

int main(int argc, char** argv) {
    return zova_bench::Main(argc, argv);
}
