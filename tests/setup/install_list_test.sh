#!/usr/bin/env bash
# Every font file the program and the tests draw with comes from a package the set-up installs,
# so that a fresh machine draws what the developer's machine draws. A font that only a
# developer's machine holds (installed by hand, or pulled in by some other package) fails here.
#
#   install_list_test.sh SOURCE_DIR FONT_FILES_PROBE
set -euo pipefail
source_dir=$1 probe=$2

if ! command -v dpkg >/dev/null; then
    echo "not a Debian system: nothing to check"
    exit 77
fi

# The faces named anywhere: the default face, the faces of the sample styles (the name ends each
# style file, from byte 133 on), the faces the tests name, the Windows faces that have free
# stand-ins, and the generic families unknown names end at.
faces=("MS Sans Serif" "")
for style in "$source_dir"/styles/*.tzs; do
    faces+=("$(tail -c +133 "$style")")
done
faces+=("DejaVu Sans" "DejaVu Serif" "DejaVu Sans Mono" "DejaVu Sans Condensed" "Noto Mono")
faces+=("Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "System")
faces+=("Arial" "Helvetica" "Times New Roman" "Courier New")
faces+=("sans-serif" "serif" "monospace")

mapfile -t listed < <(bash "$source_dir/scripts/install-deps.sh" --list test)
status=0
while read -r file; do
    [ -n "$file" ] || continue
    owner=$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | head -n 1 | cut -d: -f1) || true
    if [ -z "$owner" ]; then
        echo "FAIL: $file belongs to no package, so a fresh machine lacks it"
        status=1
    elif [[ " ${listed[*]} " != *" $owner "* ]]; then
        echo "FAIL: $file comes from $owner, which scripts/install-deps.sh does not install"
        status=1
    else
        echo "ok: $file ($owner)"
    fi
done < <("$probe" "${faces[@]}" | sort -u)
exit $status
