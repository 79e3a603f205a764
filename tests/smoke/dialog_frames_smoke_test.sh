#!/usr/bin/env bash
# The demo's dialogs under a window manager (openbox) on a virtual X server look like dialogs to
# it: the message box is typed _NET_WM_WINDOW_TYPE_DIALOG, offers neither minimising nor
# maximising (_MOTIF_WM_HINTS) and keeps equal minimum and maximum sizes, so openbox allows no
# resize or maximise; the Open dialog is a dialog too, openbox lets the user resize it, and once
# resized its file list and its rows below follow the new size.
# Usage: dialog_frames_smoke_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"

title="VIRErEzid v1.1"
box_title="VIRErEzid"  # message boxes carry the application's caption
edit_box="450 148"     # main form client coordinates
load_style="80 200"
# Motif window manager functions: move 0x4, close 0x20, resize 0x2, maximise 0x10.
fixed_functions="0x1, 0x24, 0x0, 0x0, 0x0"
resizable_functions="0x1, 0x36, 0x0, 0x0, 0x0"

# expect_dialog WINDOW WHAT FUNCTIONS: the window is typed a dialog with those Motif functions.
expect_dialog() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE | grep -q "= _NET_WM_WINDOW_TYPE_DIALOG$" ||
        fail "the $2 is not typed a dialog: $(xprop -id "$1" _NET_WM_WINDOW_TYPE)"
    xprop -id "$1" _MOTIF_WM_HINTS | grep -q "= $3$" ||
        fail "the $2 offers other functions: $(xprop -id "$1" _MOTIF_WM_HINTS)"
}

# allowed WINDOW ACTION: exit 0 when the window manager allows _NET_WM_ACTION_<ACTION>.
allowed() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q "_NET_WM_ACTION_$2\b"
}

start_window_manager
start_app "$title" "$app"

xdotool mousemove --window "$window" $edit_box click 1
wait_focus "$window" || fail "the main form does not have the keyboard"
xdotool key Return
box=$(find_window "$box_title") || fail "Enter in the edit box showed no message box"
expect_dialog "$box" "message box" "$fixed_functions"
hints=$(xprop -id "$box" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
maximum=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] ||
    fail "the message box's minimum size ($minimum) is not its maximum ($maximum)"
for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    ! allowed "$box" $action || fail "openbox allows $action on the message box"
done
echo "ok: the message box is a dialog of fixed size $minimum"
wait_focus "$box" || fail "the message box did not get the keyboard"
xdotool key Return
wait_gone "$box_title" || fail "Enter did not close the message box"

main_window=$window
xdotool mousemove --window "$window" $load_style click 1
window=$(find_window "Open") || fail "\"Load Style\" showed no Open dialog"
expect_dialog "$window" "Open dialog" "$resizable_functions"
allowed "$window" RESIZE || fail "openbox does not allow resizing the Open dialog"
"$probe" size "$(shot "$window" open_first)" | grep -q "^440 " ||
    fail "the Open dialog is not 440 pixels wide at first"
xdotool windowsize "$window" 700 450
# At 700 x 450 the list reaches x 690 and y 357, and the types list (its first row selected)
# x 605: both points lie beyond them at the first size (440 x 303).
expect_shot open_resized 650 300 ffffff 550 427 0a246a
echo "ok: the Open dialog's controls followed its new size"
xdotool key Escape
wait_gone "Open" || fail "Escape did not close the Open dialog"

window=$main_window
"$probe" close "$window"
expect_exit_status 0 "closing the main form"
stop_window_manager
