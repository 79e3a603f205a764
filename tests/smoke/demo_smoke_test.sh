#!/usr/bin/env bash
# Drives the real VIRErEzid on a virtual X server with a window manager (openbox): "+ 10" must
# grow the vertical progress bar; the "Default" message box must be a dialog of the main form
# that stays in front of it, and once it closes the main form must have the keyboard again;
# "Form2" must bring up the second window; closing the main window, with the second one still
# open, must end the program with status 0. Without a window manager the keyboard must come back to the main form after a message box
# too, and SIGTERM must end the program cleanly.
# Usage: demo_smoke_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"

title="VIRErEzid v1.1"
box_title="VIRErEzid"  # message boxes carry the application's caption
panel=dfdfe3      # the panels' colour, 0xE3DFDF as RRGGBB
form_face=d4d0c8  # the button-face colour of a form
# Main form client coordinates. The vertical progress bar spans x 5..24, y 45..176; at 50 % its
# bar covers y 112..173, at 60 % y 99..173. Its gradient runs across, so a column has one colour.
bar_x=14
bar_low=150   # inside the bar at 50 %
bar_grown=105 # inside the bar at 60 % only
plus_ten="62 109"
form2="229 177"
edit_box="450 148"

# message_box_comes_and_goes: Enter in the edit box brings up the "Default" box in front of the
# main form with the keyboard; Enter closes it, the main form has the keyboard back, and its
# Escape brings up the "cancel" box, which Enter closes too. Sets box to the first box's window.
message_box_comes_and_goes() {
    xdotool mousemove --window "$window" $edit_box click 1
    wait_focus "$window" || fail "the main form does not have the keyboard"
    xdotool key Return
    box=$(find_window "$box_title") || fail "Enter in the edit box showed no message box"
    wait_focus "$box" || fail "the message box did not get the keyboard"
    if [ -n "${1:-}" ]; then "$1"; fi
    xdotool key Return
    wait_gone "$box_title" || fail "Enter did not close the message box"
    wait_focus "$window" || fail "the main form did not get the keyboard back"
    xdotool key Escape
    find_window "$box_title" >/dev/null || fail "Escape after the message box did not reach the main form"
    xdotool key Return
    wait_gone "$box_title" || fail "Enter did not close the cancel box"
    echo "ok: the message box took the keyboard and gave it back"
}

# box_stays_in_front: the box is a dialog of the main form and stays in front of it when the
# main form's title bar is clicked, taking the keyboard back.
box_stays_in_front() {
    [ "$("$probe" transient-for "$box")" = "$window" ] ||
        fail "the message box is no dialog of the main form (WM_TRANSIENT_FOR)"
    "$probe" above "$box" "$window" || fail "the message box is not in front of the main form"
    click_title_bar "$window"
    sleep 0.5  # time for the window manager to restack
    "$probe" above "$box" "$window" || fail "a click on the main form's title bar hid the box"
    wait_focus "$box" || fail "the box did not take the keyboard back from its blocked owner"
    echo "ok: the message box stays in front of the main form"
}

start_window_manager
start_app "$title" "$app"
expect_shot demo_initial $bar_x $bar_grown $panel 90 150 $panel
bar=$("$probe" pixel "$out/demo_initial.xwd" $bar_x $bar_low)
[ "$bar" != "$panel" ] || fail "the progress bar shows no bar at 50 %"

xdotool mousemove --window "$window" $plus_ten click 1
expect_shot demo_plus_ten $bar_x $bar_grown "$bar" $bar_x $bar_low "$bar"

message_box_comes_and_goes box_stays_in_front

xdotool mousemove --window "$window" $form2 click 1
second=$(find_window "Form2") || fail "the second form did not appear"
main_window=$window
window=$second
# The form's face around the button, and the button itself (114..207 x 28..95) in its own look.
expect_shot demo_form2 10 10 $form_face 300 140 $form_face
button=$("$probe" pixel "$out/demo_form2.xwd" 160 40)
[ "$button" != "$form_face" ] || fail "the second form shows no button"
window=$main_window

"$probe" close "$window"
expect_exit_status 0 "closing the main form while the second form is open"

stop_window_manager
start_app "$title" "$app"
# Without a window manager nobody gives the window the keyboard; do it as one would.
xdotool windowfocus --sync "$window"
message_box_comes_and_goes
kill -TERM "$app_pid"
expect_exit_status 0 "SIGTERM"
