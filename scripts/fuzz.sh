#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time:
#   fuzz.sh [SECONDS [UI_SECONDS]]
# SECONDS (60 unless given) for the codec and style-text targets, UI_SECONDS (30 unless given)
# for the targets that drive whole forms and dialogs on the headless backend (load_style_*,
# dialog_*), which run far fewer inputs a second.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
ui_seconds=${2:-30}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOVA_FUZZ=ON -DZOVA_BUILD_TESTS=OFF -DZOVA_BUILD_BENCH=OFF -DZOVA_BUILD_SDL=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
shopt -s nullglob
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
for name in "${targets[@]}"; do
    time_limit=$seconds
    corpus="build-fuzz/corpus-$name"
    # libFuzzer first runs the whole corpus, whatever the time limit; a slow target's corpus
    # kept from run to run would make every run longer, so it starts again from the seeds.
    case "$name" in load_style_* | dialog_*) time_limit=$ui_seconds; rm -rf "$corpus" ;; esac
    mkdir -p "$corpus"
    seeds="fuzz/seeds/$name"
    [ -d "$seeds" ] || seeds=""
    echo "fuzzing $name for ${time_limit}s"
    log="build-fuzz/$name.log"
    if ! "build-fuzz/fuzz/$name" -max_total_time="$time_limit" -timeout=60 -print_final_stats=1 \
            -artifact_prefix="build-fuzz/$name-" "$corpus" $seeds >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$name found a failure"
        exit 1
    fi
    tail -n 12 "$log"
done
echo "fuzzing done"
