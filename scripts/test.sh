#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the Debian package
# made from it and checked, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the solver's threaded tests under ThreadSanitizer, and a short
# fuzzing of the file readers and the solver. Each stage prints its time, and the whole its total.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# Each stage's header, and its time once the next begins.
stage_name=""
stage() {
  [ -n "$stage_name" ] && echo "== $stage_name: $((SECONDS - stage_start)) s"
  stage_name=$1
  stage_start=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}

# A running test suite leaves the processor idle much of the time (windows waiting for their
# frames, programs starting), so the next build compiles beside it. Its output is shown, with its
# own time, when it is awaited; a failure there fails the command.
logs=$(mktemp -d)
# A failing stage ends the command only once what runs beside it has ended too, whose output is
# then shown as well: nothing is left running, and nothing it said is lost.
finish() {
  wait
  for pid_file in "$logs"/*.pid; do
    [ -e "$pid_file" ] && cat "${pid_file%.pid}"
  done
  rm -rf "$logs"
}
trap finish EXIT
beside() {  # name command...
  local name=$1
  shift
  (
    start=$SECONDS
    "$@"
    echo "== $name: $((SECONDS - start)) s"
  ) >"$logs/$name" 2>&1 &
  echo $! >"$logs/$name.pid"
}
await() {  # name
  local status=0
  wait "$(cat "$logs/$1.pid")" || status=$?
  rm "$logs/$1.pid"
  cat "$logs/$1"
  if [ "$status" -ne 0 ]; then
    echo "== $1 failed"
    exit "$status"
  fi
}

normal_tests() {
  ctest --test-dir build --output-on-failure -j"$jobs"
  ./scripts/package.sh
  ./scripts/check-package.sh
}

sanitizer_tests() {
  ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
}

stage "install what is missing"
./scripts/install-deps.sh --test

stage "build"
# Line tables only: the package made from this build is stripped, and a failing test is placed by them.
./scripts/build.sh -DPIPKORN_TESTS=ON -DPIPKORN_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"

# The sanitizer builds optimize less and keep line tables only: they compile in half the time and
# their reports still name every file and line. The ASan + UBSan build is clang's, which compiles
# it in four fifths of gcc's time.
sanitizer_flags="-O1 -g1 -DNDEBUG"

stage "tests and Debian package, beside the ASan + UBSan build"
beside "tests and Debian package" normal_tests
BUILD_DIR=build-asan ./scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DPIPKORN_SANITIZE=ON -DPIPKORN_BENCH=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags"
await "tests and Debian package"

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
