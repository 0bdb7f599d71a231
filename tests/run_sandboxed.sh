#!/usr/bin/env bash
# Runs one test program with folders of its own: home, configuration, cache, data, runtime and
# temporary files all lie in a fresh folder under $PIPKORN_TEST_SANDBOXES (set by ctest; the
# temporary folder when unset, as for the listing of GoogleTest cases). The folder goes when the
# program passed and stays, for a look, when it failed.
set -euo pipefail
root=${PIPKORN_TEST_SANDBOXES:-${TMPDIR:-/tmp}}
mkdir -p "$root"
box=$(mktemp -d "$root/run.XXXXXX")
mkdir -p "$box/home" "$box/config" "$box/cache" "$box/data" "$box/runtime" "$box/tmp"
chmod 700 "$box/runtime"
export HOME="$box/home" XDG_CONFIG_HOME="$box/config" XDG_CACHE_HOME="$box/cache" XDG_DATA_HOME="$box/data" \
  XDG_RUNTIME_DIR="$box/runtime" TMPDIR="$box/tmp"
# The program's own language unless the test asks for another (PIPKORN_TEST_LOCALE), whatever the
# desktop the tests run on speaks.
export LC_ALL="${PIPKORN_TEST_LOCALE:-C.UTF-8}"
unset LANGUAGE
status=0
"$@" || status=$?
if [ "$status" -eq 0 ]; then rm -rf "$box"; else echo "test folders kept in $box" >&2; fi
exit "$status"
