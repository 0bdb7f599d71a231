#!/usr/bin/env bash
# Starts the game under Xvfb on a D-Bus session bus of its own with the AT-SPI registry, and
# reads it through AT-SPI as a screen reader would: the window, the big buttons by name, the
# board as a table of cells that say their state, a pair played by keys, and the caption line's
# announcement of it. Then every other window, opened by its key: the state inspector (started
# in debug mode), a question box, the settings, the help pages, the README viewer, the top ten,
# and the winner's form after the machine has played the game to its end; each read by names,
# roles and states, and closed with Esc.
set -euo pipefail

exe=${1:?usage: screen_reader_e2e.sh path/to/pipkorn}
here=$(cd "$(dirname "$0")" && pwd)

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
  # The README viewer shows the readme.txt beside the program.
  cp "$(dirname "$0")/../../assets/readme.txt" "$work/readme.txt"
  export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  xvfb-run -a -n "$((100 + RANDOM % 900))" -s "-screen 0 1024x768x24" dbus-run-session -- bash "$0" "$work/pipkorn" --inside
  exit $?
fi

work=$(dirname "$exe")
cd "$work"
# Qt's AT-SPI bridge starts only when a screen reader is said to run; no desktop says so here.
# TEST: debug mode, so that the state inspector shows too.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" TEST >"$work/stdout.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

status=0
PYTHONPATH="$here" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 - "$pid" <<'PY' || status=$?
import os
import subprocess
import sys
import time

import pyatspi

from atspi_reading import check, failures, find, focus_window, press, run_keys, wait_for

TITLE = "Pipkorn v.1.04.1"
pid = int(sys.argv[1])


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


pyatspi.Registry.registerEventListener(on_text, "object:text-changed:insert")
pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

# F2 lays out the default game: 27 digits in three rows of nine, and a row past their end.
def laid_out():
    t = board.queryTable()
    return t.nRows > 0 and t.getAccessibleAt(0, 0).name == "строка 1, столбец 1: 1"


# A key sent before the window took the focus is lost: F2 again while no game shows.
for attempt in range(3):
    run_keys(TITLE, "F2", until=laid_out, seconds=5)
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
run_keys(TITLE, "Down", "space", until=lambda: "Выбирайте 2-ю клетку" in heard)
check(cell(1, 0) == "строка 2, столбец 1: выбрана, 1", "cell (2,1) reads '%s'" % cell(1, 0))
check(cell(1, 1) == "строка 2, столбец 2: 1", "cell (2,2) reads '%s'" % cell(1, 1))
renamed.clear()
run_keys(TITLE, "Right", "space", until=lambda: any(h.startswith("Пара зачёркнута") for h in heard))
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

# ---- the other windows ----


def top_level(name):
    for w in app:
        if w is not None and w.name == name:
            try:
                if w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
            except Exception:
                pass
    return None


def laid_out_pair():
    t = board.queryTable()
    return t.nRows > 0 and t.getAccessibleAt(0, 0).name == "строка 1, столбец 1: 5" and t.getAccessibleAt(0, 1).name == "строка 1, столбец 2: 5"


def states(acc):
    s = acc.getState()
    return {n for n, st in (("checked", pyatspi.STATE_CHECKED), ("selected", pyatspi.STATE_SELECTED),
                            ("focusable", pyatspi.STATE_FOCUSABLE), ("focused", pyatspi.STATE_FOCUSED))
            if s.contains(st)}


def all_of(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a is not None and a.getRole() == role)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def closes_on_escape(title):
    press("Escape")
    check(wait_for(lambda: top_level(title) is None, 5), "Esc closes '%s'" % title)


def focus_main():
    focus_window(TITLE)


# The state inspector, shown at start in debug mode: its table of the game's fields by name, the
# notepad beside it; Esc closes it from its table.
inspector = top_level("Типа, отладка")
check(inspector is not None, "the state inspector 'Типа, отладка' is shown")
if inspector is not None:
    fields = find(inspector, pyatspi.ROLE_TABLE, "Переменные игры")
    check(fields is not None, "table 'Переменные игры'")
    if fields is not None:
        cells = fields.queryTable()
        keys_shown = [cells.getAccessibleAt(r, 0).name for r in range(cells.nRows)]
        check("fplaying" in keys_shown and "CntDig" in keys_shown, "the inspector's rows name the fields (%r)" % keys_shown[:6])
    check(find(inspector, pyatspi.ROLE_TEXT, "Заметки") is not None, "text 'Заметки'")
    focus_window("Типа, отладка")
    if fields is not None:
        fields.queryComponent().grabFocus()
        time.sleep(0.3)
    closes_on_escape("Типа, отладка")

