#!/usr/bin/env bash
# Builds every target in the configurations besides the normal and the sanitized ones
# (scripts/build.sh, scripts/sanitize.sh): clang into build-clang/ and Release into
# build-release/, both incremental; a warning in our code fails the build.
#   bash scripts/configurations.sh [clang|release]   the one named, or both
set -euo pipefail
cd "$(dirname "$0")/.."
chosen=${1:-both}
if [[ $chosen == clang || $chosen == both ]]; then
  CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTOCKWARD_WERROR=ON >/dev/null
  cmake --build build-clang -j"$(nproc)"
fi
if [[ $chosen == release || $chosen == both ]]; then
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DTOCKWARD_WERROR=ON >/dev/null
  cmake --build build-release -j"$(nproc)"
fi
