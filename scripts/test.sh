#!/usr/bin/env bash
# Installs what is missing, builds, and runs every unit, window and end-to-end test (and each
# benchmark once, briefly). The longer checks are scripts/test-full.sh's. Each stage prints its
# time, and the whole its total.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh

stage "install what is missing"
./scripts/install-deps.sh --test

stage "build"
# Line tables only: a package made from this build is stripped, and a failing test is placed by them.
./scripts/build.sh -DPIPKORN_TESTS=ON -DPIPKORN_BENCH=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"

stage "tests"
ctest --test-dir build --output-on-failure -j"$(nproc)"
stage ""
echo "== all stages: $SECONDS s"
