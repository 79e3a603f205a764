#!/usr/bin/env bash
# VIRErEzid enlarged on a virtual X server with a window manager: at ZOVA_SCALE=2, with the
# desktop's Xft.dpi at 192 (through xrdb), and without either on a display of 192 dots per inch,
# the main window is 1216 x 452 and at ZOVA_SCALE=1.5 it is 912 x 339; each shows the picture the
# headless screenshot draws at that factor, drawn at the screen's pixels (at 2 it is not the
# scale-1 picture in 2 x 2 blocks, and neither are the captions of the pack's controls, whose
# pictures are drawn at the screen's pixels too). A click at the enlarged place of "+ 10" grows the
# upper progress bar as at scale 1, and a drag of the form splitter in enlarged coordinates moves
# it as far as the same drag at scale 1. Ctrl + shows the running program's window at 1.25, as
# the headless screenshot at 1.25, and Ctrl 0 brings back the scale-1 picture.
# Usage: demo_scale_smoke_test.sh VIRErEzid SMOKE_PROBE OUTPUT_DIR SCREENSHOT_TOOL
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"
command -v xrdb >/dev/null || fail "xrdb is not installed"
screenshot_tool=$4

title="VIRErEzid v1.1"
# Main form client coordinates at scale 1.
plus_ten=(62 109)
bar_one_grown=(88 20)    # inside the upper progress bar (7..157 x 17..33) at 60 % only, above its text
splitter_from=(381 100)  # on the form splitter (379..384)
splitter_to=(351 100)
# After that drag: the splitter's face, and the panel right of it.
splitter_face=(353 100)
right_of_splitter=(370 100)
# Captions of the pack's controls, as X Y W H at scale 1: the "Load Style" button's, the upper
# progress bar's and the second check box's (each in 2 x 2 blocks while the pack drew its
# pictures at the logical size).
pack_captions=("55 191 60 16" "66 19 30 11" "214 44 60 13")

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

# expect_headless NAME SCALE: screenshots of window as NAME until one is the headless
# screenshot's main form at SCALE, then keeps it as NAME.png.
expect_headless() {
    local picture="$out/headless$2/main_form.png" path
    [ -f "$picture" ] || "$screenshot_tool" --scale "$2" "$out/headless$2" >/dev/null ||
        fail "the headless screenshot at scale $2 failed"
    for _ in $(seq 1 300); do
        path=$(shot "$window" "$1")
        if [ "$("$probe" find "$path" "$picture" 2>/dev/null)" = "0 0" ]; then
            "$probe" png "$path" "$out/$1.png"
            echo "ok: $1"
            return 0
        fi
        sleep 0.1
    done
    "$probe" png "$path" "$out/$1.png" || true
    fail "$1: the screenshot $out/$1.png is not the headless $picture"
}

# pixel_at NAME SCALE X Y: the colour of screenshot NAME at the screen place of scale-1 point X Y.
pixel_at() {
    "$probe" pixel "$out/$1.xwd" $(at "$2" "$3" "$4")
}

# The same steps at scale 1, 2 and 1.5, each picture against the headless one at its scale,
# the click and the drag against the scale-1 screenshots. Headless pictures of an earlier run
# may show an older build: they are drawn afresh.
rm -rf "$out"/headless*
start_window_manager
for scale in 1 2 1.5; do
    start_at $scale ZOVA_SCALE=$scale
    expect_headless "scale${scale}_initial" $scale
    if [ $scale = 2 ] && "$probe" scaled "$out/scale1_initial.xwd" "$out/scale2_initial.xwd" 2 \
            >/dev/null; then
        fail "at scale 2 the picture is the scale-1 one in 2 x 2 blocks"
    fi
    if [ $scale = 2 ]; then
        for caption in "${pack_captions[@]}"; do
            "$probe" blocks "$out/scale2_initial.xwd" 2 $caption >/dev/null &&
                fail "at scale 2 the caption at $caption is drawn in 2 x 2 blocks"
        done
        echo "ok: the pack's captions at scale 2 are not 2 x 2 blocks"
    fi

    xdotool mousemove --window "$window" $(at $scale "${plus_ten[@]}") click 1
    settled_shot "scale${scale}_plus_ten"
    [ "$(pixel_at "scale${scale}_initial" $scale "${bar_one_grown[@]}")" != \
      "$(pixel_at "scale${scale}_plus_ten" $scale "${bar_one_grown[@]}")" ] ||
        fail "\"+ 10\" did not grow the upper progress bar at scale $scale"

    xdotool mousemove --window "$window" $(at $scale "${splitter_from[@]}") mousedown 1 \
            mousemove --window "$window" $(at $scale "${splitter_to[@]}") mouseup 1
    settled_shot "scale${scale}_dragged"
    for point in "${splitter_face[*]}" "${right_of_splitter[*]}"; do
        [ "$(pixel_at "scale${scale}_dragged" $scale $point)" = \
          "$(pixel_at scale1_dragged 1 $point)" ] ||
            fail "at scale $scale the drag did not move the form splitter as at scale 1 ($point)"
        [ "$(pixel_at "scale${scale}_dragged" $scale $point)" != \
          "$(pixel_at "scale${scale}_plus_ten" $scale $point)" ] ||
            fail "at scale $scale the drag did not move the form splitter ($point)"
    done

    "$probe" close "$window"
    expect_exit_status 0 "closing the main form at scale $scale"
done

# Ctrl + shows the running program a quarter larger, Ctrl 0 at its first factor again.
start_at 1 ZOVA_SCALE=1
wait_focus "$window" || fail "the main form does not have the keyboard"
xdotool key ctrl+equal
expect_headless ctrl_plus 1.25
xdotool key ctrl+0
expect_headless ctrl_zero 1
"$probe" close "$window"
expect_exit_status 0 "closing the main form after Ctrl + and Ctrl 0"

# The desktop's setting, as GNOME, KDE and Xfce write it, and no ZOVA_SCALE.
echo "Xft.dpi: 192" | xrdb -merge
start_at 2 -u ZOVA_SCALE
expect_headless xft_dpi_initial 2
"$probe" close "$window"
expect_exit_status 0 "closing the main form at the desktop's scale"
xrdb -remove

# SDL reads the display's density from the X server itself only without RandR, whose screen on
# Xvfb has no physical size.
start_at 2 -u ZOVA_SCALE SDL_VIDEO_X11_XRANDR=0
expect_headless density_initial 2
"$probe" close "$window"
expect_exit_status 0 "closing the main form at the display's scale"
stop_window_manager
