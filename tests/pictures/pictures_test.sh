#!/usr/bin/env bash
# Every picture under docs/images is what its program draws today, and every one is drawn by
# one: a change of look fails here until its pictures are drawn again.
#
#   pictures_test.sh SOURCE_DIR BUILD_DIR OUTPUT_DIR
set -euo pipefail
source_dir=$1 build_dir=$2 out=$3

rm -rf "$out"
mkdir -p "$out"
bash "$source_dir/scripts/update-pictures.sh" --draw "$build_dir" "$out"
status=0
for picture in "$source_dir"/docs/images/*.png; do
    name=$(basename "$picture")
    if [ ! -f "$out/$name" ]; then
        echo "FAIL: docs/images/$name is drawn by no program of scripts/update-pictures.sh"
        status=1
    elif ! cmp -s "$picture" "$out/$name"; then
        echo "FAIL: docs/images/$name differs from what is drawn now ($out/$name)"
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "Draw them again with: bash scripts/update-pictures.sh, and look at them before committing."
fi
exit $status
