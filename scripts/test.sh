#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the Debian package
# made from it and checked, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the solver's threaded tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage's header, and its time once the next begins.
stage_name=""
stage() {
  [ -n "$stage_name" ] && echo "== $stage_name: $((SECONDS - stage_start)) s"
  stage_name=$1
  stage_start=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}

stage "install what is missing"
./scripts/install-deps.sh --test

stage "build and test"
./scripts/build.sh -DPIPKORN_TESTS=ON -DPIPKORN_BENCH=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"

stage "Debian package: build and check"
./scripts/package.sh
./scripts/check-package.sh

# The sanitizer builds optimize less and keep line tables only: they compile in half the time and
# their reports still name every file and line.
sanitizer_flags="-O1 -g1 -DNDEBUG"

stage "build and test under ASan + UBSan"
BUILD_DIR=build-asan ./scripts/build.sh -DPIPKORN_SANITIZE=ON -DPIPKORN_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags"
export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

stage "solver tests under ThreadSanitizer"
# Only the core tests are built, and only the solver's cancel and impossibility tests run: they
# are the ones where a search thread meets the caller's.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPKORN_SANITIZE_THREAD=ON -DPIPKORN_TESTS=ON \
  -DPIPKORN_UI=OFF -DPIPKORN_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" >/dev/null
cmake --build build-tsan --target core_tests -j"$(nproc)"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build-tsan -R '^Solver(Cancel|Impossible)\.' --output-on-failure -j"$(nproc)"

stage "short fuzz run of the file readers"
./scripts/fuzz.sh 30
stage ""
echo "== all stages: $SECONDS s"
