#!/usr/bin/env bash
# Without DISPLAY and WAYLAND_DISPLAY the program must say plainly that there is no display and
# exit with a failure status, not crash or hang. With NAME, the sentence must start its own line
# after "NAME: ".
# Usage: no_display_test.sh PROGRAM [NAME]
set -uo pipefail
app=$1
expected="no graphical display is available (DISPLAY is not set)"
[ $# -ge 2 ] && expected="$2: $expected"

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$app" 2>&1)
status=$?
echo "exit status $status, output: $output"
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ] || [ "$status" -ge 128 ]; then
    echo "FAIL: expected a plain failure exit status"
    exit 1
fi
if [ $# -ge 2 ] && ! grep -qxF "$expected" <<<"$output"; then
    echo "FAIL: expected the line: $expected"
    exit 1
fi
if [[ "$output" != *"$expected"* ]]; then
    echo "FAIL: expected the message: $expected"
    exit 1
fi
