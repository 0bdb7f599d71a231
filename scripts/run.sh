#!/usr/bin/env bash
# Installs what building and running need, builds the program alone, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DPIPKORN_TESTS=OFF -DPIPKORN_BENCH=OFF
exec ./build/src/app/pipkorn "$@"
