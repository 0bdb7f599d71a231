#!/usr/bin/env bash
# Fails when a catalogue of translations/ is not finished or not up to date: an entry still
# unfinished, obsolete or vanished, or a text marked in the sources that the catalogue lacks (the
# catalogue refreshed from the sources differs from the one in the tree).
# Usage: check_catalogues.sh LUPDATE SOURCE_LIST "LUPDATE_OPTIONS" TS_FILE...
#   SOURCE_LIST: the sources and the include folder (-I), one a line, as lupdate's @file reads it
set -euo pipefail
lupdate=$1 sources=$2 options=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  for kind in unfinished obsolete vanished; do
    count=$(grep -c "type=\"$kind\"" "$ts" || true)
    if [ "$count" -gt 0 ]; then
      echo "$name: $count $kind entries; give each its translation (see docs/TRANSLATING.md)"
      grep -B3 "type=\"$kind\"" "$ts" | grep -E '<source>|<name>' | head -20
      status=1
    fi
  done
  cp "$ts" "$work/$name"
  # shellcheck disable=SC2086 # the options are words
  "$lupdate" "@$sources" -ts "$work/$name" $options 2>"$work/lupdate.log" ||
    { echo "lupdate failed:"; cat "$work/lupdate.log"; exit 1; }
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name: not up to date with the sources; run: cmake --build <build> --target update_translations"
    head -60 "$work/$name.diff"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "catalogues finished and up to date: $*"
exit "$status"
