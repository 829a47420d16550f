#!/usr/bin/env bash
# Configures and builds into build/ (incremental); a warning in our code fails the build.
# Extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCKWARD_WERROR=ON "$@" >/dev/null
cmake --build build -j"$jobs"
