"""What the end-to-end scripts share: reading the game through AT-SPI as a screen reader does, and
driving it with xdotool. The scripts put this folder on PYTHONPATH."""
import subprocess
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == role and (name is None or a.name == name))


def wait_for(what, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        got = what()
        if got:
            return got
        time.sleep(0.2)
    return what()


def press(*names):
    for k in names:
        subprocess.run(["xdotool", "key", k])
        time.sleep(0.3)


def focus_window(title):
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                         capture_output=True, text=True).stdout.split()
    if wid:
        subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], capture_output=True)
    time.sleep(0.3)


def run_keys(title, *names, until, seconds=10):
    """Presses the keys in the window titled so with the event loop running, until the program
    has answered, so that what it announces meanwhile is heard."""
    deadline = []

    def poll():
        if until() or time.time() > deadline[0]:
            pyatspi.Registry.stop()
            return False
        return True

    def go():
        focus_window(title)
        press(*names)
        deadline.append(time.time() + seconds)
        GLib.timeout_add(200, poll)
        return False

    GLib.timeout_add(300, go)
    pyatspi.Registry.start()
