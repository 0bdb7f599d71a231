#!/usr/bin/env bash
# Today's puzzle played to a clear by the keys alone, along the best line pipkorn-solve gives for
# it; then the game's record in the history file, and "Мои результаты" showing it: its line to
# share, copied to the clipboard, is today's clear at the best.
set -euo pipefail

exe=${1:?usage: results_e2e.sh path/to/pipkorn}
solve=${PIPKORN_SOLVE:-$(dirname "$exe")/../cli/pipkorn-solve}

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool xclip python3 import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  [ -x "$solve" ] || { echo "skipped: no pipkorn-solve at $solve"; exit 77; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$exe" "$work/pipkorn"
  export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  PIPKORN_SOLVE=$(realpath "$solve") xvfb-run -a -n "$((100 + RANDOM % 900))" -s "-screen 0 1280x1024x24" bash "$0" "$work/pipkorn" --inside
  exit $?
fi

work=$(dirname "$exe")
cd "$work"
today=$(date +%F)
history="$XDG_DATA_HOME/Pipkorn/history.csv"

# The day's best line as keys: each pair is the top-left cell (Ctrl+Home), the arrows to the
# cell and Space, twice; an Add is F4.
"$PIPKORN_SOLVE" --daily "$today" --json >"$work/daily.json"
read -r pairs adds keys < <(python3 - "$work/daily.json" <<'EOF'
import json, sys
day = json.load(open(sys.argv[1]))
keys = []
for move in day["moves"]:
    if move.get("add"):
        keys.append("F4")
        continue
    for col, row in move["pair"]:
        keys.append("ctrl+Home")
        keys += ["Right"] * (col - 1) + ["Down"] * (row - 1) + ["space"]
print(day["pairs"], day["adds"], " ".join(keys))
EOF
)
echo "today $today: best line $pairs pairs and $adds Adds"

QT_QPA_PLATFORM=xcb "$exe" >"$work/stdout.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window() {  # NAME [TENTHS]: the id of the visible window of that exact title, waiting for it
  local id=""
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
wid=$(window "Pipkorn v\\.1\\.04\\.1")
[ -n "$wid" ] || { echo "FAIL: no main window"; exit 1; }
xdotool mousemove 1200 1000
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.5

# "Игра" › "Задача дня", the item after "Новая", until the day's board shows (its yellow tiles):
# a key sent before the window had the focus, or before the menu opened on a loaded machine, is lost.
laid=""
for attempt in 1 2 3 4 5; do
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.3
  xdotool key alt+Cyrillic_i
  sleep 1
  xdotool key Down Return
  for _ in $(seq 10); do
    sleep 0.5
    import -window root "$work/laid.png" 2>/dev/null || continue
    if convert "$work/laid.png" -format %c histogram:info:- 2>/dev/null | grep -qi "#FFFF80"; then
      laid=yes
      break 2
    fi
  done
  xdotool key Escape
  echo "no board after the menu (attempt $attempt)"
done
[ -n "$laid" ] || { echo "FAIL: the day's puzzle was not laid out"; exit 1; }
sleep 0.5
for k in $keys; do
  xdotool key "$k"
  sleep 0.1
done

# The clear: the winner's form asks a name; Enter takes the one offered.
form=$(window "Слава победителю!!!" 600)
[ -n "$form" ] || { import -window root "${TMPDIR:-/tmp}/pipkorn-e2e-results.png" || true; echo "FAIL: no clear (no winner's form)"; exit 1; }
xdotool windowfocus --sync "$form" 2>/dev/null || true
xdotool key Return
sleep 1

fail=0
# The record: today's daily puzzle, cleared by the player without help, on the best line.
line=$(grep "^$today [0-9:]*,$today,cleared,0,$pairs,$adds," "$history" || true)
if [ -z "$line" ]; then
  echo "FAIL: no record of today's clear in $history:"; cat "$history" 2>/dev/null || true; fail=1
else
  echo "record: $line"
fi

# The top ten opens after the win; once its lines are in, Esc closes it. Then "Игра" › "Мои
# результаты…", the fourth item with no game running: "Новая", "Задача дня", "Победители...",
# "Мои результаты…". A key that the window missed (no window manager hands it the focus) leaves
# the menu shut: Esc and again.
sleep 1
results=""
for attempt in 1 2 3; do
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key Escape
  sleep 0.8
  xdotool key alt+Cyrillic_i
  sleep 0.5
  xdotool key Down Down Down Return
  results=$(window "Мои результаты")
  [ -n "$results" ] && break
  echo "no results window (attempt $attempt)"
done
[ -n "$results" ] || { import -window root "${TMPDIR:-/tmp}/pipkorn-e2e-results.png" || true; echo "FAIL: no results window"; exit 1; }
xdotool windowfocus --sync "$results" 2>/dev/null || true
sleep 0.5
import -window "$results" "$work/results.png"
# From the calendar, Tab to "Копировать результат" (past the totals, the tabs and the chart).
xdotool key Tab Tab Tab Tab space
sleep 0.5
copied=$(xclip -o -selection clipboard 2>/dev/null || true)
dotted=$(date +%d.%m.%Y)
case "$copied" in
  "Пипкорн, задача дня $dotted: "*", лучшее решение, "*", без подсказок") echo "copied: $copied" ;;
  *) echo "FAIL: the line copied is '$copied'"; fail=1 ;;
esac
xdotool key Escape
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Мои результаты$' 2>/dev/null || true)" ] || { echo "FAIL: Esc left the window open"; fail=1; }

kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended"; fail=1; }
if [ $fail -ne 0 ]; then
  cp "$work/results.png" "${TMPDIR:-/tmp}/pipkorn-e2e-results.png" 2>/dev/null || true
  exit 1
fi
echo "ok: today's puzzle cleared by keys, recorded, and shown by the results window"
