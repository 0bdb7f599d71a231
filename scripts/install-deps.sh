#!/usr/bin/env bash
# Installs the Debian packages Pipkorn needs, only those that are missing. The one list of them.
#   scripts/install-deps.sh             building and running (scripts/run.sh)
#   scripts/install-deps.sh --package   and making the Debian package (scripts/package.sh)
#   scripts/install-deps.sh --bench     and the benchmarks (scripts/bench.sh, whose build has
#                                       the tests on too)
#   scripts/install-deps.sh --test      and every test tool of the test command (scripts/test.sh)
#   scripts/install-deps.sh --full      and what the full checks need (scripts/test-full.sh): clang
#                                       and its sanitizer runtimes, the package's tools
set -euo pipefail

# Building and running: compiler, Qt (Widgets, Multimedia for the sounds, and Linguist's tools,
# which build the catalogues of translations/), and what the program loads at run time (its fonts
# and Qt's Russian texts).
build_run=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
  fonts-liberation2 fonts-dejavu-core
)
# Making the package: dpkg-shlibdeps (dpkg-dev) and file, which CPack's DEB generator calls.
package=(dpkg-dev file)
# The benchmarks' build: Google Benchmark, and GoogleTest for the tests configured beside them.
bench=(libgtest-dev libgmock-dev libbenchmark-dev)
# The test command: unit tests, benchmarks, the e2e run under Xvfb, the screen reader's view of
# it (a D-Bus session bus, the AT-SPI bus and registry, and pyatspi to read them), and xclip to
# read what the game put on the clipboard.
test_tools=(
  "${bench[@]}"
  xvfb xauth xdotool imagemagick x11-utils xclip
  dbus-bin dbus-daemon dbus-session-bus-common at-spi2-core python3-pyatspi
)
# The full checks: the sanitizer builds and fuzzing (clang and its runtimes), and the package
# with the validators of its desktop entry and AppStream metainfo, and lintian.
full_tools=(
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian
)

packages=("${build_run[@]}")
for arg in "$@"; do
  case "$arg" in
    --package) packages+=("${package[@]}") ;;
    --bench) packages+=("${bench[@]}") ;;
    --test) packages+=("${test_tools[@]}") ;;
    --full) packages+=("${package[@]}" "${test_tools[@]}" "${full_tools[@]}") ;;
    *) echo "install-deps: unknown option $arg (use --package, --bench, --test or --full)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
