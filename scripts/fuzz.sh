#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for the given number of seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZOVA_FUZZ=ON -DZOVA_BUILD_TESTS=OFF -DZOVA_BUILD_BENCH=OFF -DZOVA_BUILD_SDL=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"
shopt -s nullglob
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
for source in fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    corpus="build-fuzz/corpus-$name"
    mkdir -p "$corpus"
    seeds="fuzz/seeds/$name"
    [ -d "$seeds" ] || seeds=""
    echo "fuzzing $name for ${seconds}s"
    log="build-fuzz/$name.log"
    if ! "build-fuzz/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
            "$corpus" $seeds >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$name found a failure"
        exit 1
    fi
    tail -n 12 "$log"
done
echo "fuzzing done"
