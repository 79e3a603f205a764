#!/usr/bin/env bash
# Writes the getting-started guide's first program into an empty folder, as a reader copies it:
# the guide's first cmake block as CMakeLists.txt and its first cpp block as first_window.cpp.
# Fails when the guide has no such blocks.
#
#   guide_first_program.sh GUIDE FOLDER
set -euo pipefail
guide=$1 folder=$2
first_block() {  # the first fenced block of the given language
    awk -v lang="$1" '$0 == "```" lang { inside = 1; next } inside && $0 == "```" { exit }
                      inside { print }' "$guide"
}
mkdir -p "$folder"
first_block cmake >"$folder/CMakeLists.txt"
first_block cpp >"$folder/first_window.cpp"
if [ ! -s "$folder/CMakeLists.txt" ] || [ ! -s "$folder/first_window.cpp" ]; then
    echo "guide_first_program: $guide has no first program" >&2
    exit 1
fi
