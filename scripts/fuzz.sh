#!/usr/bin/env bash
# Builds the fuzzers with clang and the sanitizers and runs each for N seconds (default 60).
# Longer runs on demand: bash scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCKWARD_FUZZ=ON \
  -DTOCKWARD_TESTS=OFF -DTOCKWARD_BENCHMARKS=OFF -DTOCKWARD_FUZZ_SECONDS="$seconds" >/dev/null
targets=$(sed -n 's/^tockward_add_fuzzer(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build build-fuzz -j"$(nproc)" --target $targets
cd build-fuzz
ctest --output-on-failure -L fuzz -j"$(nproc)" --timeout $((seconds * 3 + 300))
