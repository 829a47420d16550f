#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test: the fuzzers for a
# short bounded time first, then the unit and whole-program tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/fuzz.sh "${TOCKWARD_FUZZ_SECONDS:-60}"
bash scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
