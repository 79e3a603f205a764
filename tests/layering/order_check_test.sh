#!/usr/bin/env bash
# The order check against the real layer list, on a tree of one include for each case: the
# includes the order allows pass, each wrong one fails with the file and both folders named.
set -euo pipefail
check="$(dirname "$0")/include_order.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# FROM-FILE INCLUDED-HEADER EXPECTED (pass, or the message's tail)
cases=(
    "pack/controls/a.cpp host/gfx/b.h pass"                      # down several rooms
    "demo/main.cpp pack/render/b.h pass"                         # the top reaches the bottom
    "pack/style/a.cpp host/system/b.h pass"                      # pack onto the host's bottom
    "host/backend/sdl/a.cpp host/access/b.h pass"
    "pack/input/a.cpp pack/paint/b.h pack/input may not use pack/paint"    # beside
    "pack/paint/a.h pack/style/b.h pack/paint may not use pack/style"      # beside
    "pack/core/a.cpp pack/controls/b.h pack/core may not use pack/controls"  # up
    "host/gfx/a.cpp host/ui/b.h host/gfx may not use host/ui"              # up, in the host
    "host/system/a.cpp host/gfx/b.h host/system may not use host/gfx"
    "pack/controls/a.cpp host/backend/b.h pack/controls may not use host/backend"
    "host/ui/a.cpp pack/core/b.h host/ui may not use pack/core"            # host knows no pack
    "host/ui/a.cpp demo/b.h host/ui may not use demo"
    "host/novel/a.cpp host/gfx/b.h the folder host/novel has no place in"  # unlisted room
)
failures=0
for entry in "${cases[@]}"; do
    read -r file header expected <<<"$entry"
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/$(dirname "$file")"
    printf '#include <vector>\n  #  include "%s"\n' "$header" >"$tree/$file"
    status=0
    output=$(bash "$check" "$tree") || status=$?
    if [ "$expected" = pass ]; then
        [ $status -eq 0 ] || { echo "refused $file -> $header: $output"; failures=1; }
    elif [ $status -ne 1 ] || ! grep -qF "$file: " <<<"$output" ||
            ! grep -qF "$expected" <<<"$output"; then
        echo "$file -> $header: expected status 1 and '$expected', got $status: $output"
        failures=1
    fi
done

# A list that cannot be read or parsed is an error of its own, never a pass.
echo "pack/core pack/render" >"$tree/broken.txt"
status=0
bash "$check" "$tree" "$tree/broken.txt" >/dev/null || status=$?
[ $status -eq 2 ] || { echo "a malformed list gave status $status"; failures=1; }
status=0
bash "$check" "$tree" "$tree/missing.txt" 2>/dev/null || status=$?
[ $status -eq 2 ] || { echo "a missing list gave status $status"; failures=1; }

[ $failures -eq 0 ] && echo "the order check passes what the order allows, names each wrong include"
exit $failures
