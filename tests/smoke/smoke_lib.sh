# Helpers of the Xvfb smoke tests. A test script sources this file with its own arguments,
#   source "$(dirname "$0")/smoke_lib.sh" "$@"     (arguments: PROGRAM SMOKE_PROBE OUTPUT_DIR)
# which sets app, probe and out from them and runs the script again on a virtual X server
# unless it already runs on one (exit 77, skipped, when xvfb-run is not installed). The program
# under test is started with start_app; its pid is app_pid and the X window found for it is
# window. The server's screen is 1920 x 1080 at 192 dots per inch; programs start at scale 1
# (ZOVA_SCALE=1) unless a script says otherwise. start_window_manager runs openbox on it.

app=$1
probe=$2
out=$3
app_pid=
window=
bus_pid=  # start_session_bus's daemon

# run_under_xvfb SCRIPT ARGS...: unless already on the virtual server, runs the script again
# under xvfb-run.
run_under_xvfb() {
    [ -n "${ZOVA_SMOKE_ON_XVFB:-}" ] && return 0
    if ! command -v xvfb-run >/dev/null; then
        echo "xvfb-run is not installed: skipping the smoke test"
        exit 77
    fi
    for tool in xdotool xwd xauth xprop openbox; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    mkdir -p "$out"
    export ZOVA_SMOKE_ON_XVFB=1
    exec xvfb-run -a -e "$out/xvfb.log" -s "-screen 0 1920x1080x24 -dpi 192" bash "$@"
}

run_under_xvfb "$0" "$@"
export ZOVA_SCALE=1
wm_pid=

# The leak checker's suppressions for what the system libraries keep.
suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$suppressions:print_suppressions=0"

fail() {
    echo "FAIL: $*"
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    exit 1
}

# running_wm_window: the window a window manager names on the root for its check
# (_NET_SUPPORTING_WM_CHECK), if that window still exists. openbox leaves the root's property
# behind when it exits; the server forgets it only once no client is left, which never happens
# while a desktop's D-Bus launcher (dbus-launch --autolaunch) holds a connection. The window
# itself goes with openbox's connection.
running_wm_window() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # *//p')
    [ -n "$id" ] && xprop -id "$id" >/dev/null 2>&1 && echo "$id"
}

# start_window_manager: openbox manages the windows from now on (once it says so on the root).
start_window_manager() {
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 1 100); do
        running_wm_window >/dev/null && return 0
        sleep 0.1
    done
    fail "openbox did not start (see $out/openbox.log)"
}

# stop_window_manager: the windows are on their own again.
stop_window_manager() {
    kill "$wm_pid"
    wait "$wm_pid" 2>/dev/null || true
    wm_pid=
    for _ in $(seq 1 100); do
        running_wm_window >/dev/null || return 0
        sleep 0.1
    done
    fail "openbox did not stop"
}

# start_session_bus: a private D-Bus session bus on a socket in $XDG_RUNTIME_DIR (which the
# caller makes), exported as DBUS_SESSION_BUS_ADDRESS; its pid is bus_pid. Nothing of the
# user's own session is reached.
start_session_bus() {
    rm -f "$out/bus-address"  # an earlier run's address
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=3 3>"$out/bus-address" 2>"$out/dbus.log" &
    bus_pid=$!
    for _ in $(seq 1 50); do
        [ -s "$out/bus-address" ] && break
        sleep 0.1
    done
    [ -s "$out/bus-address" ] || fail "the session bus did not start (see $out/dbus.log)"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$out/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# find_window TITLE: the id of the visible window with exactly that title, once it is there.
find_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# wait_gone TITLE: returns once no visible window has exactly that title.
wait_gone() {
    for _ in $(seq 1 300); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# wait_focus WINDOW: returns once the window has the keyboard (X's input focus).
wait_focus() {
    for _ in $(seq 1 100); do
        [ "$("$probe" focus)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "the keyboard focus is on $("$probe" focus), not on $1"
    return 1
}

# click_title_bar WINDOW: a click in the middle of the title bar the window manager drew.
click_title_bar() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    # _NET_FRAME_EXTENTS: left, right, top, bottom
    local top
    top=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
    [ -n "$top" ] && [ "$top" -gt 0 ] || fail "window $1 has no title bar"
    xdotool mousemove $((X + WIDTH / 2)) $((Y - top / 2)) click 1
}

# start_app TITLE PROGRAM [ARGS...]: starts the program and waits for its window.
start_app() {
    local title=$1
    shift
    "$@" &
    app_pid=$!
    window=$(find_window "$title") || fail "no visible window titled '$title' appeared"
    echo "window $window"
}

# shot WINDOW NAME: a screenshot of the window as NAME.xwd, and its path.
shot() {
    local path="$out/$2.xwd"
    xwd -silent -id "$1" -out "$path"
    echo "$path"
}

# expect_shot NAME X Y RRGGBB ...: screenshots of window until the pixels match (the program
# paints after the input arrives, in its own time), then keeps the last one as NAME.png.
expect_shot() {
    local name=$1
    shift
    local path
    for _ in $(seq 1 300); do
        path=$(shot "$window" "$name")
        if "$probe" expect "$path" "$@" >"$out/$name.log"; then
            "$probe" png "$path" "$out/$name.png"
            echo "ok: $name"
            return 0
        fi
        sleep 0.1
    done
    "$probe" png "$path" "$out/$name.png" || true
    cat "$out/$name.log"
    fail "$name: the screenshot $out/$name.png does not show what was expected"
}

# settled_shot NAME: a screenshot of window as NAME.xwd once two taken in a row are the same
# (every fade has ended), also kept as NAME.png.
settled_shot() {
    local path
    shot "$window" "$1.previous" >/dev/null
    for _ in $(seq 1 100); do
        sleep 0.3
        path=$(shot "$window" "$1")
        if "$probe" scaled "$out/$1.previous.xwd" "$path" 1 >/dev/null; then
            "$probe" png "$path" "$out/$1.png"
            echo "ok: $1"
            return 0
        fi
        cp "$path" "$out/$1.previous.xwd"
    done
    fail "$1: the window did not settle"
}

# wait_exit: the program's exit status, once it has ended by itself.
wait_exit() {
    for _ in $(seq 1 300); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    return "$status"
}

# expect_exit_status STATUS WHAT: the program ends by itself with STATUS after WHAT.
expect_exit_status() {
    local status=0
    wait_exit || status=$?
    [ "$status" -eq "$1" ] || fail "$2 ended the program with status $status"
    echo "ok: $2, exit status $status"
}
