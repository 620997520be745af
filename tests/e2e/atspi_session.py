"""What the end-to-end scripts that listen on the accessibility bus share:
waiting for what the game does in its own time, finding its windows and
their parts on the bus and in the X server, and giving them keys."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

SPLASH_SIZE = "400x300"


def fail(what):
    print(f"FAIL: {what}", file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the accessibility bus deliver its events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(what, seconds, probe):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # an object may go away while it is looked at
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"{what} within {seconds} s")
        pump(0.05)


def descendant(root, test):
    return pyatspi.utils.findDescendant(root, lambda node: node is not None and test(node), breadth_first=True)


def named(name, *roles):
    return lambda node: node.name == name and (not roles or node.getRole() in roles)


def window(application, name):
    for child in application:
        if child is not None and child.name == name and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def x_window(title):
    """The visible X window of that title; the game window is not the splash's size."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True).stdout.split()
    for id in ids:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", id], capture_output=True, text=True).stdout
        if f"Geometry: {SPLASH_SIZE}" not in geometry:
            return id
    return None


def focus(title):
    """What a window manager does for a window the player clicks on."""
    id = wait_for(f"X window \"{title}\"", 5, lambda: x_window(title))
    subprocess.run(["xdotool", "windowfocus", "--sync", id], capture_output=True)


def keys_to(title, *keys):
    focus(title)
    subprocess.run(["xdotool", "key", *keys], check=True)


def press_at_once(item):
    """A menu command through its accessibility action must answer before
    the dialog it opens runs its loop."""
    action = item.queryAction()
    start = time.monotonic()
    action.doAction(0)
    took = time.monotonic() - start
    if took > 2:
        fail(f"the action of \"{item.name}\" answered after {took:.1f} s")


def application_of(pid):
    """The game's process on the accessibility bus, once it is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def announced_names():
    """The names the game announces from now on, as a screen reader hears
    them; Qt announces only to listeners registered before it starts."""
    heard = []

    def on_name_change(event):
        # Qt's event carries the object; its name is read as the event arrives.
        try:
            heard.append(event.source.name)
        except Exception:  # gone meanwhile
            pass

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    return heard
