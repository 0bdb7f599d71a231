#!/usr/bin/env bash
# Two builds of solver_bench (before and after a change) on the same positions, lay-out by lay-out
# in turn so that both meet the same load, and the table of answers by live digits.
# Usage: bench/solver_compare.sh BEFORE_BENCH AFTER_BENCH [OUT_DIR]
# Before: 5 s on one thread. After: 1 s on one thread (the lamp's search) and 5 s on every core
# (the player's), with the plain beam of width 300 where the 5 s search has no answer.
set -euo pipefail
before=$1
after=$2
out=${3:-solver-compare}
mkdir -p "$out"
: >"$out/before.tsv"
: >"$out/after1.tsv"
: >"$out/after5.tsv"
{
  echo "start: $(date -u '+%F %T') UTC, $(uptime)"
} >"$out/load.txt"
for lay in "12 60" "20 100"; do
  for seed in 1 2 3 4 5 6 7 8; do
    # shellcheck disable=SC2086
    nice -n 5 "$before" --rows $lay "$seed" --budget 5 --threads 1 >>"$out/before.tsv"
    # shellcheck disable=SC2086
    nice -n 5 "$after" --rows $lay "$seed" --budget 1 --threads 1 >>"$out/after1.tsv"
    # shellcheck disable=SC2086
    nice -n 5 "$after" --rows $lay "$seed" --budget 5 --threads 0 --ref >>"$out/after5.tsv"
    echo "$lay $seed: $(date -u '+%T') $(uptime | sed 's/.*load/load/')" >>"$out/load.txt"
  done
done
echo "end: $(date -u '+%F %T') UTC, $(uptime)" >>"$out/load.txt"

# The table: per bin of live digits, positions answered (a line, or proven impossible) within 1 s
# and 5 s, and those proven impossible.
python3 - "$out" <<'EOF'
import sys
out = sys.argv[1]
def rows(name):
    res = {}
    for line in open(f"{out}/{name}.tsv"):
        f = line.rstrip("\n").split("\t")
        if f[0] != "ROW":
            continue
        key = (f[1], f[2], f[3])
        res[key] = dict(live=int(f[4]), cells=int(f[5]), answer=f[6], at=float(f[7]), ref=f[8], reft=float(f[9]))
    return res
before, after1, after5 = rows("before"), rows("after1"), rows("after5")
bins = [("under 100", 0, 100), ("100–199", 100, 200), ("200–299", 200, 300), ("300 and more", 300, 10**6)]
def answered(r, t):
    return r["answer"] in ("cleared", "impossible") and r["at"] <= t
print("| Live digits | Positions | Before: within 1 s | Before: within 5 s | After: within 1 s, one thread | After: within 5 s, every core | Proven impossible (before / after) |")
print("|---|---|---|---|---|---|---|")
tot = [0] * 7
for name, lo, hi in bins:
    keys = [k for k in before if lo <= before[k]["live"] < hi]
    n = len(keys)
    b1 = sum(answered(before[k], 1.0) for k in keys)
    b5 = sum(answered(before[k], 5.0) for k in keys)
    a1 = sum(k in after1 and answered(after1[k], 1.0) for k in keys)
    a5 = sum(k in after5 and answered(after5[k], 5.0) for k in keys)
    bi = sum(before[k]["answer"] == "impossible" for k in keys)
    ai = sum(k in after5 and after5[k]["answer"] == "impossible" for k in keys)
    pct = lambda x: f"{x} ({100 * x // n} %)" if n else "0"
    print(f"| {name} | {n} | {pct(b1)} | {pct(b5)} | {pct(a1)} | {pct(a5)} | {bi} / {ai} |")
    for i, v in enumerate([n, b1, b5, a1, a5, bi, ai]):
        tot[i] += v
n = tot[0]
print(f"| all | {n} | {tot[1]} | {tot[2]} | {tot[3]} | {tot[4]} | {tot[5]} / {tot[6]} |")
wrong = [k for r in (before, after1, after5) for k in r if r[k]["answer"] == "wrong"]
print()
print(f"Lines that did not clear when played: {len(wrong)}.")
refs = [k for k in after5 if after5[k]["ref"] == "line"]
missed = [k for k in refs if not answered(after5[k], 5.0)]
print(f"Positions the 5 s search left without an answer where the plain beam of width 300 found a line within 5 s: {len(missed)}"
      + (" (" + ", ".join(f"{k[0]} seed {k[1]} Add {k[2]}" for k in missed) + ")" if missed else "") + ".")
print()
print("| Lay-out | Seed | Add | Live | Cells | Before | After, 1 s, one thread | After, 5 s, every core | Width-300 beam |")
print("|---|---|---|---|---|---|---|---|---|")
def cell(r, k):
    if k not in r:
        return "-"
    x = r[k]
    return f"{x['answer']} {x['at']:.2f} s" if x["answer"] != "unknown" else "none"
for k in sorted(before, key=lambda k: (k[0], int(k[1]), int(k[2]))):
    x = after5.get(k, {})
    ref = f"{x['ref']} {x['reft']:.2f} s" if x and x["ref"] != "-" else "-"
    print(f"| {k[0]} | {k[1]} | {k[2]} | {before[k]['live']} | {before[k]['cells']} | {cell(before, k)} | {cell(after1, k)} | {cell(after5, k)} | {ref} |")
EOF
