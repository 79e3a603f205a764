#!/usr/bin/env bash
# A message box that the window manager does not map must not stop the program. smoke_app opens
# a box while its form is iconified and the user is on another desktop, so openbox keeps the box
# unmapped; the program must still take the box's close request, show a later box once the user
# is back, and end on SIGTERM while an unmapped box is open.
# Usage: unmapped_dialog_test.sh SMOKE_APP SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"

title="Zova smoke"
box_title="Zova smoke box"  # message boxes carry the application's caption
trigger="$out/open-box"     # smoke_app opens a box when this file appears

# open_box: asks smoke_app for a box and waits until it took the request.
open_box() {
    touch "$trigger"
    for _ in $(seq 1 100); do
        [ -e "$trigger" ] || return 0
        sleep 0.1
    done
    fail "the program did not look for the box request: it does not serve its timers"
}

# open_unseen_box: iconifies the form, goes to the second desktop and has a box opened there;
# sets box to its window, which exists but is not mapped.
open_unseen_box() {
    xdotool windowminimize --sync "$window"
    xdotool set_desktop 1
    open_box
    box=$(timeout 30 xdotool search --sync --name "^$box_title\$" | head -n 1) ||
        fail "no message box window was made"
    if xdotool search --onlyvisible --name "^$box_title\$" >/dev/null; then
        fail "the window manager mapped the box: this test would not show a freeze"
    fi
}

# wait_destroyed TITLE: returns once no window at all, mapped or not, has exactly that title.
wait_destroyed() {
    for _ in $(seq 1 100); do
        xdotool search --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

start_window_manager
xdotool set_num_desktops 2
rm -f "$trigger"
start_app "$title" "$app" --box-when "$trigger"

open_unseen_box
"$probe" close "$box"
wait_destroyed "$box_title" || fail "the program froze showing the unmapped box (its close request was not taken)"
echo "ok: the program served the unmapped box"

xdotool set_desktop 0
xdotool windowactivate --sync "$window"
open_box
box=$(find_window "$box_title") || fail "a box opened on the user's desktop did not appear"
wait_focus "$box" || fail "the box did not get the keyboard"
xdotool key Return
wait_gone "$box_title" || fail "Enter did not close the box"
echo "ok: a box on the user's desktop shows as before"

open_unseen_box
kill -TERM "$app_pid"
expect_exit_status 0 "SIGTERM while an unmapped box is open"
