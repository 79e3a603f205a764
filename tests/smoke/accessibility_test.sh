#!/usr/bin/env bash
# VIRErEzid as a screen reader meets it: on a virtual X server with openbox, a private session
# bus of the test's own, the AT-SPI2 bus launcher and its registry, the Python client
# (accessibility_probe.py) reads a GTK 3 window first and then the program. Everything started
# here is stopped here. Skipped (77), saying why, where the services or the client are missing.
#
#   accessibility_test.sh VIRErEzid PROBE_SCRIPT OUTPUT_DIR
source "$(dirname "$0")/smoke_lib.sh" "$@"

launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
skip() {
    echo "skipped: $*"
    exit 77
}
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed (package dbus)"
[ -x "$launcher" ] || skip "$launcher is not installed (package at-spi2-core)"
"$python" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (python3-pyatspi)"
"$python" -c 'import gi; gi.require_version("Gtk", "3.0")' 2>/dev/null ||
    skip "GTK 3 for Python is not installed (python3-gi, gir1.2-gtk-3.0)"

launcher_pid=
stop_services() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    wait 2>/dev/null
}
trap stop_services EXIT

# The session bus, on a socket in the output folder; nothing of the user's session is reached.
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
start_session_bus

# The accessibility bus; its registry starts when the first program registers.
"$launcher" --launch-immediately >"$out/launcher.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

start_window_manager
"$python" "$probe" "$app" 2>"$out/probe.log"
status=$?
[ $status -eq 0 ] || fail "the screen reader's view is wrong (see above and $out/probe.log)"
echo "ok: VIRErEzid seen as a screen reader sees it"
