#!/usr/bin/env bash
# Installs what the benchmarks need, builds them in Release (build-bench), runs every one of them
# and writes bench/RESULTS.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --bench

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPIPKORN_BENCH=ON "${launcher[@]}" >/dev/null
cmake --build build-bench -j"${JOBS:-2}" --target core_bench storage_bench board_view_bench window_bench window_probe solver_bench daily_bench

export QT_QPA_PLATFORM=offscreen
out=build-bench/bench-output
mkdir -p "$out"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for b in core_bench storage_bench board_view_bench window_bench; do
  echo "== $b"
  "build-bench/bench/$b" --benchmark_color=false >"$out/$b.txt" 2>"$out/$b.err"
  grep '^BM_' "$out/$b.txt"
done
# The solver's figures come as a Markdown section of their own (a few minutes: the table of starts).
echo "== solver_bench"
build-bench/bench/solver_bench >"$out/solver_bench.md" 2>"$out/solver_bench.err"
echo "== daily_bench"
build-bench/bench/daily_bench >"$out/daily_bench.md" 2>"$out/daily_bench.err"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
cat "$out"/core_bench.txt "$out"/storage_bench.txt "$out"/board_view_bench.txt "$out"/window_bench.txt | grep "^BM_" >"$out/all.txt"

# Field of one benchmark line: real|cpu in milliseconds, or a counter by name.
ms() {
  awk -v n="$1" -v f="$2" '$1 == n {
      v = (f == "real") ? $2 : $4; u = (f == "real") ? $3 : $5;
      if (u == "ns") v /= 1e6; else if (u == "us") v /= 1e3; else if (u == "s") v *= 1e3;
      printf "%.4g", v; exit }' "$out/all.txt"
}
counter() {
  awk -v n="$1" -v k="$2" '$1 == n { for (i = 7; i <= NF; i++) { split($i, kv, "=");
      if (kv[1] == k) { v = kv[2]; sub(/[kMG]$/, "", v); printf "%.4g", v; exit } } }' "$out/all.txt"
}
calc() { awk "BEGIN { printf \"%.3g\", $1 }"; }
verdict() { awk "BEGIN { print ($1) ? \"yes\" : \"**no**\" }"; }

init=BM_InitGame100
hint=BM_HintNoPair1000
undo=BM_UndoPushPop1000
auto0=BM_AutoPlayWholeGame/0
auto1=BM_AutoPlayWholeGame/1
paint=BM_PaintBoard/198/2464
paint_floor=BM_PaintEmptyTableFloor/198/2464
start=BM_StartupToFirstFrame/iterations:21/manual_time
win=BM_AutoPlayDefaultGameInWindow/min_time:2.000
rss=BM_PeakRss/after_auto_to_limit/iterations:3
rss_floor=BM_PeakRss/empty_window_floor/iterations:3
summary=BM_SummariseHistory
results=BM_ResultsWindowToFirstFrame/iterations:15/manual_time
read100k=BM_ReadHistory/100000
read1k=BM_ReadHistory/1000
parse100k=BM_ParseHistory/100000
append10k=BM_AppendHistory/10000/0
append10kwhole=BM_AppendHistory/10000/1
append90k=BM_AppendHistory/90000/0

hint_us=$(calc "$(ms $hint real) * 1000")
start_ratio=$(counter $start ratio)
text_ratio=$(counter $start text_ratio)
paint_ratio=$(calc "$(ms $paint real) / $(ms $paint_floor real)")
rss_delta=$(calc "$(counter $rss peak_rss_MiB) - $(counter $rss_floor peak_rss_MiB)")

