#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time, several at once:
#   fuzz.sh [SECONDS [UI_SECONDS]]          builds the targets, then runs them
#   fuzz.sh --build                         only builds them
#   fuzz.sh --run [SECONDS [UI_SECONDS]]    only runs them (built before)
#   fuzz.sh --list                          prints the targets' names
# SECONDS (60 unless given) for the codec and style-text targets, UI_SECONDS (30 unless given)
# for the targets that drive whole forms and dialogs on the headless backend (load_style_*,
# dialog_*, atspi_*), which run far fewer inputs a second. ZOVA_FUZZ_JOBS targets (one a processor
# unless given) run at once.
#
# A target's whole output, with libFuzzer's statistics and its recommended dictionary, goes to
# build-fuzz/NAME.log, and an input that fails it to build-fuzz/NAME-*. The terminal gets one
# line a target, and build-fuzz/results.txt one line a target: NAME passed|failed RUNS SECONDS.
# The exit status is non-zero when a target failed.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=all
case "${1:-}" in
    --build | --run | --list) mode=${1#--}; shift ;;
    -*) echo "usage: fuzz.sh [--build | --run | --list] [SECONDS [UI_SECONDS]]" >&2; exit 2 ;;
esac
seconds=${1:-60}
ui_seconds=${2:-30}
jobs=${ZOVA_FUZZ_JOBS:-$(nproc)}

shopt -s nullglob
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done

build() {
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZOVA_FUZZ=ON -DZOVA_BUILD_TESTS=OFF -DZOVA_BUILD_BENCH=OFF -DZOVA_BUILD_SDL=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
    cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
}

is_ui_target() {
    case "$1" in load_style_* | dialog_* | atspi_*) return 0 ;; *) return 1 ;; esac
}

# One target's run: its line on the terminal and in results.txt.
run_target() {
    local name=$1
    local time_limit=$seconds corpus="build-fuzz/corpus-$name" log="build-fuzz/$name.log"
    # libFuzzer first runs the whole corpus, whatever the time limit; a slow target's corpus
    # kept from run to run would make every run longer, so it starts again from the seeds.
    if is_ui_target "$name"; then
        time_limit=$ui_seconds
        rm -rf "$corpus"
    fi
    mkdir -p "$corpus"
    local seeds="fuzz/seeds/$name"
    [ -d "$seeds" ] || seeds=""
    local status=0
    "build-fuzz/fuzz/$name" -max_total_time="$time_limit" -timeout=60 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$name-" "$corpus" $seeds >"$log" 2>&1 || status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ $status -eq 0 ]; then
        echo "$name passed ${runs:-0} $time_limit" >>build-fuzz/results.txt
        echo "fuzz $name: ${runs:-0} runs in ${time_limit}s"
    else
        echo "$name failed ${runs:-0} $time_limit" >>build-fuzz/results.txt
        tail -n 40 "$log"
        echo "fuzz $name: FAILED with status $status (log: $log, input: build-fuzz/$name-*)"
    fi
}

run() {
    rm -f build-fuzz/results.txt
    # The longer runs first, so that the shorter ones fill the gaps.
    local name ordered=()
    for name in "${targets[@]}"; do is_ui_target "$name" || ordered+=("$name"); done
    for name in "${targets[@]}"; do is_ui_target "$name" && ordered+=("$name"); done
    for name in "${ordered[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        run_target "$name" &
    done
    wait
    ! grep -q ' failed ' build-fuzz/results.txt
}

case "$mode" in
    list) printf '%s\n' "${targets[@]}" ;;
    build) build ;;
    run) run ;;
    all) build && run ;;
esac
