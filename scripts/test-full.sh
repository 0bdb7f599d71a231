#!/usr/bin/env bash
# The checks that take longer than the test command: the Debian package built, checked and built
# again to compare; the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; the
# solver's threaded tests under ThreadSanitizer; and a short fuzzing of the file readers and the
# solver. Installs what it needs. Reuses build/ when scripts/test.sh made it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
jobs=$(nproc)

sanitizer_tests() {
  ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
}
package() {
  ./scripts/package.sh
  ./scripts/check-package.sh
}

stage "install what is missing"
./scripts/install-deps.sh --full

# The sanitizer builds optimize less and keep line tables only: they compile in half the time and
# their reports still name every file and line. The ASan + UBSan build is clang's, which compiles
# it in four fifths of gcc's time.
sanitizer_flags="-O1 -g1 -DNDEBUG"

stage "Debian package, beside the ASan + UBSan build"
beside "Debian package" package
BUILD_DIR=build-asan ./scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DPIPKORN_SANITIZE=ON -DPIPKORN_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags"
await "Debian package"

stage "tests under ASan + UBSan, beside the ThreadSanitizer and fuzzing builds"
beside "tests under ASan + UBSan" sanitizer_tests
# Only the solver's tests are built under ThreadSanitizer, and only its cancel and impossibility
# tests run, the cancel of a search on more threads among them: they are the ones where a search
# thread meets the caller's or another search thread.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPKORN_SANITIZE_THREAD=ON -DPIPKORN_TESTS=ON \
  -DPIPKORN_UI=OFF -DPIPKORN_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" >/dev/null
cmake --build build-tsan --target core_tests -j"$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build-tsan -R '^(Solver(Cancel|Impossible)\.|SolverThreads\.Cancel)' --output-on-failure -j"$jobs"
./scripts/fuzz.sh --build-only
await "tests under ASan + UBSan"

stage "short fuzz run of the file readers and the solver"
./scripts/fuzz.sh 30
stage ""
echo "== all stages: $SECONDS s"
