#!/usr/bin/env bash
# The game on an English desktop (LC_ALL=en_US.UTF-8): started under Xvfb on a D-Bus session bus
# of its own with the AT-SPI registry, read as a screen reader would. The window, its buttons, the
# board and the status line speak English; a pair played by keys is announced in English; the
# daily puzzle (Alt+G, D) and "My results" (Alt+G, R) are opened from the menu by their English
# accelerators and read; and nothing read anywhere has a Cyrillic letter but the language menu's
# "Русский".
set -euo pipefail

exe=${1:?usage: english_e2e.sh path/to/pipkorn}
here=$(cd "$(dirname "$0")" && pwd)

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is missing"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$exe" "$work/pipkorn"
  export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  xvfb-run -a -n "$((100 + RANDOM % 900))" -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$work/pipkorn" --inside
  exit $?
fi

work=$(dirname "$exe")
cd "$work"
# An English desktop; nothing in the settings file chooses a language.
unset LANGUAGE
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=en_US.UTF-8 "$exe" >"$work/stdout.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

status=0
PYTHONPATH="$here" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 - "$pid" <<'PY' || status=$?
import re
import sys

import pyatspi

from atspi_reading import check, failures, find, focus_window, press, run_keys, wait_for

TITLE = "Pipkorn v.1.04.1"
CYRILLIC = re.compile("[\u0400-\u04FF]")
pid = int(sys.argv[1])
failures = []


def application():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def top_level(name):
    app = application()
    for w in app or []:
        try:
            if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        except Exception:
            pass
    return None


def russian_words(root):
    """Every name and description under root that has a Cyrillic letter, as (role, text)."""
    found = []

    def walk(a, depth=0):
        if a is None or depth > 40:
            return
        for text in (a.name, a.description):
            if text and CYRILLIC.search(text) and text != "Русский":
                found.append((a.getRoleName(), text))
        for child in a:
            walk(child, depth + 1)

    walk(root)
    return found


frame = wait_for(lambda: top_level(TITLE), 30)
if frame is None:
    print("FAIL: the window titled '%s' is not in the accessibility tree" % TITLE)
    sys.exit(1)

for name in ("Let's start!", "Undo move", "Add"):
    check(find(frame, pyatspi.ROLE_PUSH_BUTTON, name) is not None, "push button '%s'" % name)
status_bar = find(frame, pyatspi.ROLE_STATUS_BAR)
check(status_bar is not None and status_bar.name == "Shall we start?",
      "status bar reads 'Shall we start?' (%r)" % (status_bar.name if status_bar else None))
board = find(frame, pyatspi.ROLE_TABLE, "Game board")
check(board is not None, "table 'Game board'")
left = russian_words(frame)
check(not left, "no Russian word in the main window (%r)" % left[:5])
if board is None or status_bar is None:
    sys.exit(1)

heard = []


def on_text(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            heard.append(event.any_data)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_text, "object:text-changed:insert")


def cell(row, col):
    return board.queryTable().getAccessibleAt(row, col).name


def laid_out():
    t = board.queryTable()
    return t.nRows > 0 and cell(0, 0) == "row 1, column 1: 1"


for attempt in range(3):
    run_keys(TITLE, "F2", until=laid_out, seconds=5)
    if laid_out():
        break
check(laid_out(), "F2 lays out the game: cell (1,1) reads '%s'" % cell(0, 0))
check(status_bar.name == "Choose the 1st cell", "status bar reads '%s'" % status_bar.name)

# Row 2 starts 1 1: Down and Space select the first, Right and Space cross both out.
heard.clear()
run_keys(TITLE, "Down", "space", "Right", "space", until=lambda: any(h.startswith("Pair crossed out") for h in heard))
check(cell(1, 0) == "row 2, column 1: crossed out", "cell (2,1) reads '%s'" % cell(1, 0))
said = [h for h in heard if h.startswith("Pair crossed out")]
check(bool(said) and not CYRILLIC.search(said[0]), "the pair is announced in English: %r" % said[:1])

# The daily puzzle by the menu's English accelerators; the question about the game under way
# answered Yes.
focus_window(TITLE)
press("alt+g", "d")
box = wait_for(lambda: top_level("Attention!"), 10)
check(box is not None, "the question 'Attention!' is shown")
if box is not None:
    left = russian_words(box)
    check(not left, "no Russian word in the question (%r)" % left[:3])
    yes = find(box, pyatspi.ROLE_PUSH_BUTTON, "Yes") or find(box, pyatspi.ROLE_PUSH_BUTTON, "&Yes")
    check(yes is not None, "the question's button 'Yes'")
    if yes is not None:
        yes.queryAction().doAction(0)
check(wait_for(lambda: status_bar.name.startswith("Daily puzzle "), 10),
      "the status line tells the daily puzzle: %r" % status_bar.name)
check(not CYRILLIC.search(status_bar.name), "in English")

# "My results" from the same menu.
focus_window(TITLE)
press("alt+g", "r")
results = wait_for(lambda: top_level("My results"), 15)
check(results is not None, "the window 'My results' is shown")
if results is not None:
    left = russian_words(results)
    check(not left, "no Russian word in 'My results' (%r)" % left[:5])
    check(find(results, pyatspi.ROLE_PUSH_BUTTON, "Copy result") is not None, "push button 'Copy result'")
    focus_window("My results")
    press("Escape")
    check(wait_for(lambda: top_level("My results") is None, 5), "Esc closes 'My results'")

sys.exit(1 if failures else 0)
PY

kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended"; cat "$work/stdout.log"; exit 1; }
if [ $status -ne 0 ]; then
  echo "program output:"; cat "$work/stdout.log"
  exit 1
fi
echo "ok: the game reads in English through AT-SPI"
