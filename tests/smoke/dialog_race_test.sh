#!/usr/bin/env bash
# Message boxes closed while SDL's wake-up messages to their windows are still on their way
# (dialog_race_app.cpp): the program must live through every late message, report none of them,
# report an error about a window that never existed once, and end with 0, also when a late
# message's error comes in only while SDL stops.
# Usage: dialog_race_test.sh DIALOG_RACE_APP SMOKE_PROBE OUTPUT_DIR BOXES
# Exits with 77 (skipped) when xvfb-run is not installed.
set -euo pipefail
source "$(dirname "$0")/smoke_lib.sh" "$@"
boxes=$4

status=0
output=$(timeout 300 "$app" "$boxes" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q "^$boxes boxes closed" <<<"$output" || fail "the program did not close $boxes boxes"
echo "ok: $boxes boxes closed under late wake-ups"
# Only the two messages to a window that never existed draw a report, and only one.
reports=$(grep -c "X server refused" <<<"$output" || true)
[ "$reports" -eq 1 ] || fail "expected one report of an unexpected X error, got $reports"
grep -q "BadWindow" <<<"$output" || fail "the report does not name the error"
echo "ok: an unexpected X error is reported once and the program goes on"