# A question: F2 while a game runs asks before the game is given up; Esc answers no.
focus_main()
press("F2")
box = wait_for(lambda: top_level("Внимание!"))
check(box is not None, "the question 'Внимание!' is shown")
if box is not None:
    check(box.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG), "the question is an alert (%s)" % box.getRoleName())
    said = " ".join(a.name for a in all_of(box, pyatspi.ROLE_LABEL))
    check("прекратить игру" in said, "the question's text is read: %r" % said)
    buttons = sorted(b.name for b in all_of(box, pyatspi.ROLE_PUSH_BUTTON))
    check(buttons == ["Да", "Нет"], "the question's buttons %r" % buttons)
    closes_on_escape("Внимание!")
check(cell(1, 0) == "строка 2, столбец 1: зачёркнута", "the game goes on after 'Нет'")

# The settings: number fields named by their captions, the switches as check boxes in their
# state, the buttons by what they do.
focus_main()
press("F9")
settings = wait_for(lambda: top_level("Настройки программы"))
check(settings is not None, "the settings window is shown")
if settings is not None:
    for name in ("Число клеток при старте:", "Число столбцов:"):
        field = find(settings, pyatspi.ROLE_TEXT, name)
        check(field is not None and "focusable" in states(field), "text field '%s'" % name)
    lamps = {b.name: states(b) for b in all_of(settings, pyatspi.ROLE_CHECK_BOX)}
    check(set(lamps) == {"Произвольные числа при старте", "Удалять пустые строки", "Сокращать подсказанные клетки",
                         "Моргать при этом убираемыми клетками"}, "four switches %r" % sorted(lamps))
    check("checked" not in lamps.get("Удалять пустые строки", {"checked"}), "'Удалять пустые строки' reads unchecked")
    # A reader's toggle lights it, and it says so; Esc then leaves the settings as they were.
    lamp = find(settings, pyatspi.ROLE_CHECK_BOX, "Удалять пустые строки")
    if lamp is not None:
        lamp.queryAction().doAction(0)
        check(wait_for(lambda: "checked" in states(lamp), 3), "'Удалять пустые строки' reads checked once toggled")
    check(all("focusable" in st for st in lamps.values()), "the switches take the focus")
    buttons = sorted(b.name for b in all_of(settings, pyatspi.ROLE_PUSH_BUTTON))
    check({"Сбросить к исходным", "Отменить изменения", "Сохранить настройки", "Закрыть"} <= set(buttons),
          "the settings' buttons %r" % buttons)
    closes_on_escape("Настройки программы")

# The help window on the rules (F1): three page tabs, the rules' page selected, its text there to
# read; then the history (Alt+F1) and the About page (Ctrl+F1) with its links, the README button
# and the README itself.
focus_main()
press("F1")
helpw = wait_for(lambda: top_level("Справка"))
check(helpw is not None, "the help window 'Справка' is shown")
if helpw is not None:
    tabs = {t.name: states(t) for t in all_of(helpw, pyatspi.ROLE_PAGE_TAB)}
    check(set(tabs) == {"О программе", "Правила игры", "История версий"}, "three page tabs %r" % sorted(tabs))
    check("selected" in tabs.get("Правила игры", ()) and "selected" not in tabs.get("О программе", {"selected"}),
          "the rules' tab reads selected")
    rules = [t for t in all_of(helpw, pyatspi.ROLE_TEXT) if t.name == "Правила игры" and t.getState().contains(pyatspi.STATE_SHOWING)]
    check(len(rules) == 1 and len(text_of(rules[0])) > 500, "the rules' text is readable")
    if rules:
        print("   rules begin: %r" % text_of(rules[0])[:60])
    closes_on_escape("Справка")

focus_main()
press("ctrl+F1")
helpw = wait_for(lambda: top_level("Справка"))
if helpw is not None:
    links = sorted(l.name for l in all_of(helpw, pyatspi.ROLE_LINK))
    check(links == ["Разработчик Pipkorn", "Руководитель проекта"], "the About page's links %r" % links)
    shown = [t.name for t in all_of(helpw, pyatspi.ROLE_TEXT) if t.getState().contains(pyatspi.STATE_SHOWING)]
    check(shown == [], "no hidden page's text is on view (%r)" % shown)
    readme_button = find(helpw, pyatspi.ROLE_PUSH_BUTTON, "Прочитай меня !")
    check(readme_button is not None, "push button 'Прочитай меня !'")
    if readme_button is not None:
        readme_button.queryComponent().grabFocus()
        time.sleep(0.3)
        press("space")
        viewer = wait_for(lambda: top_level("Pipkorn README.txt"))
        check(viewer is not None, "the README viewer is shown")
        if viewer is not None:
            body = find(viewer, pyatspi.ROLE_TEXT, "Описание программы")
            words = text_of(body) if body is not None else ""
            check(len(words) > 1000 and "Pipkorn" in words, "the README's text is readable (%d characters)" % len(words))
            closes_on_escape("Pipkorn README.txt")
    closes_on_escape("Справка")
