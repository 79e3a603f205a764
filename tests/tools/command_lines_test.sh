#!/usr/bin/env bash
# Runs each program as a user would: --help prints the usage on standard output and exits 0,
# --version prints the package's version, and an unknown option or an extra argument prints the
# usage on standard error, exits 2 and makes nothing. gallery, given a folder name that starts
# with '-', makes no such folder. No program needs a display for any of this.
#
#   command_lines_test.sh VERSION OUTPUT_DIR PROGRAM...
set -uo pipefail
version=$1 out=$2
shift 2
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect STATUS STDOUT_PATTERN STDERR_PATTERN PROGRAM ARGS...: runs in an empty folder; an empty
# pattern means the stream must be empty.
expect() {
    local status=$1 out_pattern=$2 err_pattern=$3 program=$4
    shift 4
    local name
    name=$(basename "$program")
    rm -rf "$out/run" && mkdir -p "$out/run"
    (cd "$out/run" && env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$out/stdout" 2>"$out/stderr")
    local got=$?
    local what="$name $*"
    [ "$got" = "$status" ] || fail "$what: exit $got, not $status"
    for stream in stdout stderr; do
        local pattern=$out_pattern
        [ "$stream" = stderr ] && pattern=$err_pattern
        if [ -z "$pattern" ]; then
            [ ! -s "$out/$stream" ] || fail "$what: unexpected $stream: $(head -3 "$out/$stream")"
        else
            grep -q -E -- "$pattern" "$out/$stream" || fail "$what: $stream lacks /$pattern/: $(head -3 "$out/$stream")"
        fi
    done
    [ -z "$(ls -A "$out/run")" ] || fail "$what: made $(ls -A "$out/run")"
}

mkdir -p "$out"
for program in "$@"; do
    name=$(basename "$program")
    expect 0 "^usage: $name" "" "$program" --help
    expect 0 "^$name \\(ZOVAzOdazuruv\\) $version\$" "" "$program" --version
    expect 2 "" "^$name: unknown option --frobnicate" "$program" --frobnicate
    expect 2 "" "^usage: $name" "$program" --frobnicate
done
for program in "$@"; do
    case $(basename "$program") in
        tzstyle) expect 2 "" "unexpected argument extra" "$program" show a.tzs extra
                 expect 2 "" "unknown command frob" "$program" frob a.tzs ;;
        screenshot) expect 2 "" "unexpected argument b" "$program" a b ;;
        gallery) expect 2 "" "unknown option -pictures" "$program" -pictures
                 expect 2 "" "unexpected argument b" "$program" a b ;;
        VIRErEzid) expect 2 "" "unexpected argument extra" "$program" extra ;;
    esac
done
[ "$failures" -eq 0 ] || exit 1
echo "command lines: $# programs answer --help, --version and mistakes"
