#!/usr/bin/env bash
# A display that fails the program, on an X server of the test's own. Stopped with SIGSTOP, it
# does not answer: the program must end promptly on SIGTERM, and by itself after its time limit,
# saying that the display does not answer. Killed while the program runs, the program must say
# that the connection was lost. Each time with a plain failure status.
# Usage: display_failure_test.sh PROGRAM NAME OUTPUT_DIR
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
app_parent=

# run_app SECONDS [COMMAND...]: starts the program on the server (under timeout, whose pid is
# app_parent), runs the command after that many seconds, and sets status, output and seconds
# (how long the program ran).
run_app() {
    local started=$SECONDS
    DISPLAY=$display timeout 60 "$app" >"$out/output" 2>&1 &
    local pid=$!
    app_parent=$pid
    sleep "$1"
    shift
    [ $# -gt 0 ] && "$@"
    status=0
    wait "$pid" || status=$?
    seconds=$((SECONDS - started))
    output=$(cat "$out/output")
    echo "status $status after ${seconds}s: $output"
}

# expect_plain_failure WHAT MESSAGE
expect_plain_failure() {
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] && [ "$status" -lt 128 ] ||
        fail "$1: expected a plain failure status"
    grep -qF "$name: " <<<"$output" && grep -qF "$2" <<<"$output" ||
        fail "$1: expected the message '$name: ... $2'"
}

terminate_app() {
    pkill -TERM -P "$app_parent"
}

run_app 1 terminate_app
expect_plain_failure "SIGTERM" "$expected"
[ "$seconds" -le 3 ] || fail "SIGTERM took ${seconds}s to end the program"
echo "ok: SIGTERM ends the wait at once"

run_app 0
expect_plain_failure "waiting" "$expected"
[ "$seconds" -le 15 ] || fail "the program waited ${seconds}s for the display"
echo "ok: the program gives up on the display by itself"

kill -CONT "$server"
kill_server() {
    kill -KILL "$server"
    server=
}
run_app 2 kill_server
expect_plain_failure "the server's end" "the connection to the display $display was lost"
echo "ok: a lost display ends the program plainly"
