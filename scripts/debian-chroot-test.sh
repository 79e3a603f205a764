#!/usr/bin/env bash
# Installs the Debian packages that debian-packages.sh built into a bare Debian 12 (debootstrap
# --variant=minbase bookworm) and uses them as a newcomer would: the tools answer --version and
# draw the demo's forms, the guide's first program builds with CMake and says plainly that there
# is no display, and the headless example builds with pkg-config and draws its picture.
#
#   bash scripts/debian-chroot-test.sh PACKAGES_DIR
#
# Needs root (a chroot; without it, it says so and exits with 77, skipped) and, the first time, Debian's mirror: the bare system and the same system
# with what the packages need installed are kept as tarballs in ZOVA_CHROOT_CACHE (default
# /var/cache/zovazodazuruv), so that a rerun extracts one and installs only the packages. Every
# step is bounded in time.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
packages=$(cd "${1:?usage: debian-chroot-test.sh PACKAGES_DIR}" && pwd)
cache=${ZOVA_CHROOT_CACHE:-/var/cache/zovazodazuruv}
mirror=${ZOVA_DEBIAN_MIRROR:-http://deb.debian.org/debian}

fail() {
    echo "FAIL: debian-chroot-test: $*" >&2
    exit 1
}
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: debian-chroot-test needs root for a chroot"
    exit 77
fi
command -v debootstrap >/dev/null ||
    fail "debootstrap is missing; as root run: bash scripts/install-deps.sh test"
mapfile -t debs < <(find "$packages" -maxdepth 1 -name '*.deb' ! -name '*-dbgsym_*' | sort)
[ ${#debs[@]} -eq 4 ] || fail "expected the 4 packages in $packages, found ${#debs[@]}"
ours=$(for deb in "${debs[@]}"; do dpkg-deb -f "$deb" Package; done)

# What the packages need from Debian, and the tools a newcomer builds with.
needed=$(for deb in "${debs[@]}"; do dpkg-deb -f "$deb" Depends; done | tr ',' '\n' |
         sed -e 's/|.*//' -e 's/(.*)//' -e 's/[[:space:]]//g' | grep -v -x -F "$ours" |
         sort -u | tr '\n' ' ')
needed="build-essential cmake $needed"

root=$(mktemp -d "${TMPDIR:-/tmp}/zova-chroot.XXXXXX")
cleanup() {
    for mount in "$root/proc" "$root/dev"; do
        mountpoint -q "$mount" && umount -l "$mount"
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
in_root() { timeout "$1" chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
                HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "${@:2}"; }
enter() {
    mount --bind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
}
leave() { umount -l "$root/proc" "$root/dev"; }

mkdir -p "$cache"
bare="$cache/bookworm-minbase.tar.gz"
ready="$cache/bookworm-ready-$(echo "$needed" | sha256sum | cut -c1-16).tar.gz"
if [ -f "$ready" ]; then
    tar -C "$root" -xzf "$ready"
    enter
else
    if [ -f "$bare" ]; then
        tar -C "$root" -xzf "$bare"
    else
        timeout 900 debootstrap --variant=minbase bookworm "$root" "$mirror" >"$packages/debootstrap.log" 2>&1 ||
            fail "debootstrap failed (see $packages/debootstrap.log)"
        tar -C "$root" -czf "$bare.part" . && mv "$bare.part" "$bare"
    fi
    enter
    # shellcheck disable=SC2086  # one word a package
    { in_root 300 apt-get update -qq && in_root 1200 apt-get install -y -qq --no-install-recommends $needed; } \
        >"$packages/chroot-apt.log" 2>&1 || fail "installing what the packages need (see $packages/chroot-apt.log)"
    in_root 60 apt-get clean
    leave
    tar -C "$root" -czf "$ready.part" . && mv "$ready.part" "$ready"
    enter
fi

# The packages, from files: everything they depend on is there already, so dpkg alone does it.
mkdir -p "$root/tmp/debs"
cp "${debs[@]}" "$root/tmp/debs/"
in_root 120 sh -c 'dpkg -i /tmp/debs/*.deb' >"$packages/chroot-install.log" 2>&1 ||
    { cat "$packages/chroot-install.log"; fail "the packages do not install"; }

version=$(dpkg-deb -f "${debs[0]}" Version)
for tool in tzstyle screenshot gallery VIRErEzid; do
    [ "$(in_root 30 "$tool" --version)" = "$tool (ZOVAzOdazuruv) $version" ] ||
        fail "$tool --version does not say $version"
done
in_root 60 screenshot /tmp/shots >/dev/null || fail "screenshot did not draw the forms"
[ -s "$root/tmp/shots/main_form.png" ] && [ -s "$root/tmp/shots/form2.png" ] ||
    fail "screenshot wrote no pictures"

# The guide's first program, from an empty folder, with CMake.
bash tests/install/guide_first_program.sh docs/getting-started.md "$root/root/first" ||
    fail "the guide has no first program"
in_root 300 sh -c 'cd /root/first && cmake -S . -B build && cmake --build build' >"$packages/chroot-first.log" 2>&1 ||
    { tail -30 "$packages/chroot-first.log"; fail "the guide's first program does not build"; }
if in_root 30 /root/first/build/first_window >"$packages/chroot-run.log" 2>&1; then
    fail "first_window ran without a display"
fi
grep -q display "$packages/chroot-run.log" || fail "first_window did not say that there is no display"

# The headless example through pkg-config, and its picture.
cp "$source_dir/examples/headless_png.cpp" "$root/root/"
in_root 300 sh -c 'cd /root && c++ -std=c++20 headless_png.cpp -o headless_png $(pkg-config --cflags --libs zovazodazuruv) && ./headless_png card.png' \
    >"$packages/chroot-headless.log" 2>&1 || { cat "$packages/chroot-headless.log"; fail "headless_png"; }
[ -s "$root/root/card.png" ] || fail "headless_png drew no picture"

echo "debian chroot test: ${#debs[@]} packages installed in a bare Debian 12, the guide's program and the headless example built and run"
