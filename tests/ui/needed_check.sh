#!/usr/bin/env bash
# The game's NEEDED entries name no Qt Multimedia library, and the sound module's do (so the
# reading itself is checked). Usage: needed_check.sh PROGRAM MODULE
set -euo pipefail
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
program=$(needed "$1")
module=$(needed "$2")
echo "$1 needs: $(echo $program)"
echo "$2 needs: $(echo $module)"
status=0
grep -q '^libQt6Widgets' <<<"$program" || { echo "FAIL: no Qt Widgets among the program's NEEDED entries"; status=1; }
grep -q '^libQt6Multimedia' <<<"$program" && { echo "FAIL: the program needs Qt Multimedia"; status=1; }
grep -q '^libQt6Multimedia' <<<"$module" || { echo "FAIL: the module does not need Qt Multimedia"; status=1; }
exit $status
