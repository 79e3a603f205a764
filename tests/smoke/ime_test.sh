#!/usr/bin/env bash
# The edit box with a real input method: on a virtual X server with openbox, a private session
# bus and an IBus daemon of the test's own with its Pinyin engine (libpinyin), "ni" typed into
# ime_app's edit box must show as a composition, underlined in the box, and a space must commit
# it as the box's text, after which the composition ends. ime_app reports each composition and
# each text it has; SDL reaches IBus by the address file IBus leaves in the test's own home.
# Everything started here is stopped here. Skipped (77), saying why, where IBus or the engine
# is missing.
#
#   ime_test.sh IME_APP SMOKE_PROBE OUTPUT_DIR
source "$(dirname "$0")/smoke_lib.sh" "$@"

skip() {
    echo "skipped: $*"
    exit 77
}
command -v dbus-daemon >/dev/null || skip "dbus-daemon is not installed (package dbus)"
command -v ibus-daemon >/dev/null || skip "ibus-daemon is not installed (package ibus)"
memconf=/usr/libexec/ibus-memconf
[ -x "$memconf" ] || skip "$memconf is not installed (package ibus)"
[ -x /usr/libexec/ibus-engine-libpinyin ] ||
    skip "IBus's Pinyin engine is not installed (package ibus-libpinyin)"

ibus_pid=
stop_services() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$ibus_pid" ] && kill "$ibus_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    wait 2>/dev/null
}
trap stop_services EXIT

# A home of the test's own: IBus keeps its address file, settings and the engine's user
# dictionary there, so that every run starts from the same, and nothing of the user's is read.
export HOME="$out/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local"
export XDG_RUNTIME_DIR="$out/runtime"
rm -rf "$HOME" "$XDG_RUNTIME_DIR"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
unset IBUS_ADDRESS GTK_IM_MODULE QT_IM_MODULE XMODIFIERS
export SDL_IM_MODULE=ibus

start_session_bus

# The daemon ends when its parent does, so it runs from here. The engine takes a few seconds to
# start the first time, and asking for it fails until it has.
ibus-daemon --config="$memconf" --panel=disable --emoji-extension=disable \
    </dev/null >"$out/ibus.log" 2>&1 &
ibus_pid=$!
for _ in $(seq 1 100); do
    ibus engine libpinyin >/dev/null 2>&1 || true
    [ "$(ibus engine 2>/dev/null)" = libpinyin ] && break
    sleep 0.2
done
[ "$(ibus engine 2>/dev/null)" = libpinyin ] ||
    fail "IBus did not take the Pinyin engine (see $out/ibus.log)"
echo "ok: IBus runs the Pinyin engine"

report="$out/report"
: >"$report"
start_window_manager
start_app "Zova IME" sh -c 'exec "$0" >"$1"' "$app" "$report"
xdotool windowfocus --sync "$window"
wait_focus "$window" || fail "the window did not get the keyboard"

# wait_report PATTERN WHAT: returns once a line of the report matches PATTERN (grep -E).
wait_report() {
    for _ in $(seq 1 100); do
        grep -qE "$1" "$report" && return 0
        sleep 0.1
    done
    echo "the program reported:"
    cat "$report"
    fail "$2"
}

xdotool type --delay 100 ni
wait_report '^composing .+' "typing ni showed no composition"
# The composition stands where the text begins (x = 13, the box's edge and margin after x = 10),
# underlined on the last row of the text line (row 27).
expect_shot composing 14 27 000000

xdotool key space
wait_report '^text .+' "the space committed nothing"
wait_report '^composing $' "the composition did not end after the commit"
composed=$(grep -E '^composing .+' "$report" | tail -n 1 | cut -c 11-)
committed=$(grep -E '^text ' "$report" | tail -n 1 | cut -c 6-)
[ "$committed" = "$composed" ] ||
    fail "the box holds '$committed', but the input method showed '$composed' before the commit"
case "$committed" in
    *[a-z]*) fail "the letters were typed as they are ('$committed'), not converted" ;;
esac
# Letters that reached the box past the input method would have changed it before the commit.
[ "$(grep -c '^text ' "$report")" -eq 1 ] || fail "the text changed more than once: $(cat "$report")"
echo "ok: ni became $committed through the input method"
