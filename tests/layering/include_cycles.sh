#!/usr/bin/env bash
# Fails when two library folders include each other, directly or through others, naming each
# such pair (include_edges.sh says what a library folder is).
#
# Usage: include_cycles.sh [SOURCE_ROOT]   (default: the repository this script lives in)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-"$here/../.."}

bash "$here/include_edges.sh" "$root" |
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
