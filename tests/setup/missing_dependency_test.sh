#!/usr/bin/env bash
# A configuration that misses a dependency stops with a message that names the set-up script
# and the option that builds without what needs it: SDL2 hidden from pkg-config, GoogleTest and
# Google Benchmark hidden from CMake.
#
#   missing_dependency_test.sh SOURCE_DIR GENERATOR
set -euo pipefail
source_dir=$1 generator=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every pkg-config module of the system but SDL2's.
mkdir "$scratch/modules"
IFS=: read -r -a module_dirs <<<"$(pkg-config --variable pc_path pkg-config)"
for dir in "${module_dirs[@]}"; do
    for module in "$dir"/*.pc; do
        [ -e "$module" ] && [ "$(basename "$module")" != sdl2.pc ] &&
            ln -sf "$module" "$scratch/modules/"
    done
done

# HIDDEN | EXPECTED SET-UP PURPOSE | EXPECTED OPTION | CMAKE OPTIONS
cases=(
    "SDL2|demo|-DZOVA_BUILD_SDL=OFF|"
    "GoogleTest|test|-DZOVA_BUILD_TESTS=OFF|-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"
    "Google Benchmark|test|-DZOVA_BUILD_BENCH=OFF|-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"
)
failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r hidden purpose option extra <<<"$entry"
    libdir=
    [ "$hidden" = SDL2 ] && libdir=$scratch/modules
    status=0
    output=$(PKG_CONFIG_LIBDIR=${libdir:-$(pkg-config --variable pc_path pkg-config)} \
        cmake -S "$source_dir" -B "$scratch/build" -G "$generator" $extra 2>&1) || status=$?
    rm -rf "$scratch/build"
    if [ $status -eq 0 ] || ! grep -qF "scripts/install-deps.sh $purpose" <<<"$output" ||
            ! grep -qF -- "$option" <<<"$output"; then
        echo "without $hidden: expected a failure naming install-deps.sh $purpose and $option:"
        echo "$output" | tail -n 20
        failures=1
    fi
done
[ $failures -eq 0 ] && echo "each missing dependency names the set-up script and the option"
exit $failures
