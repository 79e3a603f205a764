#!/usr/bin/env bash
# A display that fails the program, on an X server of the test's own. Stopped with SIGSTOP, it
# does not answer: the program must end promptly on SIGTERM, leaving no process behind, and by
# itself after its time limit, saying that the display does not answer. Stopped while the program
# shows its window, SIGTERM must still end the program within a few seconds (without closing its
# windows, which would wait for the server), saying so. Killed while the program runs, the
# program must say that the connection was lost. Each time with a plain failure status.
# Usage: display_failure_test.sh PROGRAM NAME TITLE OUTPUT_DIR
# (NAME: what the program calls itself in its messages; TITLE: the title of its window)
# Exits with 77 (skipped) when Xvfb or xdotool is not installed.
set -uo pipefail
app=$1
name=$2
title=$3
out=$4
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipping"; exit 77; }
done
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
# (how long the program ran) and ended (when it ended, in $SECONDS).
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
    ended=$SECONDS
    seconds=$((ended - started))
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

# Once the program waits on the server: it, or the child that probes the display for it, has a
# socket open (the connection).
terminate_app() {
    local pid probe
    for _ in $(seq 1 300); do
        pid=$(pgrep -P "$app_parent")
        probe=$( [ -n "$pid" ] && pgrep -P "$pid")
        for waiting in $pid $probe; do
            ls -l "/proc/$waiting/fd" 2>/dev/null | grep -q "socket:" && break 2
        done
        sleep 0.1
    done
    sleep 0.5
    kill -TERM "$pid"
    signalled=$SECONDS
}

run_app 0 terminate_app
expect_plain_failure "SIGTERM" "$expected"
[ $((ended - signalled)) -le 2 ] || fail "SIGTERM took $((ended - signalled))s to end the program"
left=$(pgrep -f -x "$app") && fail "the program left processes behind: $left"
echo "ok: SIGTERM ends the wait at once"

run_app 0
expect_plain_failure "waiting" "$expected"
[ "$seconds" -le 15 ] || fail "the program waited ${seconds}s for the display"
echo "ok: the program gives up on the display by itself"

kill -CONT "$server"
# Once the program shows its window, the server stops answering and the program is asked to end.
freeze_then_terminate() {
    DISPLAY=$display timeout 30 xdotool search --sync --name "^$title\$" >/dev/null ||
        fail "the program showed no window"
    kill -STOP "$server"
    sleep 0.5
    kill -TERM "$(pgrep -P "$app_parent")"
    signalled=$SECONDS
}
run_app 0 freeze_then_terminate
kill -CONT "$server"
expect_plain_failure "SIGTERM with the server frozen" \
    "the display does not answer; ending without closing the windows"
[ $((ended - signalled)) -le 6 ] || fail "SIGTERM took $((ended - signalled))s to end the program"
echo "ok: SIGTERM ends a program whose display froze"

# Once the program shows its window.
kill_server() {
    DISPLAY=$display timeout 30 xdotool search --sync --name "^$title\$" >/dev/null ||
        fail "the program showed no window"
    kill -KILL "$server"
    server=
}
run_app 0 kill_server
expect_plain_failure "the server's end" "the connection to the display $display was lost"
echo "ok: a lost display ends the program plainly"
