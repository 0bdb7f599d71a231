#!/usr/bin/env bash
# Checks the Debian package made by scripts/package.sh: its desktop entry and AppStream metainfo
# pass their validators at the pedantic level, its files lie where they belong with the right
# modes, Depends names runtime packages only and the libraries with their versions, the sound
# module loads from the installed layout, lintian --pedantic reports nothing that is not
# overridden with its reason, and a second build of the same tree in another folder gives the
# same bytes.
# Usage: scripts/check-package.sh [--no-rebuild] [dist/pipkorn_*.deb]
#   --no-rebuild  leaves out the second build (a few minutes); the full checks do it.
set -euo pipefail
cd "$(dirname "$0")/.."
rebuild=1
if [ "${1:-}" = --no-rebuild ]; then
  rebuild=0
  shift
fi
deb=$(realpath "${1:-$(ls dist/pipkorn_*.deb | head -1)}")
build_dir=${BUILD_DIR:-build}
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

echo "-- $deb"
dpkg-deb -x "$deb" "$work/root"

echo "-- desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/pipkorn.desktop" || bad "desktop-file-validate"
echo "-- appstreamcli validate --pedantic --no-net"
# Clean means no issue at all: the validator's exit status counts errors and warnings only.
if ! appstreamcli validate --pedantic --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml >"$work/appstream" 2>&1 ||
  grep -qE '^[EWIP]: ' "$work/appstream"; then
  bad "appstreamcli validate --pedantic"
fi
cat "$work/appstream"

# "mode path" of every entry, as dpkg-deb lists them (owner root/root checked apart).
dpkg-deb -c "$deb" >"$work/list"
awk '{ print $1, $6 }' "$work/list" | sed 's| \./| /|; s|/$||' >"$work/modes"
awk '$2 != "root/root" { print "FAIL: owner " $2 " of " $6 }' "$work/list" | grep . && fail=1
expected=(
  "-rwxr-xr-x /usr/games/pipkorn"
  "-rwxr-xr-x /usr/games/pipkorn-solve"
  "-rw-r--r-- /usr/lib/$multiarch/pipkorn/pipkorn-sound.so"
  "-rw-r--r-- /usr/share/lintian/overrides/pipkorn"
  "-rw-r--r-- /usr/share/pipkorn/readme.txt"
  "-rw-r--r-- /usr/share/pipkorn/readme.en.txt"
  "-rw-r--r-- /usr/share/applications/pipkorn.desktop"
  "-rw-r--r-- /usr/share/metainfo/org.example.pipkorn.metainfo.xml"
  "-rw-r--r-- /usr/share/icons/hicolor/scalable/apps/pipkorn.svg"
  "-rw-r--r-- /usr/share/man/man6/pipkorn.6.gz"
  "-rw-r--r-- /usr/share/man/man6/pipkorn-solve.6.gz"
  "-rw-r--r-- /usr/share/man/ru/man6/pipkorn.6.gz"
  "-rw-r--r-- /usr/share/man/ru/man6/pipkorn-solve.6.gz"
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
# The libraries come from dpkg-shlibdeps, each with its least version.
for p in libqt6widgets6 libqt6multimedia6 libc6 libstdc++6; do
  echo "$depends" | awk -v RS=', ' -v want="$p (>= " 'index($0, want) == 1 { found = 1 } END { exit !found }' ||
    bad "Depends lacks $p with a version"
done
for p in fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
  echo "$depends" | grep -qE "(^|, )$p( |,|$)" || bad "Depends lacks $p"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || bad "section is not games"
echo "Maintainer: $(dpkg-deb -f "$deb" Maintainer)"

echo "-- Qt Multimedia in the sound module alone"
bash tests/ui/needed_check.sh "$work/root/usr/games/pipkorn" "$work/root/usr/lib/$multiarch/pipkorn/pipkorn-sound.so" ||
  bad "NEEDED entries"

# The probe plays every sound through the module a program in its folder finds; put beside the
# installed game, it finds the package's (offscreen: nothing is heard).
echo "-- the sound module loads from the installed layout"
probe=$build_dir/src/app/sound_module_probe
if grep -q '^PIPKORN_TESTS:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null; then
  cmake --build "$build_dir" --target sound_module_probe >/dev/null
  cp "$probe" "$work/root/usr/games/"
  mkdir -p "$work/home"
  if loaded=$(HOME=$work/home XDG_RUNTIME_DIR='' QT_QPA_PLATFORM=offscreen "$work/root/usr/games/sound_module_probe" 2>"$work/probe-errors"); then
    cat "$work/probe-errors"
    echo "$loaded"
    [ "$loaded" = "$work/root/usr/lib/$multiarch/pipkorn/pipkorn-sound.so: loaded" ] || bad "the probe loaded another module"
  else
    cat "$work/probe-errors"
    echo "$loaded"
    bad "the sound module does not load from the package"
  fi
  rm "$work/root/usr/games/sound_module_probe"
else
  echo "skipped: $build_dir has no tests (PIPKORN_TESTS=OFF), and so no probe"
fi

echo "-- lintian --pedantic"
# Every tag counts, the informational and pedantic ones too; those kept are overridden in the
# package (packaging/lintian-overrides), each with its reason, and shown here.
if lintian --pedantic --display-info --show-overrides --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1; then
  cat "$work/lintian"
  grep -qE '^[EWIPX]: ' "$work/lintian" && bad "lintian reports tags that are not overridden"
else
  cat "$work/lintian"
  bad "lintian failed"
fi

# The tree as it is (tracked files and new ones not ignored) in a folder of its own, configured as
# the first build was but without a compiler launcher, built now and packaged; prints the package.
build_copy() {  # folder
  local copy=$1 options
  mkdir -p "$copy"
  git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$copy"
  mapfile -t options < <(grep -E '^(CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER|CMAKE_CXX_FLAGS|CMAKE_CXX_FLAGS_RELWITHDEBINFO|CMAKE_INSTALL_PREFIX|PIPKORN_[A-Z_]+):' \
    "$build_dir/CMakeCache.txt" | sed 's/^/-D/')
  cmake -S "$copy" -B "$copy/build" "${options[@]}" -DPIPKORN_TESTS=OFF -DPIPKORN_BENCH=OFF >/dev/null
  "$copy/scripts/package.sh" >/dev/null
  ls "$copy"/dist/pipkorn_*.deb
}

if [ $rebuild -eq 1 ]; then
  echo "-- the same package from a second build in another folder"
  started=$SECONDS
  first=$deb
  launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
  if [ -n "$launcher" ]; then
    # A launcher such as ccache with base_dir rewrites the source paths the debug information
    # names, and so the build IDs: compare two builds without it instead.
    echo "$build_dir was built through $launcher: two builds in other folders are compared"
    first=$(build_copy "$work/first/pipkorn")
  fi
  second=$(build_copy "$work/again/second-build/pipkorn")
  echo "built in $((SECONDS - started)) s: $second"
  if cmp "$first" "$second"; then
    echo "byte for byte the same: $(sha256sum <"$first" | cut -d' ' -f1)"
  else
    bad "the second build's package differs"
    dpkg-deb -x "$first" "$work/first-root"
    dpkg-deb -x "$second" "$work/again-root"
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") | head -20
    diff -r "$work/first-root" "$work/again-root" | head -20
  fi
fi

[ $fail -eq 0 ] && echo "package: ok"
exit $fail
