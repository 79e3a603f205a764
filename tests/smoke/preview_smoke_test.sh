#!/usr/bin/env bash
# Drives `tzstyle preview` on a virtual X server: the window shows the sheet in the style file,
# and a save of the file by `tzstyle set` restyles it without any input; closing the window
# ends the program with status 0.
# Usage: preview_smoke_test.sh TZSTYLE SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"

file="$out/look.tzs"
rm -f "$file"  # new keeps an existing file
"$app" new "$file"
red=ff0000
# Inside the normal button, the sheet's first sample (client 108..183 x 30..55).
inside="120 42"

start_app "tzstyle preview: $file" "$app" preview "$file"
expect_shot preview_initial 4 4 d4d0c8
before=$("$probe" pixel "$out/preview_initial.xwd" $inside)
[ "$before" != "$red" ] || fail "the default style already shows red"

"$app" set "$file" NormalStartColor=255,0,0 NormalEndColor=255,0,0
expect_shot preview_saved $inside $red

"$probe" close "$window"
expect_exit_status 0 "closing the preview"
