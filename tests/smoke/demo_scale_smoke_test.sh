#!/usr/bin/env bash
# VIRErEzid enlarged on a virtual X server with a window manager: at ZOVA_SCALE=2, and without
# the variable on a display of 192 dots per inch, the main window is 1216 x 452 and shows the
# scale-1 picture with every pixel doubled; a click at the doubled place of "+ 10" grows the
# upper progress bar as at scale 1, and a drag of the form splitter in doubled coordinates
# moves it as far as the same drag at scale 1.
# Usage: demo_scale_smoke_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"

title="VIRErEzid v1.1"
# Main form client coordinates at scale 1.
plus_ten=(62 109)
bar_one_grown=(90 25)    # inside the upper progress bar (7..157 x 17..33) at 60 % only
splitter_from=(381 100)  # on the form splitter (379..384)
splitter_to=(351 100)

# start_at SCALE ENV...: the demo started with the environment changes ENV (env's arguments),
# the pointer away from where its window comes; its window must be SCALE times the 608 x 226
# of the main form.
start_at() {
    local scale=$1
    shift
    xdotool mousemove 0 0
    start_app "$title" env "$@" "$app"
    local size
    size=$("$probe" size "$(shot "$window" "scale${scale}_size")")
    [ "$size" = "$((608 * scale)) $((226 * scale))" ] ||
        fail "the main window is $size at scale $scale"
}

# at SCALE X Y: the screen place, in the window, of a scale-1 point.
at() {
    echo $(($2 * $1)) $(($3 * $1))
}

# The same steps at scale 1 and 2: the screenshots at 1 are the measure for those at 2.
start_window_manager
for scale in 1 2; do
    start_at $scale ZOVA_SCALE=$scale
    if [ $scale -eq 1 ]; then settled_shot scale1_initial; else expect_scaled scale2_initial scale1_initial 2; fi

    xdotool mousemove --window "$window" $(at $scale "${plus_ten[@]}") click 1
    if [ $scale -eq 1 ]; then
        settled_shot scale1_plus_ten
        [ "$("$probe" pixel "$out/scale1_initial.xwd" "${bar_one_grown[@]}")" != \
          "$("$probe" pixel "$out/scale1_plus_ten.xwd" "${bar_one_grown[@]}")" ] ||
            fail "\"+ 10\" did not grow the upper progress bar"
    else
        expect_scaled scale2_plus_ten scale1_plus_ten 2
    fi

    xdotool mousemove --window "$window" $(at $scale "${splitter_from[@]}") mousedown 1 \
            mousemove --window "$window" $(at $scale "${splitter_to[@]}") mouseup 1
    if [ $scale -eq 1 ]; then
        settled_shot scale1_dragged
        ! "$probe" scaled "$out/scale1_plus_ten.xwd" "$out/scale1_dragged.xwd" 1 >/dev/null ||
            fail "the drag did not move the form splitter"
    else
        expect_scaled scale2_dragged scale1_dragged 2
    fi

    "$probe" close "$window"
    expect_exit_status 0 "closing the main form at scale $scale"
done

# SDL reads the display's density from the X server itself only without RandR, whose screen on
# Xvfb has no physical size.
start_at 2 -u ZOVA_SCALE SDL_VIDEO_X11_XRANDR=0
expect_scaled density_initial scale1_initial 2
"$probe" close "$window"
expect_exit_status 0 "closing the main form at the display's scale"
stop_window_manager
