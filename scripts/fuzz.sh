#!/usr/bin/env bash
# Builds the libFuzzer targets (the saved-game, settings and history readers, the solver and the
# replay of its lines) with clang in build-fuzz and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds per target, default 60] | --build-only. Fails when a target
# finds a crash, a hang or a leak; the input is then in build-fuzz/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
root="$PWD"
build="$root/build-fuzz"

export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 with line tables, as libFuzzer's own examples build and as the sanitizer builds compile.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPIPKORN_FUZZ=ON -DPIPKORN_UI=OFF -DPIPKORN_TESTS=OFF -DPIPKORN_BENCH=OFF "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
targets=(saved_game_fuzz ini_fuzz history_fuzz solver_fuzz)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
[ "$seconds" = --build-only ] && exit 0

declare -A dict=([saved_game_fuzz]=saved_game.dict [ini_fuzz]=ini.dict [history_fuzz]=history.dict [solver_fuzz]=)
declare -A seeds=([saved_game_fuzz]=saved_game [ini_fuzz]=ini [history_fuzz]=history [solver_fuzz]=solver)
# A saved game of 1000 cells needs about 4 KB, and its course as much again; a settings file of
# interest fits in 1 KB; a history of a few dozen games in 4 KB; a position is two bytes and a digit
# a byte.
declare -A maxlen=([saved_game_fuzz]=8192 [ini_fuzz]=1024 [history_fuzz]=4096 [solver_fuzz]=1002)
# The saved game's last third runs with inputs up to the reader's size limit, where a course of
# 10,000 moves and the reader's line limit lie; the history's with long files of many games.
declare -A longlen=([saved_game_fuzz]=1048576 [history_fuzz]=1048576)
# The targets run at once, each for the whole time.
run() {  # target max_len seconds log [libFuzzer options]
  local target=$1 dictionary=()
  [ -n "${dict[$target]}" ] && dictionary=(-dict="$root/tests/fuzz/${dict[$target]}")
  # The seeds stay read-only in the source tree; new inputs go to the build folder's corpus.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/tests/fuzz/$target" "$build/corpus/$target" "$root/tests/fuzz/corpus/${seeds[$target]}" \
    "${dictionary[@]}" -max_total_time="$3" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$2" -print_final_stats=1 -artifact_prefix="$build/artifacts/$target/" "${@:5}" >>"$4" 2>&1
}
fuzz() {
  local target=$1 log="$build/$1.log" status=0 short=$seconds
  rm -rf "$build/artifacts/$target" "$log"
  mkdir -p "$build/corpus/$target" "$build/artifacts/$target"
  [ -n "${longlen[$target]:-}" ] && short=$((seconds - seconds / 3))
  run "$target" "${maxlen[$target]}" "$short" "$log" || status=$?
  if [ "$status" -eq 0 ] && [ -n "${longlen[$target]:-}" ] && [ $((seconds - short)) -gt 0 ]; then
    # Long inputs at once, not grown a few bytes at a time.
    run "$target" "${longlen[$target]}" $((seconds - short)) "$log" -len_control=0 || status=$?
  fi
  echo "$status" >"$build/$target.status"
}
echo "== fuzz ${targets[*]} for ${seconds}s"
for target in "${targets[@]}"; do fuzz "$target" & done
wait

failed=0
summary=()
for target in "${targets[@]}"; do
  log="$build/$target.log"
  artifacts="$build/artifacts/$target"
  status=$(cat "$build/$target.status")
  # The figures of libFuzzer's last status line (its mutation notes may hold raw bytes).
  last=$(grep -aE '^#[0-9]+' "$log" | tail -1 | grep -aoE 'cov: [0-9]+|ft: [0-9]+|corp: [0-9]+/[0-9]+[a-zA-Z]*' |
    paste -sd' ' || true)
  # A target run in two parts has two of each figure: the runs added up, the rates side by side.
  execs=$(grep -aE '^stat::number_of_executed_units' "$log" | awk '{s += $2} END {if (NR) print s}' || true)
  rate=$(grep -aE '^stat::average_exec_per_sec' "$log" | awk '{print $2}' | paste -sd/ - || true)
  found=$(find "$artifacts" -type f | wc -l)
  summary+=("$target: ${execs:-?} runs (${rate:-?}/s), ${last:-no stats}, findings $found")
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
    tail -40 "$log"
  fi
done
echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
exit "$failed"
