#!/usr/bin/env bash
# Drives smoke_app on a virtual X server with a window manager (openbox): finds its window by
# title, clicks and types with xdotool, takes screenshots with xwd and checks their pixels,
# hides and restores the window, then closes it the way a window manager does and expects exit
# status 0. A second run ends by SIGTERM, which must also end the program cleanly; a third hands
# the loop a task while SDL's event queue is full, which must still run.
# Usage: smoke_test.sh SMOKE_APP SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"

title="Zova smoke"
# Form client coordinates (the X window is the client area): the box spans 20..300 x 20..180,
# its bar 20..(20 + 10 per character) x 160..180.
red=ff0000
blue=0000ff
black=000000

start_window_manager
start_app "$title" "$app"
expect_shot initial 160 100 $red 25 170 $red

xdotool mousemove --window "$window" 160 100 click 1
expect_shot clicked 160 100 $blue 25 170 $blue

# The click gave the window the keyboard; make sure of it before typing.
xdotool windowfocus --sync "$window"
xdotool type --delay 30 "abc"
expect_shot typed 160 100 $blue 21 170 $black 49 170 $black 50 170 $blue 25 150 $blue

# Off the screen and back: the server loses the pixels, the program must put them back.
xdotool windowmove --sync "$window" 2000 80
xdotool windowmove --sync "$window" 100 80
expect_shot restored 160 100 $blue 49 170 $black 50 170 $blue

"$probe" close "$window"
expect_exit_status 0 "closing the window"

start_app "$title" "$app"
kill -TERM "$app_pid"
expect_exit_status 0 "SIGTERM"

# A task handed to the loop while SDL's queue is full: its wake-up is refused, the task runs.
start_app "$title" "$app" --flood
expect_shot flooded 160 100 $blue
"$probe" close "$window"
expect_exit_status 0 "closing the window after the flood"
