#!/usr/bin/env bash
# Installs the dependencies, checks the format, builds everything and runs every test: the
# fuzzers for a short bounded time first, then the unit tests in parallel in the normal
# build; then everything built with clang (built only: the normal build runs the tests);
# then everything built again with AddressSanitizer and UndefinedBehaviorSanitizer,
# its unit tests and the whole-program suites labelled `sanitized`; then the whole-program
# tests of the normal build, two at a time (each drives its own desktop, and they time
# real windows), then a two-minute soak of the program. A warning in our code fails a build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/fuzz.sh "${TOCKWARD_FUZZ_SECONDS:-60}"
bash scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" -LE program --timeout 600
bash ../scripts/configurations.sh clang
bash ../scripts/sanitize.sh
ctest --output-on-failure -L program -j2 --timeout 600
bash ../scripts/soak.sh 120
