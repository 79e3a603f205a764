#!/usr/bin/env bash
# Runs bench/access_bench with a private session bus, the AT-SPI2 bus and registry, and a client
# listening to every event, so the "bridge" runs measure what a screen reader's presence costs.
# Everything started here is stopped here.
#   access_bench.sh BENCH_BINARY [benchmark options...]
set -euo pipefail
bench=$1
shift
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
export XDG_RUNTIME_DIR="$work"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" --print-address=3 \
    3>"$work/address" 2>/dev/null &
pids+=($!)
for _ in $(seq 1 50); do [ -s "$work/address" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

# The client: every object, window and focus event, heard and dropped.
/usr/bin/python3 - >/dev/null 2>&1 <<'PY' &
import pyatspi
for kind in ("object:", "window:", "focus:"):
    pyatspi.Registry.registerEventListener(lambda event: None, kind)
pyatspi.Registry.start()
PY
pids+=($!)
sleep 2  # the client registers its listeners
"$bench" "$@"