else:
    check(False, "the About page opens on Ctrl+F1")

# The top ten (F3): its lines as they are shown, its button; Esc closes it.
focus_main()
press("F3")
lines = wait_for(lambda: [l.name for l in all_of(frame, pyatspi.ROLE_LABEL) if l.name[:3] == "10."], 10)
shown = sorted((l.name for l in all_of(frame, pyatspi.ROLE_LABEL) if l.name.split(".")[0].isdigit()),
               key=lambda n: int(n.split(".")[0]))
check(len(shown) == 10 and shown[0].startswith("1."), "the top ten's ten lines: %r" % shown[:2])
check(find(frame, pyatspi.ROLE_PUSH_BUTTON, "Продолжим !") is not None, "push button 'Продолжим !'")
press("Escape")
check(wait_for(lambda: not [l for l in all_of(frame, pyatspi.ROLE_LABEL) if l.name.startswith("1.")], 10),
      "Esc closes the top ten")

# The winner's form: a saved game with one pair left is opened (Ctrl+O, after the question
# about the game under way) and played out by keys; the form asks the name, Enter takes it,
# and the top ten shows it.
with open("last_pair.pkn", "wb") as f:
    f.write(b"\r\n".join([b"0104", b"0", b"2", b"2", b"0", b"0", b"0", b"0", b"1", b"0", b"2", b"2",
                            b"5", b"+", b"5", b"+"]) + b"\r\n")
focus_main()
press("ctrl+o")
if wait_for(lambda: top_level("Внимание!"), 5):
    press("Return")
opener = wait_for(lambda: top_level("Восстановление игры"), 10)
check(opener is not None, "the file dialog 'Восстановление игры' is shown")
if opener is not None:
    focus_window("Восстановление игры")
    subprocess.run(["xdotool", "type", "--delay", "20", os.path.abspath("last_pair.pkn")])
    press("Return")
    check(wait_for(lambda: laid_out_pair(), 10), "the saved game with one pair is open")
    focus_main()
    board.queryComponent().grabFocus()
    time.sleep(0.3)
    # The current cell may be where the last game left it: to the top-left first.
    # The current cell may be where the last game left it: to the top-left first. A press that
    # comes as the board takes the focus can be lost: Space again on whichever cell is unselected.
    press("Up", "Left", "space", "Right", "space")
    for attempt in range(3):
        if wait_for(lambda: top_level("Слава победителю!!!"), 2):
            break
        names = [board.queryTable().getAccessibleAt(0, c).name for c in range(2)]
        print("   no win yet: %r" % names)
        press("Right" if "выбрана" in names[0] else "Left", "space")
winner = wait_for(lambda: top_level("Слава победителю!!!"), 15)
check(winner is not None, "the winner's form is shown after the last pair (status: %r, cells %r)"
      % (status_bar.name, [board.queryTable().getAccessibleAt(0, c).name for c in range(2)]))
if winner is not None:
    field = find(winner, pyatspi.ROLE_TEXT, "Ваше имя, герой:")
    check(field is not None and "focused" in states(field), "the focused field 'Ваше имя, герой:'")
    said = [a.name for a in all_of(winner, pyatspi.ROLE_LABEL)]
    check("ВЫ ВЫИГРАЛИ ЭТУ ИГРУ!" in said, "the form's lines are read: %r" % said)
    focus_window("Слава победителю!!!")
    subprocess.run(["xdotool", "type", "--delay", "50", "Robot"])
    press("Return")
    check(wait_for(lambda: top_level("Слава победителю!!!") is None, 5), "Enter closes the winner's form")
    first = wait_for(lambda: [l.name for l in all_of(frame, pyatspi.ROLE_LABEL) if l.name.startswith("1.")], 15)
    check(bool(first) and "Robot" in first[0], "the top ten reads the winner: %r" % first)

sys.exit(1 if failures else 0)
PY

kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended"; cat "$work/stdout.log"; exit 1; }
if [ $status -ne 0 ]; then
  echo "program output:"; cat "$work/stdout.log"
  exit 1
fi
echo "ok: the board and the controls read through AT-SPI"
