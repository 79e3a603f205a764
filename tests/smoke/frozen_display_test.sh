#!/usr/bin/env bash
# A display that does not answer: on an X server stopped with SIGSTOP, the program must end
# promptly on SIGTERM, and by itself after its time limit, saying that the display does not
# answer, with a plain failure status.
# Usage: frozen_display_test.sh PROGRAM NAME OUTPUT_DIR
# Exits with 77 (skipped) when Xvfb is not installed.
set -uo pipefail
app=$1
name=$2
out=$3
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipping"; exit 77; }
mkdir -p "$out"

server=
cleanup() {
    [ -n "$server" ] && { kill -CONT "$server"; kill "$server"; } 2>/dev/null
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# The server writes its display number once it accepts connections.
Xvfb -displayfd 1 -nolisten tcp -screen 0 640x480x24 >"$out/display" 2>"$out/xvfb.log" &
server=$!
for _ in $(seq 1 100); do
    [ -s "$out/display" ] && break
    sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb did not start"
display=":$(head -n 1 "$out/display")"
kill -STOP "$server"
expected="the display $display does not answer"

# run_app SIGNAL_AFTER: starts the program on the stopped server, sends SIGTERM after that many
# seconds (none when empty), and sets status, output and seconds (how long it ran).
run_app() {
    local started=$SECONDS
    DISPLAY=$display timeout 60 "$app" >"$out/output" 2>&1 &
    local pid=$!
    if [ -n "$1" ]; then
        sleep "$1"
        pkill -TERM -P "$pid"
    fi
    status=0
    wait "$pid" || status=$?
    seconds=$((SECONDS - started))
    output=$(cat "$out/output")
    echo "status $status after ${seconds}s: $output"
}

expect_plain_failure() {
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$status" -lt 128 ] ||
        fail "$1: expected a plain failure status"
    grep -qF "$name: " <<<"$output" && grep -qF "$expected" <<<"$output" ||
        fail "$1: expected the message '$name: ... $expected'"
}

run_app 1
expect_plain_failure "SIGTERM"
[ "$seconds" -le 3 ] || fail "SIGTERM took ${seconds}s to end the program"
echo "ok: SIGTERM ends the wait at once"

run_app ""
expect_plain_failure "waiting"
[ "$seconds" -le 15 ] || fail "the program waited ${seconds}s for the display"
echo "ok: the program gives up on the display by itself"
