#!/usr/bin/env bash
# Builds every target in the configurations that CI does not build: clang into
# build-clang/ and a Release build into build-release/ (both incremental). A warning in
# our code fails the build. The normal and the sanitized configurations are built by
# scripts/build.sh and scripts/sanitize.sh. Extra arguments go to each configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCKWARD_WERROR=ON \
  "$@" >/dev/null
cmake --build build-clang -j"$(nproc)"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOCKWARD_WERROR=ON "$@" >/dev/null
cmake --build build-release -j"$(nproc)"
