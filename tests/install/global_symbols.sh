#!/usr/bin/env bash
# Lists the symbols that static libraries define for programs to link against and fails on any
# that sits in the global namespace without being one of the system's own names: the pack's
# internals live in namespace zova and the host's in namespace host, so a program's function of
# the same name can never clash with ours.
#
#   global_symbols.sh ALLOWED_NAMES LIBRARY...
#
# ALLOWED_NAMES holds one name a line ('#' starts a comment). A symbol is judged by the outermost
# name in its mangled form: the namespace or class that encloses it, or the function itself.
# Names reserved to the implementation (a leading "__": the sanitizer run-time's hooks, which a
# sanitizer build defines) are not a program's to clash with and are let through.
set -euo pipefail
allowed=$1
shift
[ -r "$allowed" ] || { echo "global_symbols: cannot read $allowed" >&2; exit 2; }
[ $# -gt 0 ] || { echo "global_symbols: no library given" >&2; exit 2; }

outermost() {
    awk '
    function source_name(s,    len) {
        if (!match(s, /^[0-9]+/)) return ""
        len = substr(s, 1, RLENGTH) + 0
        return substr(s, RLENGTH + 1, len)
    }
    {
        s = $0
        if (s !~ /^_Z/) { print s; next }          # an unmangled C name or a global variable
        s = substr(s, 3)
        sub(/^(T[hv]n?[0-9]+_(n?[0-9]+_)?)/, "", s)   # thunks name the function they reach
        sub(/^(TI|TS|TV|TT|TW|TH|GV|GR)/, "", s)     # type information, vtables, guards
        sub(/^_Z/, "", s)
        sub(/^Z/, "", s)                              # a local entity: its enclosing function
        sub(/^N[rVK]*/, "", s)                        # a nested name, with its qualifiers
        if (s ~ /^S/) { print "std"; next }           # std and its abbreviations
        name = source_name(s)
        if (name != "") print name
    }'
}

# A shared library is judged by what it exports, less the linker's own markers.
found=$(for library in "$@"; do
            case "$library" in
                *.so*) nm -D --defined-only "$library" 2>/dev/null |
                           grep -v -w -E '_edata|_end|__bss_start|_init|_fini' ;;
                *) nm --defined-only --extern-only "$library" 2>/dev/null ;;
            esac | awk 'NF == 3 && $2 != "U" { print $3 }'
        done | outermost | sort -u)
names=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$allowed" | grep -v '^$' | sort -u)
stray=$(comm -23 <(printf '%s\n' "$found") <(printf '%s\n' $names host zova std __gnu_cxx | sort -u) |
        grep -v -e '^DW\.ref\.' -e '^__' || true)
if [ -n "$stray" ]; then
    echo "global names that are not the system's own (put them in namespace zova or host):" >&2
    printf '  %s\n' $stray >&2
    exit 1
fi
echo "global symbols: only the system's own names"
