#!/usr/bin/env bash
# Installs what is missing, builds, and starts VIRErEzid in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh demo
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOVA_BUILD_TESTS=OFF -DZOVA_BUILD_BENCH=OFF
cmake --build build
exec build/demo/VIRErEzid
