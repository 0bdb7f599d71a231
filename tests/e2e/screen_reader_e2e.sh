#!/usr/bin/env bash
# Starts the game under Xvfb on a D-Bus session bus of its own with the AT-SPI registry, and
# reads it through AT-SPI as a screen reader would: the window, the big buttons by name, the
# board as a table of cells that say their state, a pair played by keys, and the caption line's
# announcement of it.
set -euo pipefail

exe=${1:?usage: screen_reader_e2e.sh path/to/pipkorn}

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is missing"; exit 77; }
  # The Debian package's Python, whatever python3 comes first on the PATH.
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$exe" "$work/pipkorn"
  export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$work/pipkorn" --inside
  exit $?
fi

work=$(dirname "$exe")
cd "$work"
# Qt's AT-SPI bridge starts only when a screen reader is said to run; no desktop says so here.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" >"$work/stdout.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

status=0
/usr/bin/python3 - "$pid" <<'PY' || status=$?
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Pipkorn v.1.04.1"
pid = int(sys.argv[1])
failures = []


def check(ok, what):
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == role and (name is None or a.name == name))


def window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for w in app:
            if w is not None and w.getRole() == pyatspi.ROLE_FRAME and w.name == TITLE:
                return app, w
    return None, None


app = frame = None
for _ in range(150):
    app, frame = window()
    if frame is not None:
        break
    time.sleep(0.2)
if frame is None:
    print("FAIL: the window titled '%s' is not in the accessibility tree" % TITLE)
    sys.exit(1)
check(True, "window '%s' of application '%s'" % (frame.name, app.name))

for name in ("Начнём!", "Отменить ход", "Добавить"):
    check(find(frame, pyatspi.ROLE_PUSH_BUTTON, name) is not None, "push button '%s'" % name)
check(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Параметры") is not None, "tool button 'Параметры'")
status_bar = find(frame, pyatspi.ROLE_STATUS_BAR)
check(status_bar is not None and status_bar.name == "Начнём?", "status bar reads 'Начнём?'")
board = find(frame, pyatspi.ROLE_TABLE, "Игровое поле")
check(board is not None, "table 'Игровое поле'")
if board is None or status_bar is None:
    sys.exit(1)


def keys(*names):
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE],
                         capture_output=True, text=True).stdout.split()
    if wid:
        subprocess.run(["xdotool", "windowfocus", "--sync", wid[0]], capture_output=True)
    for k in names:
        subprocess.run(["xdotool", "key", k])
        time.sleep(0.3)


# Keys go while the event loop runs, so that the caption line's announcements are heard.
heard = []


renamed = []


def on_name(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            renamed.append(event.source.name)
    except Exception:
        pass


def on_text(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            heard.append(event.any_data)
    except Exception:
        pass


def run_keys(*names, until, seconds=10):
    """Presses the keys with the event loop running, until the program has answered."""
    deadline = []

    def poll():
        if until() or time.time() > deadline[0]:
            pyatspi.Registry.stop()
            return False
        return True

    def go():
        keys(*names)
        deadline.append(time.time() + seconds)
        GLib.timeout_add(200, poll)
        return False

    GLib.timeout_add(300, go)
    pyatspi.Registry.start()


pyatspi.Registry.registerEventListener(on_text, "object:text-changed:insert")
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

# F2 lays out the default game: 27 digits in three rows of nine, and a row past their end.
def laid_out():
    t = board.queryTable()
    return t.nRows > 0 and t.getAccessibleAt(0, 0).name == "строка 1, столбец 1: 1"


# A key sent before the window took the focus is lost: F2 again while no game shows.
for attempt in range(3):
    run_keys("F2", until=laid_out, seconds=5)
    if laid_out():
        break
    print("no game after F2 (attempt %d)" % (attempt + 1))
table = board.queryTable()
check((table.nRows, table.nColumns) == (4, 9), "board of 4 rows and 9 columns (%d x %d)" % (table.nRows, table.nColumns))


def cell(row, col):
    return table.getAccessibleAt(row, col).name


check(cell(2, 8) == "строка 3, столбец 9: 9", "cell (3,9) reads '%s'" % cell(2, 8))
check(cell(3, 0) == "строка 4, столбец 1: пусто", "cell (4,1) reads '%s'" % cell(3, 0))

check(cell(0, 0) == "строка 1, столбец 1: 1", "cell (1,1) reads '%s'" % cell(0, 0))
check(cell(1, 0) == "строка 2, столбец 1: 1", "cell (2,1) reads '%s'" % cell(1, 0))
check(table.getAccessibleAt(0, 0).getState().contains(pyatspi.STATE_FOCUSED), "the current cell (1,1) is focused")
check(status_bar.name == "Выбирайте 1-ю клетку", "status bar reads '%s'" % status_bar.name)

# Row 2 starts 1 1: Down and Space select the first, Right and Space cross both out. A reader
# that has read a cell keeps its name until told that it changed.
heard.clear()
run_keys("Down", "space", until=lambda: "Выбирайте 2-ю клетку" in heard)
check(cell(1, 0) == "строка 2, столбец 1: выбрана, 1", "cell (2,1) reads '%s'" % cell(1, 0))
check(cell(1, 1) == "строка 2, столбец 2: 1", "cell (2,2) reads '%s'" % cell(1, 1))
renamed.clear()
run_keys("Right", "space", until=lambda: any(h.startswith("Пара зачёркнута") for h in heard))
for c in (1, 2):
    words = "строка 2, столбец %d: зачёркнута" % c
    check(words in renamed, "cell (2,%d) reported renamed to '%s' (renamed: %r)" % (c, words, renamed))
check(cell(1, 0) == "строка 2, столбец 1: зачёркнута", "cell (2,1) reads '%s'" % cell(1, 0))
check(cell(1, 1) == "строка 2, столбец 2: зачёркнута", "cell (2,2) reads '%s'" % cell(1, 1))
check(cell(1, 2) == "строка 2, столбец 3: 1", "cell (2,3) reads '%s'" % cell(1, 2))
check(table.getAccessibleAt(1, 1).getState().contains(pyatspi.STATE_FOCUSED), "the current cell (2,2) is focused")
check("Выбирайте 2-ю клетку" in heard, "announced 'Выбирайте 2-ю клетку' (heard %r)" % heard)
pair = "Пара зачёркнута. Текущая клетка — строка 2, столбец 2: зачёркнута. Цифр: 25. Сделано ходов: 1. Выбирайте 1-ю клетку"
check(pair in heard, "announced the pair")
text = status_bar.queryText()
check(text.getText(0, -1) == pair, "the status bar's text is the last announcement")

sys.exit(1 if failures else 0)
PY

kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended"; cat "$work/stdout.log"; exit 1; }
if [ $status -ne 0 ]; then
  echo "program output:"; cat "$work/stdout.log"
  exit 1
fi
echo "ok: the board and the controls read through AT-SPI"
