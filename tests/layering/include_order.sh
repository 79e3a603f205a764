#!/usr/bin/env bash
# Fails on every include that goes against the layer order of allowed_edges.txt (or of the list
# given), naming the file, the header and the two folders; a library folder missing from the
# list fails too, so that a new one is placed in the order before it is used.
#
# Usage: include_order.sh [SOURCE_ROOT [ALLOWED_EDGES]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-"$here/../.."}
allowed=${2:-"$here/allowed_edges.txt"}
[ -r "$allowed" ] || { echo "cannot read the layer list $allowed" >&2; exit 2; }

bash "$here/include_edges.sh" "$root" |
    awk -v allowed="$allowed" '
        BEGIN {
            while ((getline line < allowed) > 0) {
                sub(/#.*/, "", line)
                if (line !~ /[^ \t]/) continue
                if (split(line, side, ":") != 2) {
                    print allowed ": not FOLDER: FOLDERS...: " line
                    broken = 1
                    break
                }
                gsub(/[ \t]/, "", side[1])
                listed[side[1]] = 1
                count = split(side[2], below, /[ \t]+/)
                for (i = 1; i <= count; i++) if (below[i] != "") uses[side[1], below[i]] = 1
            }
            # What each folder may use through the folders it may use (a handful of folders).
            for (k in listed) for (i in listed) if ((i, k) in uses) for (j in listed)
                if ((k, j) in uses) uses[i, j] = 1
        }
        broken { next }
        {
            from = $1; to = $2; file = $3; header = $4
            if (!(from in listed) || !(to in listed)) {
                unlisted = !(from in listed) ? from : to
                print file ": the folder " unlisted " has no place in " allowed
                wrong = 1
            } else if (!((from, to) in uses)) {
                print file ": includes " header ", but " from " may not use " to
                wrong = 1
            }
        }
        END {
            if (broken) exit 2
            if (wrong) exit 1
            print "every include follows the layer order"
        }'
