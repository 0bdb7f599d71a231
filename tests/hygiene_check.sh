#!/usr/bin/env bash
# Before and after all tests: records, then compares, what the tests must leave alone, which is
# the real home folder (its top level and the configuration, cache and data folders there) and
# the source tree (git status; the build folder excluded when it lies inside).
# Usage: hygiene_check.sh record|compare <state-dir> <source-dir> <build-dir>
set -euo pipefail
mode=$1 state=$2 src=$3 build=$4
mkdir -p "$state"
exclude=()
case "$(realpath "$build")/" in
  "$(realpath "$src")"/*) exclude=(":(exclude)$(realpath --relative-to="$(realpath "$src")" "$build")") ;;
esac

snapshot() {
  # The home's top level by name (a shell or editor may touch its own files there); below the
  # configuration, cache and data folders each file's size and time too. ccache's own folder
  # changes under any build.
  if [ -n "${HOME:-}" ] && [ -d "$HOME" ]; then
    find "$HOME" -mindepth 1 -maxdepth 1 -printf 'home %P\n'
    for d in .config .cache .local; do
      [ -d "$HOME/$d" ] || continue
      find "$HOME/$d" -mindepth 1 -path "$HOME/.cache/ccache" -prune -o \
        \( -type d -printf "home $d/%P/\n" \) -o -printf "home $d/%P %s %T@\n"
    done
  fi
  if command -v git >/dev/null && git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    local changed
    changed=$(git -C "$src" status --porcelain=v1 --untracked-files=all -- . "${exclude[@]}")
    printf '%s\n' "$changed" | sed '/^$/d; s/^/source /'
    # Files that were changed before the run must not change again either.
    printf '%s\n' "$changed" | cut -c4- | while read -r f; do
      if [ -f "$src/$f" ]; then printf 'source-file %s %s\n' "$f" "$(stat -c '%s %Y' "$src/$f")"; fi
    done
  fi
}

case "$mode" in
  record) snapshot | sort >"$state/before.txt" ;;
  compare)
    snapshot | sort >"$state/after.txt"
    if ! diff -u "$state/before.txt" "$state/after.txt" >"$state/diff.txt"; then
      echo "FAIL: the tests changed files outside their own folders:"
      grep '^[-+][a-z]' "$state/diff.txt"
      exit 1
    fi
    echo "ok: home folder and source tree unchanged"
    ;;
  *) echo "usage: $0 record|compare <state-dir> <source-dir>" >&2; exit 2 ;;
esac
