#!/usr/bin/env bash
# VIRErEzid as a native Wayland client: weston runs nested in a virtual X server, the demo
# connects to it alone (no DISPLAY), and its window must appear in weston's output with the
# headless screenshot's picture, pixel for pixel, and on an output of scale 2 with every pixel
# doubled; a click at "+ 10" must grow the upper progress bar.
# Usage: demo_wayland_smoke_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR SCREENSHOT_TOOL
# Exits with 77 (skipped) when xvfb-run or weston is not installed.
set -euo pipefail
if ! command -v weston >/dev/null; then
    echo "weston is not installed: skipping the Wayland smoke test"
    exit 77
fi
source "$(dirname "$0")/smoke_lib.sh" "$@"
screenshot_tool=$4

# Main form client coordinates at scale 1.
plus_ten=(62 109)
bar_one_grown=(90 25)  # inside the upper progress bar (7..157 x 17..33) at 60 % only
socket=zova-smoke
weston_pid=

stop_weston() {
    [ -n "$weston_pid" ] || return 0
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null || true
}
trap stop_weston EXIT

"$screenshot_tool" "$out/headless" >/dev/null || fail "the headless screenshot failed"

# on_weston SCALE WIDTH HEIGHT: weston with an output of WIDTH x HEIGHT points at SCALE device
# pixels each; the demo's main form must show the headless picture with every pixel a SCALE x
# SCALE block, and "+ 10" clicked there must grow the upper progress bar.
on_weston() {
    local scale=$1 width=$2 height=$3 name="wayland_scale$1"
    export XDG_RUNTIME_DIR="$out/xdg"
    rm -rf "$XDG_RUNTIME_DIR"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=x11-backend.so --use-pixman --socket=$socket --width="$width" \
           --height="$height" --scale="$scale" --idle-time=0 >"$out/weston$scale.log" 2>&1 &
    weston_pid=$!
    # xdotool's search does not see weston's output window; xwininfo lists it.
    output=
    for _ in $(seq 1 300); do
        output=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
        [ -n "$output" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
        sleep 0.1
    done
    [ -n "$output" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ] ||
        fail "weston showed no output window or made no socket (see $out/weston$scale.log)"
    # weston's X11 output follows the X pointer by its moves, from where its own pointer started
    # and held inside the output: pushed against the top left corner and then the bottom right
    # one, the two pointers agree (the output's window is at 0,0 of the screen). The pointer
    # stays in the corner, where no window comes, so that nothing is hot.
    local corner="$((width * scale - 1)) $((height * scale - 1))"
    for place in "0 0" "$corner" "0 0" "$corner"; do
        xdotool mousemove $place
        sleep 0.2
    done

    # The leak checker stays off for this one program: on Wayland, Mesa's GL driver and
    # libdecor's plugin are unloaded at exit still holding memory, and frames in unloaded
    # libraries cannot be named in a suppression. The demo's own memory is checked under X11
    # and headless.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" WAYLAND_DISPLAY=$socket \
        SDL_VIDEODRIVER=wayland env -u DISPLAY "$app" 2>"$out/demo$scale.log" &
    app_pid=$!

    local path place=
    for _ in $(seq 1 300); do
        kill -0 "$app_pid" 2>/dev/null || fail "the demo ended (see $out/demo$scale.log)"
        path=$(shot "$output" "${name}_initial")
        place=$("$probe" find "$path" "$out/headless/main_form.png" "$scale") && break
        sleep 0.1
    done
    "$probe" png "$path" "$out/${name}_initial.png"
    [ -n "$place" ] || fail "the output $out/${name}_initial.png does not show the main form"
    local left top
    read -r left top <<<"$place"
    echo "ok: the main form is shown at $left,$top of weston's output at scale $scale"

    local bar_x=$((left + bar_one_grown[0] * scale)) bar_y=$((top + bar_one_grown[1] * scale))
    local before after
    before=$("$probe" pixel "$path" $bar_x $bar_y)
    xdotool mousemove $((left + plus_ten[0] * scale)) $((top + plus_ten[1] * scale)) click 1
    for _ in $(seq 1 300); do
        path=$(shot "$output" "${name}_plus_ten")
        after=$("$probe" pixel "$path" $bar_x $bar_y)
        [ "$after" != "$before" ] && break
        sleep 0.1
    done
    "$probe" png "$path" "$out/${name}_plus_ten.png"
    [ "$after" != "$before" ] || fail "a click at \"+ 10\" did not grow the upper progress bar"
    echo "ok: \"+ 10\" grew the upper progress bar at scale $scale"

    kill -TERM "$app_pid"
    expect_exit_status 0 "SIGTERM at scale $scale"
    stop_weston
    weston_pid=
}

# At scale 2 the output is 1880 x 1040 device pixels, inside the virtual screen.
on_weston 1 1280 800
on_weston 2 940 520
