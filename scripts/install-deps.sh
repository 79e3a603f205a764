#!/usr/bin/env bash
# Installs the Debian packages one purpose needs, asking apt only for what is missing, so that a
# second run costs nothing. Needs root or sudo.
#
#   install-deps.sh demo          what building and running VIRErEzid needs
#   install-deps.sh test          that, and what building and running every test needs
#   install-deps.sh --list PURPOSE  prints the packages of PURPOSE, one a line, and installs nothing
#
# Every file the build, the program or a test uses beyond the minimal base system comes from a
# package listed here; the test command checks that for the font files (tests/setup).
# Without root or sudo it says what to run as root.
set -euo pipefail

# Building the libraries and the demo, and running the demo: compiler and build tools, the
# libraries the host links (HarfBuzz shapes text, ICU gives its bidirectional order and its
# breaks, libdbus carries the accessibility bridge), the fonts the program draws with (DejaVu
# Sans and Serif from core, the condensed UI face and the obliques from extra), and for Wayland
# Mesa's software GL (SDL shows a window's pixels there through a GL texture) and libdecor's
# plugin (the title bars a Wayland window draws itself).
demo_packages=(
    build-essential
    cmake
    ninja-build
    pkg-config
    libsdl2-dev
    libfreetype-dev
    libfontconfig-dev
    libpng-dev
    libharfbuzz-dev
    libicu-dev
    libdbus-1-dev
    fonts-dejavu-core
    fonts-dejavu-extra
    libgl1-mesa-dri
    libdecor-0-plugin-1-cairo
)

# Beyond the demo's: clang and its run-time libraries for the fuzz targets, GoogleTest, Google
# Benchmark, cairo and Pango for the comparison benches, a virtual X server, a window manager
# and the tools that drive, inspect and photograph real windows and set the desktop's X
# resources (xrdb), a Wayland compositor that runs nested in the virtual X server (weston), the
# faces the font tests resolve (Liberation, and Noto Mono for a family with one upright face),
# small faces for the scripts DejaVu lacks (Noto for Arabic, Hebrew, Devanagari and Thai,
# WenQuanYi Micro Hei for Chinese and Japanese, Noto Color Emoji), fontTools to make the tests'
# font of coloured layers again (tests/fonts), and the Unicode conformance files the text tests
# read; Doxygen for the API reference; debhelper and help2man to build the
# Debian packages, lintian and debootstrap to check them and install them in a bare Debian 12;
# for the accessibility test, a session bus, the AT-SPI2 bus launcher and registry, the Python
# client a screen reader uses and GTK 3, whose small window the test reads first to show the
# environment works; IBus and its Pinyin engine for the edit box's input method test; and for the arm64 build of host/ and pack/ (scripts/test-arm64.sh) the
# cross compiler, qemu-user and the arm64 libraries it links, from dpkg's arm64 architecture,
# which is added when a package needs it.
test_packages=(
    clang
    libclang-rt-14-dev
    clang-format  # the format check, scripts/check-format.sh
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libcairo2-dev
    libpango1.0-dev
    xvfb
    xauth
    xdotool
    x11-apps
    x11-utils
    x11-xserver-utils
    openbox
    weston
    libx11-dev
    fonts-liberation2
    fonts-noto-mono
    fonts-noto-core
    fonts-wqy-microhei
    fonts-noto-color-emoji
    python3-fonttools
    unicode-data
    doxygen
    debhelper
    lintian
    debootstrap
    help2man
    dbus
    at-spi2-core
    python3-pyatspi
    python3-gi
    gir1.2-gtk-3.0
    ibus
    ibus-libpinyin
    g++-aarch64-linux-gnu
    qemu-user-static
    libfreetype-dev:arm64
    libfontconfig-dev:arm64
    libpng-dev:arm64
    libharfbuzz-dev:arm64
    libicu-dev:arm64
    libgtest-dev:arm64
    libgmock-dev:arm64
    libdbus-1-dev:arm64
)

usage() {
    echo "usage: install-deps.sh [--list] demo|test" >&2
    exit 2
}

list_only=false
if [ "${1:-}" = "--list" ]; then
    list_only=true
    shift
fi
case "${1:-}" in
    demo) packages=("${demo_packages[@]}") ;;
    test) packages=("${demo_packages[@]}" "${test_packages[@]}") ;;
    *) usage ;;
esac
if $list_only; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    cat >&2 <<EOF
install-deps.sh: these packages are missing: ${missing[*]}
Installing them needs root; this user is not root and sudo is not installed. As root, run
    bash $(cd "$(dirname "$0")" && pwd)/install-deps.sh $1
(or: apt-get install --no-install-recommends ${missing[*]}), then run this command again.
EOF
    exit 1
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':arm64$' &&
    ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
