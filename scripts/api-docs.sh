#!/usr/bin/env bash
# Writes the API reference of the installed headers with Doxygen (docs/api/Doxyfile.in) to
# BUILD/docs/api/html, and fails on any warning: every public declaration must be documented.
# BUILD is build/ unless given; it is configured first when it is not yet.
#
#   bash scripts/api-docs.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if ! command -v doxygen >/dev/null; then
    echo "api-docs: doxygen is not installed; as root run: bash scripts/install-deps.sh test" >&2
    exit 1
fi
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" >/dev/null
if ! cmake --build "$build" --target api-docs; then
    cat "$build/docs/api/warnings.log" >&2
    exit 1
fi
echo "API reference: $build/docs/api/html/index.html"
