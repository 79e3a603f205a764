#!/usr/bin/env bash
# Prints one line for every include of one library folder's header by a file of another:
#   FROM TO FILE INCLUDED
# A library folder is demo/ or a path two levels deep under host/ or pack/ (host/ui,
# host/backend, pack/core, ...); the includes looked at are the quoted "demo/...", "host/..."
# and "pack/..." ones.
#
# Usage: include_edges.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
folders=()
for folder in demo host pack; do
    [ -d "$folder" ] && folders+=("$folder")
done
[ ${#folders[@]} -gt 0 ] || exit 0

find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 -r awk '
        function folder(path,    parts) {
            split(path, parts, "/")
            return parts[1] == "demo" ? "demo" : parts[1] "/" parts[2]
        }
        match($0, /^[ \t]*#[ \t]*include[ \t]+"(demo|host|pack)\/[^"]+"/) {
            included = substr($0, RSTART, RLENGTH)
            sub(/^[^"]*"/, "", included); sub(/"$/, "", included)
            if (folder(included) != folder(FILENAME))
                print folder(FILENAME), folder(included), FILENAME, included
        }'
