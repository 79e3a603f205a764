#!/usr/bin/python3
"""What a screen reader sees of VIRErEzid on a real accessibility bus.

Run by accessibility_test.sh on a private session bus with the AT-SPI2 bus and registry. A
small GTK 3 window is read first: if even it cannot be seen, the environment is broken and the
test fails loudly instead of passing on nothing. Then VIRErEzid: the table of objects of its
main form, the "click" action on "+ 10" raising the upper progress bar, a Tab that brings a
focus event for the next control, text inserted into the edit box and read back with its
event, the message box of "Default button" as an alert with its text, the splitter moved by setting its value, and no wake-ups at rest; and with NO_AT_BRIDGE=1
the program stays off the bus and prints nothing.

    accessibility_probe.py VIRERZID_PATH
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

GTK_WINDOW = r"""
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk
GLib.set_prgname("sanity-window")
window = Gtk.Window(title="Sanity window")
box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
box.add(Gtk.Label(label="A label"))
box.add(Gtk.Button(label="Sanity button"))
box.add(Gtk.CheckButton(label="Sanity check"))
window.add(box)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
"""

# The main form as a screen reader lists it: depth, role and name.
MAIN_FORM = [
    (0, "frame", "VIRErEzid v1.1"),
    (1, "panel", "TzPanel1"),
    (2, "progress bar", ""),
    (2, "progress bar", ""),
    (2, "push button", "+ 10"),
    (2, "push button", "-10"),
    (2, "push button", "Load Style"),
    (1, "panel", ""),
    (2, "panel", ""),
    (3, "push button", "Default button"),
    (3, "entry", ""),
    (3, "push button", "Cancel button"),
    (2, "panel", "down buttons"),
    (3, "toggle button", "Select 1"),
    (3, "toggle button", "Select 2"),
    (3, "toggle button", "Select 3"),
    (3, "toggle button", "Select 4"),
    (2, "split pane", ""),
    (1, "panel", "TzPanel2"),
    (2, "push button", "Form2"),
    (2, "push button", "Hot Track"),
    (2, "check box", "TzCheckBox1 Transparent"),
    (2, "check box", "TzCheckBox2"),
    (2, "radio button", "TzRadioButton1"),
    (2, "radio button", "TzRadioButton2"),
    (2, "radio button", "With border lines"),
    (1, "split pane", ""),
]

failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    """Lets events arrive for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(predicate, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except GLib.Error:
            value = None
        if value:
            return value
        pump(0.1)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def walk(node, depth=0, out=None):
    out = [] if out is None else out
    out.append((depth, node.getRoleName(), node.name, node))
    for child in node:
        if child is not None:
            walk(child, depth + 1, out)
    return out


def find(node, role, name):
    for _, r, n, obj in walk(node):
        if r == role and n == name:
            return obj
    return None


def action_names(obj):
    action = obj.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def click(obj):
    action = obj.queryAction()
    return action.doAction(action_names(obj).index("click"))


def sanity():
    gtk = subprocess.Popen([sys.executable, "-c", GTK_WINDOW])
    try:
        app = wait_for(lambda: application("sanity-window"))
        if not check(app is not None, "the GTK 3 window is on the accessibility bus"):
            return False
        button = wait_for(lambda: find(app, "push button", "Sanity button"))
        check(button is not None and "click" in action_names(button),
              "the GTK 3 window shows its push button with a click action")
        return button is not None
    finally:
        gtk.terminate()
        gtk.wait()


def value_of(obj):
    return obj.queryValue().currentValue


def context_switches(pid):
    """Every switch of every thread of the process so far: each wake-up counts."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, task)) as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


def refused(path):
    """With NO_AT_BRIDGE=1 the program stays off the bus and says nothing about it."""
    env = dict(os.environ, NO_AT_BRIDGE="1")
    demo = subprocess.Popen([path], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    pump(3)
    absent = application("VIRErEzid") is None
    demo.terminate()
    out, err = demo.communicate()
    check(absent, "with NO_AT_BRIDGE=1 the program is not on the accessibility bus")
    check(out == b"" and err == b"", "and prints nothing (%r %r)" % (out[:80], err[:80]))


def main():
    if not sanity():
        print("FAIL: the environment cannot show even a GTK window; nothing more to learn")
        return 1
    refused(sys.argv[1])
    demo = subprocess.Popen([sys.argv[1]])
    try:
        return probe_demo(demo.pid)
    finally:
        demo.terminate()
        demo.wait()


def probe_demo(pid):
    app = wait_for(lambda: application("VIRErEzid"))
    if not check(app is not None, "VIRErEzid is on the accessibility bus"):
        return 1
    # A first reading that timed out while the program drew its first picture leaves the
    # client's copy of the application empty: it is dropped before each new try.
    frame = wait_for(lambda: app.clear_cache() or find(app, "frame", "VIRErEzid v1.1"))
    if not check(frame is not None, "its main form is a frame"):
        return 1
    # A client's calls time out after 800 ms, and the program's first paint (fonts, cached
    # backgrounds) can take longer on a busy machine: the table is read until it is whole.
    tables = []
    wait_for(lambda: tables.append([(d, r, n) for d, r, n, _ in walk(frame)]) or tables[-1] == MAIN_FORM)
    table = tables[-1] if tables else []
    check(table == MAIN_FORM, "the main form's objects are the expected table")
    if table != MAIN_FORM:
        for row in table:
            print("   ", row)
    # Every answer goes out at once: a client's call never waits for the next one to arrive
    # (each stall would cost a client's 800 ms timeout).
    frame.clear_cache()
    started = time.monotonic()
    again = [(d, r, n) for d, r, n, _ in walk(frame)]
    took = time.monotonic() - started
    check(again == MAIN_FORM and took < 2.0, "the table is read again, fresh, in %.2f s" % took)

    # "click" on "+ 10" twice raises the upper progress bar by 20.
    plus = find(frame, "push button", "+ 10")
    upper = [obj for _, r, _, obj in walk(frame) if r == "progress bar"][0]
    before = value_of(upper)
    check(click(plus), "'+ 10' takes the click action")
    wait_for(lambda: value_of(upper) == before + 10)
    click(plus)
    check(wait_for(lambda: value_of(upper) == before + 20) is not None,
          "two clicks raise the upper progress bar from %g to %g" % (before, before + 20))

    # Tab moves the focus on, and the client hears of it.
    focused = []
    pyatspi.Registry.registerEventListener(
        lambda e: focused.append(e.source.name) if e.detail1 == 1 else None,
        "object:state-changed:focused")
    pump(0.5)
    start = [obj for _, _, _, obj in walk(frame) if obj.getState().contains(pyatspi.STATE_FOCUSED)]
    subprocess.run(["xdotool", "search", "--name", "VIRErEzid v1.1", "windowactivate", "--sync",
                    "key", "Tab"], check=False)
    expected = "-10" if start and start[0].name == "+ 10" else None
    wait_for(lambda: focused, 5)
    check(bool(focused) and (expected is None or focused[-1] == expected),
          "Tab gives a focus event for the next control (%s after %s)"
          % (focused[-1] if focused else "none", start[0].name if start else "none"))

    # The edit box is edited through EditableText and read back through Text, and the client
    # hears what came in.
    inserted = []
    pyatspi.Registry.registerEventListener(
        lambda e: inserted.append(e.any_data) if e.type.startswith("object:text-changed:insert") else None,
        "object:text-changed")
    entry = find(frame, "entry", "")
    before = entry.queryText().getText(0, -1)
    check(entry.queryEditableText().insertText(0, "AT-SPI ", 7), "the edit box takes inserted text")
    wait_for(lambda: inserted, 5)
    after = entry.queryText().getText(0, -1)
    check(after == "AT-SPI " + before and "AT-SPI " in inserted,
          "its text reads %r and the client heard %r come in" % (after, inserted))

    # "Default button" opens the message box: an alert with its text.
    check(click(find(frame, "push button", "Default button")), "'Default button' takes the click")
    alert = wait_for(lambda: [c for c in app if c is not None and c.getRoleName() == "alert"])
    if check(bool(alert), "the message box is an alert"):
        box = alert[0]
        texts = [n for _, r, n, _ in walk(box) if r == "label"]
        check(box.description == "Default" and "Default" in texts,
              "the alert holds its text (%r, %r)" % (box.description, texts))
        ok = find(box, "push button", "OK")
        check(ok is not None and click(ok), "its OK button closes it")
        wait_for(lambda: not [c for c in app if c is not None and c.getRoleName() == "alert"])

    # The splitter between the middle panel and the right area moves when its value is set.
    splitter = [obj for d, r, _, obj in walk(frame) if r == "split pane" and d == 1][0]
    middle = find(frame, "panel", "TzPanel2")
    width = middle.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
    target = width - 40
    splitter.queryValue().currentValue = target
    check(wait_for(lambda: value_of(splitter) == target) is not None
          and middle.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width == target,
          "setting the splitter's value to %d moves it (the panel was %d wide)" % (target, width))

    # At rest, with the bus connected and a client listening, the program sleeps.
    pump(1.5)
    before = context_switches(pid)
    time.sleep(3)
    woke = context_switches(pid) - before
    check(woke == 0, "no wake-ups in 3 s at rest with the bridge connected (%d)" % woke)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
