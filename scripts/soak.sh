#!/usr/bin/env bash
# Soak run (not part of the test command): thousands of automatic games in the core and hundreds in
# the real window, under AddressSanitizer with LeakSanitizer, checking the invariants and that memory
# does not keep growing.   Usage: scripts/soak.sh [core settings, 1500] [window settings, 150] [seed, 1]
# Each setting is played twice over (3000 and 300 games by default): the replay must not need more memory.
set -euo pipefail
cd "$(dirname "$0")/.."
core_games=${1:-1500}
window_games=${2:-150}
seed=${3:-1}

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPKORN_SANITIZE=ON -DPIPKORN_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-soak -j"${JOBS:-2}" --target core_soak window_soak

# A small quarantine keeps freed memory from looking like growth; leaks are reported at exit.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:quarantine_size_mb=16
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

# Growth allowed in the replay, in KiB (allocator and sanitizer noise); a leak grows with every game.
allowed=${SOAK_GROWTH_KIB:-4096}
status=0
check_growth() {
  local growth
  growth=$(sed -n "s/^$1 growth in the replay: \(-\?[0-9]*\) KiB/\1/p" "$2")
  if [ -z "$growth" ] || [ "$growth" -gt "$allowed" ]; then
    echo "soak: $1 memory grew by ${growth:-?} KiB (allowed $allowed)"
    status=1
  fi
}

echo "== core: $core_games settings, each played twice"
build-soak/tests/soak/core_soak "$core_games" "$seed" | tee build-soak/core_soak.txt || status=1
check_growth "core soak" build-soak/core_soak.txt

echo "== window: $window_games settings, each played twice in TForm1"
build-soak/tests/soak/window_soak "$window_games" "$seed" 2>build-soak/window_soak.err | tee build-soak/window_soak.txt \
  || { status=1; tail -30 build-soak/window_soak.err; }
check_growth "window soak" build-soak/window_soak.txt

if [ "$status" -eq 0 ]; then echo "soak: clean"; else echo "soak: FAILED"; fi
exit "$status"
