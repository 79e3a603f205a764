#!/usr/bin/env bash
# Drives the real VIRErEzid on a virtual X server: "+ 10" must grow the vertical progress bar,
# "Form2" must bring up the second window, and closing the main window, with the second one
# still open, must end the program with status 0. A second run ends by SIGTERM.
# Usage: demo_smoke_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"

title="VIRErEzid v1.1"
panel=dfdfe3      # the panels' colour, 0xE3DFDF as RRGGBB
form_face=d4d0c8  # the button-face colour of a form
# Main form client coordinates. The vertical progress bar spans x 5..24, y 45..176; at 50 % its
# bar covers y 112..173, at 60 % y 99..173. Its gradient runs across, so a column has one colour.
bar_x=14
bar_low=150   # inside the bar at 50 %
bar_grown=105 # inside the bar at 60 % only
plus_ten="62 109"
form2="229 177"

start_app "$title" "$app"
expect_shot demo_initial $bar_x $bar_grown $panel 90 150 $panel
bar=$("$probe" pixel "$out/demo_initial.xwd" $bar_x $bar_low)
[ "$bar" != "$panel" ] || fail "the progress bar shows no bar at 50 %"

xdotool mousemove --window "$window" $plus_ten click 1
expect_shot demo_plus_ten $bar_x $bar_grown "$bar" $bar_x $bar_low "$bar"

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

start_app "$title" "$app"
kill -TERM "$app_pid"
expect_exit_status 0 "SIGTERM"
