#!/usr/bin/env bash
# The cycle check on a small tree: fine while one folder includes another, failing with both
# folders named once a third closes a circle back to the first.
set -euo pipefail
check="$(dirname "$0")/include_cycles.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/host/gfx" "$tree/host/ui" "$tree/pack/core"
echo '#include "host/gfx/a.h"' >"$tree/host/ui/b.h"
echo '#include "host/ui/b.h"' >"$tree/pack/core/c.cpp"
touch "$tree/host/gfx/a.h"
bash "$check" "$tree" >/dev/null || { echo "a tree without a cycle was reported"; exit 1; }

echo '  #  include "pack/core/c.h"' >"$tree/host/gfx/a.cpp"
if output=$(bash "$check" "$tree"); then
    echo "the circle host/gfx -> pack/core -> host/ui -> host/gfx was not found"; exit 1
fi
for pair in "host/gfx <-> pack/core" "host/gfx <-> host/ui" "host/ui <-> pack/core"; do
    grep -qx "include cycle: $pair" <<<"$output" || { echo "missing: $pair"; echo "$output"; exit 1; }
done
echo "the check finds the circle"
