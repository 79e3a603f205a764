#!/usr/bin/env bash
# Random input for VIRErEzid under a window manager (openbox), to find freezes: clicks and drags
# in its windows, key presses, close requests to its other windows, iconifying and restoring
# windows, and switching between two desktops, while message boxes and dialogs come and go.
# Every few actions the program must answer a window manager's ping (_NET_WM_PING) within 5
# seconds; at the end SIGTERM must end it with status 0.
# Usage: monkey_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR [SECONDS [SEED]]
# (30 seconds and seed 27 unless given). Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"
seconds=${4:-30}
RANDOM=${5:-27}

title="VIRErEzid v1.1"
keys=(Return Escape Tab space a plus Left Right Up Down)

# random_window: one of the program's windows, shown or not, if it has any.
random_window() {
    local windows
    mapfile -t windows < <(xdotool search --pid "$app_pid" 2>/dev/null || true)
    [ ${#windows[@]} -gt 0 ] || return 1
    echo "${windows[RANDOM % ${#windows[@]}]}"
}

# random_point WINDOW: "X Y" inside the window's client area.
random_point() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 1
    echo "$((RANDOM % WIDTH)) $((RANDOM % HEIGHT))"
}

act() {
    local target point
    target=$(random_window) || return 0
    case $((RANDOM % 12)) in
        0 | 1 | 2)
            point=$(random_point "$target") || return 0
            xdotool mousemove --window "$target" $point click 1 ;;
        3 | 4) xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
        5) xdotool windowminimize "$target" ;;
        6) xdotool windowactivate "$target" ;;
        7) xdotool set_desktop $((RANDOM % 2)) ;;
        8)
            point=$(random_point "$target") || return 0
            xdotool mousemove --window "$target" $point mousedown 1
            point=$(random_point "$target") || point="0 0"
            xdotool mousemove --window "$target" $point mouseup 1 ;;
        9) [ "$target" != "$main" ] && "$probe" close "$target" ;;
        # A key that may open a box, with the box's owner leaving the screen at once.
        10) xdotool key "${keys[RANDOM % 2]}" set_desktop $((RANDOM % 2)) ;;
        11) xdotool key "${keys[RANDOM % 2]}" windowminimize "$main" ;;
    esac
}

# expect_answer: the program still serves its windows; otherwise its stack goes to the log.
expect_answer() {
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the monkey after $actions actions"
    "$probe" ping "$main" 5000 && return 0
    if command -v gdb >/dev/null; then
        gdb -p "$app_pid" -batch -ex "thread apply all bt" >"$out/freeze.txt" 2>&1 || true
    fi
    fail "the program froze after $actions actions (its stacks: $out/freeze.txt)"
}

start_window_manager
xdotool set_num_desktops 2
start_app "$title" "$app"
main=$window
actions=0
end=$((SECONDS + seconds))
while [ "$SECONDS" -lt "$end" ]; do
    act >/dev/null 2>&1 || true
    actions=$((actions + 1))
    [ $((actions % 10)) -eq 0 ] && expect_answer
    sleep 0.05
done
expect_answer
echo "ok: $actions actions in ${seconds}s without a freeze"
kill -TERM "$app_pid"
expect_exit_status 0 "SIGTERM after the monkey"
