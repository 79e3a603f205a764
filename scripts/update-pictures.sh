#!/usr/bin/env bash
# Draws every picture under docs/images again with the programs that make them, so that a change
# of look and its pictures land together. The test command fails while a picture differs
# (tests/pictures).
#
#   update-pictures.sh [BUILD_DIR]           builds the drawing programs in BUILD_DIR (default
#                                            build-test, the test command's) and rewrites
#                                            docs/images
#   update-pictures.sh --draw BUILD_DIR DIR  only draws, into DIR, with the programs built there
set -euo pipefail
cd "$(dirname "$0")/.."

programs=(screenshot fade_strip dense_strip example_headless_png example_six_controls tzstyle
          script_samples)
# The styles whose main form the documents show.
styles=(blue warm steel)

# draw TOOLS_DIR OUT_DIR
draw() {
    local tools=$1 out=$2 work
    work=$(mktemp -d)
    "$tools/screenshot" "$work" >/dev/null
    cp "$work/main_form.png" "$work/form2.png" "$out/"
    for style in "${styles[@]}"; do
        "$tools/screenshot" --style "styles/$style.tzs" "$work" >/dev/null
        cp "$work/main_form_$style.png" "$out/"
    done
    # The preview sheet of the default style, with the check's findings.
    "$tools/tzstyle" new "$work/look.tzs"
    "$tools/tzstyle" preview "$work/look.tzs" --png "$out/preview.png"
    rm -rf "$work"
    "$tools/fade_strip" "$out/fade_strip.png"
    "$tools/dense_strip" "$out/dense_strip.png"
    "$tools/script_samples" "$out/script_samples.png"
    "$tools/example_headless_png" "$out/headless_card.png" >/dev/null
    "$tools/example_six_controls" --png "$out/six_controls.png"
}

if [ "${1:-}" = "--draw" ]; then
    draw "$2/tools" "$3"
    exit 0
fi
build=${1:-build-test}
if [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOVA_BUILD_TESTS=OFF \
        -DZOVA_BUILD_BENCH=OFF
fi
cmake --build "$build" --target "${programs[@]}"
# The pictures show the test fonts, as the test that compares them does, not this machine's.
export FONTCONFIG_FILE="$(cd "$build" && pwd)/test-fonts/fonts.conf"
draw "$build/tools" docs/images
git status --short docs/images 2>/dev/null || true
