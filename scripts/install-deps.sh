#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with. Asks apt only for what is
# missing, so a second run costs nothing. Needs root or sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev
    xvfb xauth xdotool x11-apps x11-utils openbox libx11-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