{
  echo "# Benchmark results"
  echo
  echo "Written by \`scripts/bench.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC') (Release build in \`build-bench\`, Qt offscreen)."
  echo
  echo "## Machine"
  echo
  echo "- CPU: $(lscpu | sed -n 's/^Model name: *//p' | head -1)"
  echo "- Cores: $(nproc) (online), RAM: $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
  echo "- Kernel: $(uname -r); load average before / after the run: $load_before / $load_after"
  echo
  echo "Times are wall-clock (\"real\") unless said otherwise; the CPU time of the benchmark's own thread is"
  echo "beside it, as other work on a shared machine stretches the wall-clock figures."
  echo
  echo "## Core (no window)"
  echo
  echo "| Figure | Real | CPU | Target | Met |"
  echo "|---|---|---|---|---|"
  echo "| InitGame, 100 cells | $(ms $init real) ms | $(ms $init cpu) ms | | |"
  echo "| Hint search, 1000 cells, worst case (long crossed-out run, no pair) | $hint_us µs | $(calc "$(ms $hint cpu) * 1000") µs | ≤ 50 µs | $(verdict "$hint_us <= 50") |"
  echo "| UpdateUndo + RestoreUndo, 1000-cell board | $(calc "$(ms $undo real) * 1000") µs | $(calc "$(ms $undo cpu) * 1000") µs | | |"
  echo "| Automatic play, whole default game ($(counter $auto0 moves/game) moves, to the limit) | $(ms $auto0 real) ms | $(ms $auto0 cpu) ms | ≤ 20 ms | $(verdict "$(ms $auto0 real) <= 20") |"
  echo "| Automatic play, whole random games (mean of many lay-outs, $(counter $auto1 moves/game) moves) | $(ms $auto1 real) ms | $(ms $auto1 cpu) ms | ≤ 20 ms | $(verdict "$(ms $auto1 real) <= 20") |"
  echo "| The player's record summed up: 100,000 games, a year of daily puzzles | $(ms $summary real) ms | $(ms $summary cpu) ms | | |"
  echo
  echo "## History file"
  echo
  echo "| Figure | Real | CPU | Target | Met |"
  echo "|---|---|---|---|---|"
  echo "| ReadHistory, 100,000 games ($(counter $read100k MiB) MiB, from the page cache) | $(ms $read100k real) ms | $(ms $read100k cpu) ms | ≤ 100 ms | $(verdict "$(ms $read100k real) <= 100") |"
  echo "| ReadHistory, 1000 games | $(ms $read1k real) ms | $(ms $read1k cpu) ms | | |"
  echo "| ParseHistory alone, 100,000 games in memory | $(ms $parse100k real) ms | $(ms $parse100k cpu) ms | | |"
  echo "| AppendHistory to 10,000 games, a later game of a run (ends only; flushed to disk) | $(ms $append10k real) ms | $(ms $append10k cpu) ms | | |"
  echo "| AppendHistory to 10,000 games, the first game of a run (whole file) | $(ms $append10kwhole real) ms | $(ms $append10kwhole cpu) ms | | |"
  echo "| AppendHistory to 90,000 games, a later game (size says it may be full: line ends counted) | $(ms $append90k real) ms | $(ms $append90k cpu) ms | | |"
  echo
  echo "## Window (offscreen)"
  echo
  echo "| Figure | Value | Floor (same run) | Ratio / difference | Target | Met |"
  echo "|---|---|---|---|---|---|"
  echo "| Start-up to the first painted frame (median of 21 process starts each, alternating) | $(counter $start main_median_ms) ms | empty QWidget: $(counter $start empty_median_ms) ms | × $start_ratio | ≤ × 1.5 | $(verdict "$start_ratio <= 1.5") |"
  echo "| The same start-up against a small text window (menu bar, label, 9 × 3 table of digits, button) | $(counter $start main_median_ms) ms | text window: $(counter $start text_median_ms) ms | × $text_ratio | ≤ × 1.2 | $(verdict "$text_ratio <= 1.2") |"
  echo "| Automatic play of the whole default game in TForm1, flashing off | $(ms $win real) ms (CPU $(ms $win cpu) ms) | | | ≤ 1000 ms | $(verdict "$(ms $win real) <= 1000") |"
  echo "| Board paints per pass of that play ($(counter $win passes) passes) | $(counter $win board_paints_per_pass) | | | 1 | see notes |"
  echo "| Full repaint of a 1000-cell board (9 × 112 cells, all visible) | $(ms $paint real) ms | empty QTableView of that size: $(ms $paint_floor real) ms | × $paint_ratio | ≤ 2 ms | $(verdict "$(ms $paint real) <= 2") |"
  echo "| \"Мои результаты\" opened on a history file of 100,000 games with a year of daily puzzles, to its first painted frame (median of 15; the first opening apart; CPU: the process's, the file's reading apart) | $(ms $results real) ms (first $(counter $results first_ms) ms; CPU $(counter $results cpu_median_ms) ms, of it reading $(counter $results read_cpu_median_ms) ms) | | | ≤ 100 ms | $(verdict "$(ms $results real) <= 100") |"
  echo "| Peak resident memory after automatic play to the limit | $(counter $rss peak_rss_MiB) MiB | empty QWidget: $(counter $rss_floor peak_rss_MiB) MiB | + $rss_delta MiB | ≤ + 25 MiB | $(verdict "$rss_delta <= 25") |"
  echo
  cat "$out/solver_bench.md"
  cat "$out/daily_bench.md"
  echo "## All figures"
  echo
  echo '```'
  cat "$out/all.txt"
  echo '```'
  echo
  if [ -f bench/NOTES.md ]; then cat bench/NOTES.md; fi
} >bench/RESULTS.md
echo "wrote bench/RESULTS.md"
