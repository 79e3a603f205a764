// What the accessibility bridge costs a user: a hover fade (in and out) and a button paint on a
// form of pack controls, first with nobody on the accessibility bus, then with the bridge
// connected while a client listens to every event; and a toggle click, whose state changes do
// send events, for the cost of telling. Run it through scripts/access_bench.sh, which starts a
// private session and accessibility bus and the listening client; without a bus the "bridge"
// runs are skipped, saying so. Report ratios (bridge / no bus), never times.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_main.h"
#include "host/access/atspi_bridge.h"
#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/controls/controls.h"
#include "pack/core/properties.h"
#include "pack/input/groups.h"

namespace {

constexpr std::uint64_t kFadeInMs = 250;  // longer than the hover fade at the default speed
constexpr std::uint64_t kFadeOutMs = 300;

struct Bench {
    host::HeadlessBackend Backend;
    host::Application App{Backend, "access bench"};
    host::Form& Form = App.NewForm("access bench");
    host::Control& Button = NewTzButton(Form, "Button");
    host::Control& ToggleA = NewTzButton(Form, "Toggle A");
    host::Control& ToggleB = NewTzButton(Form, "Toggle B");
    bool BridgeTried = false;
    bool BridgeUp = false;

    Bench() {
        Form.SetClientSize(300, 120);
        Button.SetBounds({10, 10, 85, 35});
        ToggleA.SetBounds({10, 50, 85, 75});
        ToggleB.SetBounds({100, 50, 175, 75});
        SetGroupIndex(ToggleA, 1);
        SetGroupIndex(ToggleB, 1);
        Form.Show();
        App.ProcessPending();
    }

    // Connects once; false (and the run skipped) without an accessibility bus.
    bool Connect() {
        if (!BridgeTried) {
            BridgeTried = true;
            std::unique_ptr<host::AccessObserver> bridge = host::StartAtspiBridge(App, {});
            BridgeUp = bridge != nullptr;
            if (BridgeUp) App.SetAccessObserver(std::move(bridge));
        }
        return BridgeUp;
    }

    void Point(std::int32_t x, std::int32_t y) { Backend.MovePointer(Form.Window(), x, y); }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

bool Prepare(benchmark::State& state, bool withBridge) {
    if (withBridge && !TheBench().Connect()) {
        state.SkipWithError("no accessibility bus (run scripts/access_bench.sh)");
        return false;
    }
    return true;
}

void HoverFade(benchmark::State& state, bool withBridge) {
    if (!Prepare(state, withBridge)) return;
    Bench& b = TheBench();
    for (auto _ : state) {
        b.Point(40, 20);
        host::RunFor(b.App, b.Backend, kFadeInMs);
        b.Point(290, 110);
        host::RunFor(b.App, b.Backend, kFadeOutMs);
    }
}

void ButtonPaint(benchmark::State& state, bool withBridge) {
    if (!Prepare(state, withBridge)) return;
    Bench& b = TheBench();
    for (auto _ : state) {
        b.Button.Invalidate();
        b.App.ProcessPending();
    }
}

// Each click moves the group's Down button: two state changes told.
void ToggleClick(benchmark::State& state, bool withBridge) {
    if (!Prepare(state, withBridge)) return;
    Bench& b = TheBench();
    bool first = true;
    for (auto _ : state) {
        SetDown(first ? b.ToggleA : b.ToggleB, true);
        b.App.ProcessPending();
        first = !first;
    }
}

// Every run without the bus comes before the bridge connects.
BENCHMARK_CAPTURE(HoverFade, no_bus, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ButtonPaint, no_bus, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ToggleClick, no_bus, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HoverFade, bridge, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ButtonPaint, bridge, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ToggleClick, bridge, true)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return zova_bench::Main(argc, argv);
}
