#!/usr/bin/env bash
# Drives smoke_app on a virtual X server: finds its window by title, clicks and types with
# xdotool, takes screenshots with xwd and checks their pixels, hides and restores the window,
# then closes it the way a window manager does and expects exit status 0. A second run ends by
# SIGTERM, which must also end the program cleanly.
# Usage: smoke_test.sh SMOKE_APP SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
app=$1
probe=$2
out=$3

if [ -z "${ZOVA_SMOKE_ON_XVFB:-}" ]; then
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run is not installed: skipping the smoke test"
        exit 77
    fi
    for tool in xdotool xwd xauth; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    mkdir -p "$out"
    export ZOVA_SMOKE_ON_XVFB=1
    exec xvfb-run -a -e "$out/xvfb.log" -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"

title="Zova smoke"
# Form client coordinates (the X window is the client area): the box spans 20..300 x 20..180,
# its bar 20..(20 + 10 per character) x 160..180.
red=ff0000
blue=0000ff
black=000000
app_pid=

fail() {
    echo "FAIL: $*"
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    exit 1
}

start_app() {
    "$app" &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) ||
        fail "no visible window titled '$title' appeared"
    echo "window $window"
}

# expect_shot NAME X Y RRGGBB ...: screenshots until the pixels match (the program paints
# after the input arrives, in its own time), then keeps the last one as NAME.png.
expect_shot() {
    local name=$1
    shift
    local shot="$out/$name.xwd"
    for _ in $(seq 1 100); do
        xwd -silent -id "$window" -out "$shot"
        if "$probe" expect "$shot" "$@" >"$out/$name.log"; then
            "$probe" png "$shot" "$out/$name.png"
            echo "ok: $name"
            return 0
        fi
        sleep 0.1
    done
    "$probe" png "$shot" "$out/$name.png" || true
    cat "$out/$name.log"
    fail "$name: the screenshot $out/$name.png does not show what was expected"
}

# wait_exit: the program's exit status, once it has ended by itself.
wait_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    return "$status"
}

start_app
expect_shot initial 160 100 $red 25 170 $red

xdotool mousemove --window "$window" 160 100 click 1
expect_shot clicked 160 100 $blue 25 170 $blue

# Without a window manager nobody gives the window the keyboard; do it as one would.
xdotool windowfocus --sync "$window"
xdotool type --delay 30 "abc"
expect_shot typed 160 100 $blue 21 170 $black 49 170 $black 50 170 $blue 25 150 $blue

# Off the screen and back: the server loses the pixels, the program must put them back.
xdotool windowmove --sync "$window" 2000 80
xdotool windowmove --sync "$window" 100 80
expect_shot restored 160 100 $blue 49 170 $black 50 170 $blue

"$probe" close "$window"
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "closing the window ended the program with status $status"
echo "ok: closed, exit status 0"

start_app
kill -TERM "$app_pid"
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with status $status"
echo "ok: SIGTERM, exit status 0"
