#!/usr/bin/env bash
# The set-up script run by a user who is not root, on a system without sudo, with packages
# missing: it installs nothing, fails, and says what to run as root.
#
#   install_deps_without_root_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A command path with what the script uses, an unprivileged id, nothing installed and no sudo.
mkdir "$scratch/bin"
for tool in grep cat dirname; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
printf '#!/bin/sh\necho 1000\n' >"$scratch/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/dpkg-query"
for tool in apt-get sudo; do
    printf '#!/bin/sh\necho "%s was run" >>"%s"\n' "$tool" "$scratch/ran" >"$scratch/bin/$tool"
done
chmod +x "$scratch/bin/"*
rm "$scratch/bin/sudo"

status=0
output=$(PATH=$scratch/bin "$BASH" "$source_dir/scripts/install-deps.sh" demo 2>&1) || status=$?
fail() {
    echo "FAIL: $1"
    echo "$output"
    exit 1
}
[ $status -ne 0 ] || fail "it succeeded"
[ ! -e "$scratch/ran" ] || fail "it ran $(cat "$scratch/ran")"
grep -q "not found" <<<"$output" && fail "a command was missing"
grep -qF "As root, run" <<<"$output" || fail "it does not say what to run as root"
grep -qF "bash $source_dir/scripts/install-deps.sh demo" <<<"$output" ||
    fail "it does not name the set-up script"
grep -qF "libsdl2-dev" <<<"$output" || fail "it does not name the missing packages"
echo "without root or sudo the set-up says what to run as root"
