#!/usr/bin/env bash
# Configures and builds Pipkorn in build/ (or the folder given as $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
# One job more than there are cores: make leaves a core idle while a target links or waits for the
# libraries it needs, and the extra job fills it (a full build on 2 cores: 253 s at -j2, 185 s at -j3).
cmake --build "$build_dir" -j"$(($(nproc) + 1))"
