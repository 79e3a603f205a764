#!/usr/bin/env bash
# The style examples: without a display they say so and write no style file; on a virtual X
# server follow_style's title counts the check's findings in good English.
# Usage: style_examples_smoke_test.sh FOLLOW_STYLE SMOKE_PROBE OUTPUT_DIR STYLE_FILE SOURCE_DIR
set -euo pipefail
style_file_app=$4
source_dir=$5
if [ -z "${ZOVA_SMOKE_ON_XVFB:-}" ]; then
    # Before the virtual server: no display at all.
    empty="$3/no_display"
    rm -rf "$empty" && mkdir -p "$empty"
    for program in "$1" "$style_file_app"; do
        (cd "$empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program") \
            >"$3/no_display.log" 2>&1 && { echo "FAIL: $program ran without a display"; exit 1; }
        grep -q "display" "$3/no_display.log" || { cat "$3/no_display.log"; exit 1; }
    done
    leftover=$(ls -A "$empty")
    [ -z "$leftover" ] || { echo "FAIL: without a display the examples wrote: $leftover"; exit 1; }
fi
source "$(dirname "$0")/smoke_lib.sh" "$@"

# The warm sample with a fade speed past 3: exactly one finding.
file="$out/one_finding.tzs"
warm="$source_dir/styles/warm.tzs"
{ head -c 84 "$warm"; printf 00000009; tail -c +93 "$warm"; } >"$file"

# The title is a pattern: its brackets are escaped.
start_app "Follow style: 1 finding \\(tzstyle check\\)" "$app" "$file"
"$probe" close "$window"
expect_exit_status 0 "closing follow_style"
