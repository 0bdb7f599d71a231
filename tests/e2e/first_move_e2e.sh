#!/usr/bin/env bash
# Starts the game in Xvfb, presses F2, removes a pair with two clicks and checks the screenshot.
set -euo pipefail

exe=${1:?usage: first_move_e2e.sh path/to/pipkorn}

if [ "${2:-}" != "--inside" ]; then
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  # A copy of the program in a folder of its own: its settings file is written beside it.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$exe" "$work/pipkorn"
  export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  xvfb-run -a -n "$((100 + RANDOM % 900))" -s "-screen 0 1024x768x24" bash "$0" "$work/pipkorn" --inside
  exit $?
fi

work=$(dirname "$exe")
cd "$work"
# The X11 platform whatever the caller exported: xdotool and import look at the X server.
QT_QPA_PLATFORM=xcb "$exe" >"$work/stdout.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

title="Pipkorn v.1.04.1"
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "FAIL: no window titled '$title'"; exit 1; }
name=$(xdotool getwindowname "$wid")
[ "$name" = "$title" ] || { echo "FAIL: window title is '$name'"; exit 1; }

# Screenshots are turned into text once (pixel list "x,y: (...) #RRGGBB ..."), then looked up.
shoot() { import -window "$wid" "$work/$1.png" && convert "$work/$1.png" txt:- >"$work/$1.txt"; }
hex() {
  awk -F': ' -v k="$2,$3" '$1 == k { match($2, /#[0-9A-Fa-f]+/); print toupper(substr($2, RSTART + 1, 6)); exit }' \
    "$work/$1.txt"
}

# The top-left tile: the first pale yellow pixel in reading order that has the black frame
# line left of it and above it, and a 21 px wide field. Empty when no board is on screen.
find_board() {
  awk -F'[,: ]+' '
    NR > 1 { c[$1","$2] = ($0 ~ /#FFFF80/ ? "Y" : ($0 ~ /#000000/ ? "K" : "-")) ; order[n++] = $1","$2 }
    END {
      for (i = 0; i < n; i++) {
        split(order[i], p, ",")
        x = p[1]; y = p[2]
        if (c[x","y] == "Y" && c[(x-1)","y] == "K" && c[x","(y-1)] == "K" && c[(x+20)","y] == "Y" && c[(x+21)","y] == "K") {
          print x","y; exit
        }
      }
    }' "$work/$1.txt"
}

# Without a window manager nobody hands the window the keyboard: give it the input focus
# ourselves, with the pointer resting over it, and press F2 until the board shows (a key sent
# before the window took the focus is lost; a second F2 is not sent once the game runs).
first=""
for attempt in 1 2 3 4 5; do
  xdotool mousemove --window "$wid" 430 30  # right of the tool buttons: no tool-tip
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  sleep 0.3
  xdotool key F2
  for _ in 1 2 3 4 5 6; do
    sleep 0.5
    shoot game
    first=$(find_board game) || true
    [ -n "$first" ] && break 2
  done
  echo "no board after F2 (attempt $attempt)"
done
[ -n "$first" ] || { cp "$work/game.png" "${TMPDIR:-/tmp}/pipkorn-e2e-game.png" || true; echo "FAIL: no board on screen after F2"; exit 1; }
ox=$(( ${first%,*} - 1 ))
oy=$(( ${first#*,} - 1 ))
# The current cell's dotted frame spoils the frame test of the top-left tile: step left and up
# while a tile's field lies there.
while [ "$(hex game $(( ox - 22 + 5 )) $(( oy + 5 )))" = FFFF80 ]; do ox=$(( ox - 22 )); done
while [ "$(hex game $(( ox + 5 )) $(( oy - 22 + 5 )))" = FFFF80 ]; do oy=$(( oy - 22 )); done
echo "board origin in the window: $ox,$oy"

# Row 1 of the default game starts 1 1: two equal neighbours.
for col in 0 1; do
  xdotool mousemove --window "$wid" $(( ox + col * 22 + 11 )) $(( oy + 22 + 11 )) click 1
  sleep 0.3
done
for _ in 1 2 3 4 5 6; do
  sleep 0.5
  shoot after
  [ "$(hex after $(( ox + 11 )) $(( oy + 22 + 11 )))" = 808040 ] && break
done

fail=0
check() {  # image x y expected what
  local got
  got=$(hex "$1" "$2" "$3")
  if [ "$got" != "$4" ]; then
    echo "FAIL: $5 at ($2,$3) is #$got, expected #$4"
    fail=1
  fi
}
for col in 0 1; do
  tx=$(( ox + col * 22 ))
  ty=$(( oy + 22 ))
  for p in "3 10" "11 11" "19 12" "19 10" "3 12"; do
    set -- $p
    check after $(( tx + $1 )) $(( ty + $2 )) 808040 "dash of crossed-out cell ($col,1)"
  done
  check after $(( tx + 11 )) $(( ty + 5 )) FFFF80 "field above the dash of ($col,1)"
  check after $(( tx + 11 )) $(( ty + 16 )) FFFF80 "field below the dash of ($col,1)"
  check after $(( tx )) $(( ty + 11 )) 000000 "frame of ($col,1)"
done
# The cells left and right of the pair keep their digits: no dash colour there.
for col in 2 3; do
  got=$(hex after $(( ox + col * 22 + 3 )) $(( oy + 22 + 11 )))
  [ "$got" != 808040 ] || { echo "FAIL: cell ($col,1) shows a dash"; fail=1; }
done
# Before the clicks the same places showed a digit tile, not a dash.
got=$(hex game $(( ox + 3 )) $(( oy + 22 + 11 )))
[ "$got" != 808040 ] || { echo "FAIL: cell (0,1) showed a dash before the move"; fail=1; }

# F2 in a running game asks first; the box carries its own caption and nothing more.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key F2
box=""
for _ in $(seq 30); do
  box=$(xdotool search --onlyvisible --name "Внимание" 2>/dev/null | head -1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
if [ -z "$box" ]; then
  echo "FAIL: no question after F2 in a running game"; fail=1
elif [ "$(xdotool getwindowname "$box")" != "Внимание!" ]; then
  echo "FAIL: the question's caption is '$(xdotool getwindowname "$box")'"; fail=1
fi

kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended"; fail=1; }
if [ $fail -ne 0 ]; then
  cp "$work/after.png" "${TMPDIR:-/tmp}/pipkorn-e2e-after.png" || true
  echo "screenshot kept at ${TMPDIR:-/tmp}/pipkorn-e2e-after.png"
  exit 1
fi
echo "ok: title '$name', pair crossed out, question captioned 'Внимание!'"
