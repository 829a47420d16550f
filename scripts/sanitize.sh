#!/usr/bin/env bash
# Builds the unit tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (incremental) and runs them; any sanitizer report fails its test.
# Extra arguments go to cmake's configure step. The whole-program tests stay in the
# normal build: they time real windows, which the sanitizers slow several times over.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCKWARD_SANITIZE=ON \
  -DTOCKWARD_BENCHMARKS=OFF "$@" >/dev/null
cd build-asan
# Only the unit tests' own executables: the programs and the program folder are not needed.
mapfile -t tests < <(ctest -N -LE program | sed -n 's/^ *Test *#[0-9]*: //p')
cmake --build . -j"$(nproc)" --target "${tests[@]}"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/scripts/leak_suppressions.txt:print_suppressions=0
ctest --output-on-failure -j"$(nproc)" -LE program --timeout 900
