#!/usr/bin/env bash
# Soak run (not part of the test command): thousands of automatic games in the core and hundreds in
# the real window (offscreen), checking the invariants after every game, and memory two ways:
#   - a plain Release build (build-bench) plays every setting twice over; the replay must not need
#     more resident memory than the first round (a leak grows with every game);
#   - an AddressSanitizer build (build-soak) plays the same games; LeakSanitizer reports at exit.
# Usage: scripts/soak.sh [core settings, 1500] [window settings, 150] [seed, 1]
# (each setting is played twice: 3000 core games and 300 window games by default, in each build).
set -euo pipefail
cd "$(dirname "$0")/.."
core_games=${1:-1500}
window_games=${2:-150}
seed=${3:-1}

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPIPKORN_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build build-bench -j"${JOBS:-2}" --target core_soak window_soak
cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPKORN_SANITIZE=ON -DPIPKORN_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-soak -j"${JOBS:-2}" --target core_soak window_soak

export QT_QPA_PLATFORM=offscreen
# Growth allowed in the replay, in KiB (allocator noise).
allowed=${SOAK_GROWTH_KIB:-1024}
status=0
check_growth() {
  local growth
  growth=$(sed -n "s/^$1 growth in the replay: \(-\?[0-9]*\) KiB/\1/p" "$2")
  if [ -z "$growth" ] || [ "$growth" -gt "$allowed" ]; then
    echo "soak: $1 memory grew by ${growth:-?} KiB in the replay (allowed $allowed)"
    status=1
  fi
}
# run <build> <program> <settings> <log>
run() {
  echo "== $1: $2, $3 settings, each played twice"
  "$1/tests/soak/$2" "$3" "$seed" 2>"$4.err" | tee "$4" || { status=1; tail -30 "$4.err"; }
}

run build-bench core_soak "$core_games" build-bench/core_soak.txt
check_growth "core soak" build-bench/core_soak.txt
run build-bench window_soak "$window_games" build-bench/window_soak.txt
check_growth "window soak" build-bench/window_soak.txt

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
run build-soak core_soak "$core_games" build-soak/core_soak.txt
run build-soak window_soak "$window_games" build-soak/window_soak.txt

if [ "$status" -eq 0 ]; then echo "soak: clean"; else echo "soak: FAILED"; fi
exit "$status"
