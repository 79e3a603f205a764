#!/usr/bin/env bash
# Installs what is missing, builds with the address and undefined-behaviour sanitizers, builds
# the libFuzzer targets with clang and runs each for a bounded time, then runs every test through
# ctest (last, so that its summary closes the output).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DZOVA_SANITIZE=ON -DZOVA_WERROR=ON -DZOVA_BUILD_BENCH=ON
cmake --build build-test -j "$jobs"
bash scripts/api-docs.sh build-test
bash scripts/debian-packages.sh build-test/debian && bash scripts/debian-chroot-test.sh build-test/debian
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/fuzz.sh "${ZOVA_FUZZ_SECONDS:-60}" "${ZOVA_UI_FUZZ_SECONDS:-30}"
ctest --test-dir build-test --output-on-failure -j "$jobs"
