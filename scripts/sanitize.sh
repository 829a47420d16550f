#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# (incremental), runs the unit tests, then the whole-program suites labelled `sanitized`
# against the sanitized Tockward and Glyphpress. Any sanitizer report fails its test:
# the programs write theirs to standard error, which the harness reads. Extra arguments
# go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCKWARD_SANITIZE=ON -DTOCKWARD_WERROR=ON "$@" >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/leak_suppressions.txt:print_suppressions=0
ctest --output-on-failure -j"$(nproc)" -LE program --timeout 900
# Two at a time, as the normal build's whole-program tests run.
ctest --output-on-failure -L sanitized -j2 --timeout 1800
