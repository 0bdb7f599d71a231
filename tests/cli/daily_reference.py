#!/usr/bin/env python3
"""The daily puzzle computed a second time, from the procedure in docs/FILES.md ("The daily
puzzle") and nothing else, and compared with what `pipkorn-solve --daily DATE --json` prints:
the lay-out, the candidate taken, the best line and the node count.

Usage: daily_reference.py PIPKORN_SOLVE DATE...
"""
import datetime
import json
import subprocess
import sys

MASK = (1 << 64) - 1
COLS = 9
CELLS = {1: 18, 2: 19, 3: 20, 4: 21, 5: 22, 6: 23, 7: 24}  # Monday .. Sunday
BUDGET = 10000
LIMIT = 1000
INF = float("inf")


def split_mix(state):
    state = (state + 0x9E3779B97F4A7C15) & MASK
    z = state
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return state, z ^ (z >> 31)


def number(draw):
    i = ((draw >> 32) * 90) >> 32
    return i + 1 if i < 9 else 10 * (1 + (i - 9) // 9) + 1 + (i - 9) % 9


def candidates(date):
    state = date.year * 10000 + date.month * 100 + date.day
    cells = CELLS[date.isoweekday()]
    while True:
        digits = ""
        while len(digits) < cells:
            state, draw = split_mix(state)
            digits += str(number(draw))
        yield [int(c) for c in digits[:cells]]


def odd_classes(live):
    counts = [0] * 6
    for d in live:
        counts[d if d <= 5 else 10 - d] += 1
    return sum(counts[c] & 1 for c in range(1, 6))


class OutOfNodes(Exception):
    pass


class Search:
    def __init__(self):
        self.nodes = 0
        self.table = {}
        self.excess = INF

    def pairs_of(self, s):
        moves = []
        for a in range(len(s)):
            if not s[a]:
                continue
            following = next((b for b in range(a + 1, len(s)) if s[b]), None)
            below = next((b for b in range(a + COLS, len(s), COLS) if s[b]), None)
            for b in ([below] if below != following else []) + [following]:
                if b is not None and (s[a] == s[b] or s[a] + s[b] == 10):
                    moves.append((a, b))
        return moves

    def after_pair(self, s, a, b):
        s = list(s)
        s[a] = s[b] = 0
        for row in [b // COLS] + ([a // COLS] if a // COLS != b // COLS else []):
            cells = s[row * COLS:(row + 1) * COLS]
            if cells and not any(cells):
                del s[row * COLS:(row + 1) * COLS]
        return tuple(s)

    def visit(self, s, pairs, adds, path):
        """(line or None, exact)"""
        self.nodes += 1
        if self.nodes > BUDGET:
            raise OutOfNodes()
        live = [d for d in s if d]
        if not live:
            return list(path), True
        odd = odd_classes(live)
        bound = (len(live) + odd) // 2
        if bound > pairs:
            self.excess = min(self.excess, bound - pairs)
            return None, False
        if odd and adds == 0:
            return None, False
        known = self.table.get(s)
        if known and known[0] >= pairs and known[1] >= adds:
            if known[0] == INF:
                return None, True
            self.excess = min(self.excess, known[0] + 1 - pairs)
            return None, False
        moves = self.pairs_of(s)
        exact = True
        if len(s) + len(live) <= LIMIT:
            if adds > 0 and len(live) <= pairs:
                moves.append(None)
            else:
                exact = False
                if len(live) > pairs:
                    self.excess = min(self.excess, len(live) - pairs)
        for move in moves:
            if move is None:
                line, child_exact = self.visit(s + tuple(live), pairs, adds - 1, path + [None])
            else:
                line, child_exact = self.visit(self.after_pair(s, *move), pairs - 1, adds, path + [move])
            if line is not None:
                return line, True
            exact = exact and child_exact
        self.table[s] = (INF, INF) if exact else (pairs, adds)
        return None, exact

    def round(self, start, pairs, adds):
        self.excess = INF
        line, exact = self.visit(start, pairs, adds, [])
        return line, exact


def prove(digits):
    """(best line or None, nodes)"""
    start = tuple(digits)
    search = Search()
    live = [d for d in digits if d]
    odd = odd_classes(live)
    pairs = (len(live) + odd) // 2
    try:
        while True:
            line, exact = search.round(start, pairs, INF)
            if line is None and exact:
                return None, search.nodes
            if line is None:
                pairs += 1 if search.excess == INF else max(1, search.excess)
                continue
            for adds in range(1 if odd else 0, line.count(None)):
                fewer, _ = search.round(start, pairs, adds)
                if fewer is not None:
                    line = fewer
                    break
            return line, search.nodes
    except OutOfNodes:
        return None, search.nodes


def expected(date):
    total = 0
    for index, digits in enumerate(candidates(date)):
        line, nodes = prove(digits)
        total += nodes
        if line is not None:
            moves = [{"add": True} if m is None else
                     {"pair": [[m[0] % COLS + 1, m[0] // COLS + 1], [m[1] % COLS + 1, m[1] // COLS + 1]]} for m in line]
            adds = line.count(None)
            return {"date": date.isoformat(), "cols": COLS, "delete": True,
                    "digits": "".join(map(str, digits)), "candidate": index, "answer": "cleared",
                    "proven_shortest": True, "pairs": len(line) - adds, "adds": adds, "nodes": total,
                    "moves": moves}


def main():
    solve, dates = sys.argv[1], sys.argv[2:]
    failures = 0
    for text in dates:
        want = expected(datetime.date.fromisoformat(text))
        got = json.loads(subprocess.run([solve, "--daily", text, "--json"], check=True, capture_output=True,
                                        text=True).stdout)
        for key, value in want.items():
            if got.get(key) != value:
                failures += 1
                print(f"{text}: {key} is {got.get(key)!r}, the procedure gives {value!r}")
        print(f"{text}: candidate {want['candidate']}, {want['digits']}, {want['pairs']} pairs and {want['adds']} Adds"
              f" in {want['nodes']} nodes")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
