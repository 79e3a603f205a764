#!/usr/bin/env bash
# Builds host/ and pack/ for 64-bit Arm (aarch64) with Debian's cross compiler and the arm64
# libraries of multiarch, then runs the headless render, paint and text tests under qemu-user:
# the portable kernels on another architecture, and every processor guard of the x86 ones.
# Needs what install-deps.sh test installs (the arm64 architecture added to dpkg).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZOVA_ARM64_BUILD:-build-arm64}
jobs=$(nproc)

# Warnings are held to errors by the x86-64 build of the test command; here they are only shown,
# since GCC's optimised builds warn of some things its debug builds do not.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
      -DZOVA_BUILD_SDL=OFF -DZOVA_BUILD_BENCH=OFF -DZOVA_WERROR=OFF
libraries=(host_gfx host_ui host_widgets host_dialogs host_backend_headless
           pack_core pack_render pack_paint pack_style pack_input pack_controls)
mapfile -t tests < <(ninja -C "$build" -t targets all |
    grep -oE '^tests/(pack/render/render|pack/paint/paint|gfx/gfx_(draw_)?text)_[a-z_]+_test' |
    sort -u)
cmake --build "$build" -j "$jobs" --target "${libraries[@]}" "${tests[@]##*/}"

# The fonts every test sees, as ctest gives them (cmake/ZovaTestFonts.cmake).
FONTCONFIG_FILE="$(cd "$build" && pwd)/test-fonts/fonts.conf"
export FONTCONFIG_FILE
failed=0
for test in "${tests[@]}"; do
    echo "== aarch64 ${test##*/}"
    # A test that hangs under emulation fails instead of holding the command up.
    timeout 300 qemu-aarch64-static -L /usr/aarch64-linux-gnu "$build/$test" --gtest_brief=1 ||
        failed=1
done
exit "$failed"
