#!/usr/bin/env bash
# Builds the Debian packages (libzovazodazuruv0, libzovazodazuruv-dev, zova-tools, virerezid)
# from a copy of the tree, so that nothing is written into the tree itself, and checks them with
# lintian, failing on any error. The packages and the build's log end up in OUT (default
# build/debian). Needs the build dependencies of debian/control (install-deps.sh test).
#
#   bash scripts/debian-packages.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
out=$(mkdir -p "${1:-build/debian}" && cd "${1:-build/debian}" && pwd)

fail() {
    echo "debian-packages: $*" >&2
    exit 1
}
for tool in dpkg-buildpackage dh lintian; do
    command -v "$tool" >/dev/null || fail "$tool is missing; as root run: bash scripts/install-deps.sh test"
done

# debian/changelog must name the version project() sets.
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "debian/changelog is at $changelog_version, CMakeLists.txt at $version"

# A clean copy of the source: in a git checkout its files, with the changes not yet committed;
# in an unpacked tarball everything but build folders.
work="$out/src"
copy="$work/zovazodazuruv-$version"
rm -rf "$work" && mkdir -p "$copy"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # A file deleted but not yet committed is left out.
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            [ -e "$source_dir/$file" ] && printf '%s\0' "$file"
        done | (cd "$source_dir" && xargs -0 cp --parents -t "$copy")
else
    tar -C "$source_dir" --exclude='./build*' --exclude="./${out#"$source_dir"/}" -cf - . |
        tar -C "$copy" -xf -
fi
cd "$copy"
if ! dpkg-buildpackage -us -uc -b -j"$(nproc)" >"$out/build.log" 2>&1; then
    tail -15 "$out/build.log" | cut -c1-300 >&2
    fail "dpkg-buildpackage failed (the whole log: $out/build.log)"
fi
cd "$work"
mv ./*.deb ./*.changes ./*.buildinfo "$out/"
changes=$(ls "$out"/zovazodazuruv_"$version"_*.changes)
lintian --fail-on error --tag-display-limit 0 "$changes" >"$out/lintian.log" 2>&1 ||
    { cat "$out/lintian.log" >&2; fail "lintian reports errors"; }
echo "debian packages in $out: $(cd "$out" && ls ./*.deb | xargs -n1 basename | tr '\n' ' ')"
echo "lintian: $(grep -c '^E:' "$out/lintian.log" || true) errors, $(grep -c '^W:' "$out/lintian.log" || true) warnings"
