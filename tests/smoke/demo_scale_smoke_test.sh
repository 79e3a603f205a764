#!/usr/bin/env bash
# VIRErEzid enlarged on a virtual X server with a window manager: at ZOVA_SCALE=2, with the
# desktop's Xft.dpi at 192 (through xrdb), and without either on a display of 192 dots per inch,
# the main window is 1216 x 452 and shows the scale-1 picture with every pixel doubled; at
# ZOVA_SCALE=1.5 it is 912 x 339, each pixel one or two screen pixels across and down. A click
# at the enlarged place of "+ 10" grows the upper progress bar as at scale 1, and a drag of the
# form splitter in enlarged coordinates moves it as far as the same drag at scale 1. Ctrl +
# makes the running program's window 1.25 times the scale-1 picture, Ctrl 0 brings it back.
# Usage: demo_scale_smoke_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"
command -v xrdb >/dev/null || fail "xrdb is not installed"

title="VIRErEzid v1.1"
# Main form client coordinates at scale 1.
plus_ten=(62 109)
bar_one_grown=(90 25)    # inside the upper progress bar (7..157 x 17..33) at 60 % only
splitter_from=(381 100)  # on the form splitter (379..384)
splitter_to=(351 100)

# screen SCALE X: where scale-1 edge X lies at the scale, round(X * SCALE) with halves to even
# (awk's printf rounds so).
screen() {
    awk -v s="$1" -v x="$2" 'BEGIN { printf "%.0f", x * s }'
}

# start_at SCALE ENV...: the demo started with the environment changes ENV (env's arguments),
# the pointer away from where its window comes; its window must be the 608 x 226 of the main
# form at the scale.
start_at() {
    local scale=$1
    shift
    xdotool mousemove 0 0
    start_app "$title" env "$@" "$app"
    local size
    size=$("$probe" size "$(shot "$window" "scale${scale}_size")")
    [ "$size" = "$(screen "$scale" 608) $(screen "$scale" 226)" ] ||
        fail "the main window is $size at scale $scale"
}

# at SCALE X Y: the screen place, in the window, of a scale-1 point: the first screen pixel of
# its pixel.
at() {
    echo "$(screen "$1" "$2") $(screen "$1" "$3")"
}

# The same steps at scale 1, 2 and 1.5: the screenshots at 1 are the measure for the others.
start_window_manager
for scale in 1 2 1.5; do
    start_at $scale ZOVA_SCALE=$scale
    if [ $scale = 1 ]; then settled_shot scale1_initial; else expect_scaled "scale${scale}_initial" scale1_initial $scale; fi

    xdotool mousemove --window "$window" $(at $scale "${plus_ten[@]}") click 1
    if [ $scale = 1 ]; then
        settled_shot scale1_plus_ten
        [ "$("$probe" pixel "$out/scale1_initial.xwd" "${bar_one_grown[@]}")" != \
          "$("$probe" pixel "$out/scale1_plus_ten.xwd" "${bar_one_grown[@]}")" ] ||
            fail "\"+ 10\" did not grow the upper progress bar"
    else
        expect_scaled "scale${scale}_plus_ten" scale1_plus_ten $scale
    fi

    xdotool mousemove --window "$window" $(at $scale "${splitter_from[@]}") mousedown 1 \
            mousemove --window "$window" $(at $scale "${splitter_to[@]}") mouseup 1
    if [ $scale = 1 ]; then
        settled_shot scale1_dragged
        ! "$probe" scaled "$out/scale1_plus_ten.xwd" "$out/scale1_dragged.xwd" 1 >/dev/null ||
            fail "the drag did not move the form splitter"
    else
        expect_scaled "scale${scale}_dragged" scale1_dragged $scale
    fi

    "$probe" close "$window"
    expect_exit_status 0 "closing the main form at scale $scale"
done

# Ctrl + shows the running program a quarter larger, Ctrl 0 at its first factor again.
start_at 1 ZOVA_SCALE=1
wait_focus "$window" || fail "the main form does not have the keyboard"
xdotool key ctrl+equal
expect_scaled ctrl_plus scale1_initial 1.25
xdotool key ctrl+0
expect_scaled ctrl_zero scale1_initial 1
"$probe" close "$window"
expect_exit_status 0 "closing the main form after Ctrl + and Ctrl 0"

# The desktop's setting, as GNOME, KDE and Xfce write it, and no ZOVA_SCALE.
echo "Xft.dpi: 192" | xrdb -merge
start_at 2 -u ZOVA_SCALE
expect_scaled xft_dpi_initial scale1_initial 2
"$probe" close "$window"
expect_exit_status 0 "closing the main form at the desktop's scale"
xrdb -remove

# SDL reads the display's density from the X server itself only without RandR, whose screen on
# Xvfb has no physical size.
start_at 2 -u ZOVA_SCALE SDL_VIDEO_X11_XRANDR=0
expect_scaled density_initial scale1_initial 2
"$probe" close "$window"
expect_exit_status 0 "closing the main form at the display's scale"
stop_window_manager
