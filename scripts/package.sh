#!/usr/bin/env bash
# Builds the Debian package into dist/ (pipkorn_<version>-1_<arch>.deb) with CPack.
# Reuses the build folder (build/, or $BUILD_DIR) as it is configured; a new one gets the program
# alone, without tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --package
build_dir=${BUILD_DIR:-build}
if [ -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" >/dev/null
else
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPKORN_TESTS=OFF -DPIPKORN_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir" -j"$(nproc)"
mkdir -p dist
rm -f dist/pipkorn_*.deb
dist=$PWD/dist
# The package's time is its changelog's: every file in it carries that time, so that two builds
# of one commit give the same bytes.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog.Debian -S Timestamp)
export SOURCE_DATE_EPOCH
(cd "$build_dir" && cpack -G DEB -B "$dist" >/dev/null)
rm -rf dist/_CPack_Packages
ls dist/pipkorn_*.deb
