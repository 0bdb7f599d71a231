#!/usr/bin/env bash
# Checks the Debian package made by scripts/package.sh: its desktop entry and AppStream metainfo
# pass their validators, its files lie where they belong with the right modes, Depends names
# runtime packages only, and lintian (when installed) finds no error.
# Usage: scripts/check-package.sh [dist/pipkorn_*.deb]
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls dist/pipkorn_*.deb | head -1)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

echo "-- $deb"
dpkg-deb -x "$deb" "$work/root"

echo "-- desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/pipkorn.desktop" || bad "desktop-file-validate"
echo "-- appstreamcli validate --no-net"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml || bad "appstreamcli validate"

# "mode path" of every entry, as dpkg-deb lists them (owner root/root checked apart).
dpkg-deb -c "$deb" >"$work/list"
awk '{ print $1, $6 }' "$work/list" | sed 's| \./| /|; s|/$||' >"$work/modes"
awk '$2 != "root/root" { print "FAIL: owner " $2 " of " $6 }' "$work/list" | grep . && fail=1
expected=(
  "-rwxr-xr-x /usr/games/pipkorn"
  "-rwxr-xr-x /usr/games/pipkorn-solve"
  "-rw-r--r-- /usr/share/pipkorn/readme.txt"
  "-rw-r--r-- /usr/share/applications/pipkorn.desktop"
  "-rw-r--r-- /usr/share/metainfo/org.example.pipkorn.metainfo.xml"
  "-rw-r--r-- /usr/share/icons/hicolor/scalable/apps/pipkorn.svg"
  "-rw-r--r-- /usr/share/man/man6/pipkorn.6.gz"
  "-rw-r--r-- /usr/share/man/man6/pipkorn-solve.6.gz"
  "-rw-r--r-- /usr/share/doc/pipkorn/copyright"
  "-rw-r--r-- /usr/share/doc/pipkorn/changelog.Debian.gz"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("-rw-r--r-- /usr/share/icons/hicolor/${size}x${size}/apps/pipkorn.png")
done
for entry in "${expected[@]}"; do
  grep -qxF -e "$entry" "$work/modes" || bad "missing or wrong mode: $entry (have: $(grep " ${entry#* }$" "$work/modes" || echo none))"
done
# Nothing else: folders 755, and no file that the list above does not name.
while read -r mode path; do
  case "$mode" in
    d*) [ "$mode" = drwxr-xr-x ] || bad "folder $path has mode $mode" ;;
    *) printf '%s\n' "${expected[@]}" | grep -qxF -e "$mode $path" || bad "unexpected file $mode $path" ;;
  esac
done <"$work/modes"
echo "files: $(grep -c '^-' "$work/modes"), folders: $(grep -c '^d' "$work/modes")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "$depends" | tr ',' '\n' | grep -E '^ *[^ ]+-dev( |$)' && bad "Depends names a -dev package"
for p in libqt6widgets6 libqt6multimedia6 fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
  echo "$depends" | grep -qE "(^|, )$p( |,|$)" || bad "Depends lacks $p"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || bad "section is not games"
echo "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"

if command -v lintian >/dev/null; then
  echo "-- lintian"
  lintian --fail-on error --tag-display-limit 0 "$deb" || bad "lintian reports errors"
else
  echo "-- lintian is not installed: skipped"
fi

[ $fail -eq 0 ] && echo "package: ok"
exit $fail
