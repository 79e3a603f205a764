#!/usr/bin/env bash
# Fails when two library folders include each other, directly or through others.
#
# A library folder is a path two levels deep under host/ or pack/ (host/ui, host/backend,
# pack/core, ...); a file's folder depends on every other folder whose headers it includes as
# "host/..." or "pack/...". Dependencies must point one way, down the layers of the README.
#
# Usage: include_cycles.sh [source-root]   (default: the repository this script lives in)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/../.." && pwd)"}
cd "$root"

find host pack -type f \( -name '*.h' -o -name '*.cpp' \) -print 2>/dev/null | sort |
    while IFS= read -r file; do
        awk -v file="$file" '
            function folder(path,    parts) { split(path, parts, "/"); return parts[1] "/" parts[2] }
            match($0, /^[ \t]*#[ \t]*include[ \t]+"(host|pack)\/[^"]+"/) {
                included = substr($0, RSTART, RLENGTH)
                sub(/^[^"]*"/, "", included); sub(/"$/, "", included)
                if (folder(included) != folder(file)) print folder(file), folder(included)
            }' "$file"
    done |
    sort -u |
    awk '
        { edge[$1, $2] = 1; node[$1] = 1; node[$2] = 1 }
        END {
            # Transitive closure (Floyd-Warshall on reachability); a handful of folders.
            for (k in node) for (i in node) if ((i, k) in edge) for (j in node)
                if ((k, j) in edge) edge[i, j] = 1
            cycles = 0
            for (a in node) for (b in node)
                if (a < b && (a, b) in edge && (b, a) in edge) {
                    print "include cycle: " a " <-> " b
                    cycles = 1
                }
            if (!cycles) print "no include cycle between library folders"
            exit cycles
        }'
