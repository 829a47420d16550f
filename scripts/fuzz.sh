#!/usr/bin/env bash
# Builds the fuzzers with clang and the sanitizers, then runs them:
#   bash scripts/fuzz.sh [seconds]      each as its CTest test for that long (default 60)
#   bash scripts/fuzz.sh --runs N [--jobs J] [fuzzer ...]
#                                       each (or the ones named) to N executions in all,
#                                       J processes at a time (default 1), one fuzzer after
#                                       another; prints the executions done and the findings
#                                       of each and fails when any fuzzer found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60 runs='' jobs=1 chosen=()
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *[!0-9]*) chosen+=("$1"); shift ;;
    *) seconds=$1; shift ;;
  esac
done
if [[ -z $runs ]] && ((${#chosen[@]})); then
  echo "fuzz.sh: fuzzers are named only with --runs" >&2
  exit 2
fi
build_jobs=$(nproc)
[[ -n $runs ]] && build_jobs=$jobs
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOCKWARD_FUZZ=ON -DTOCKWARD_WERROR=ON \
  -DTOCKWARD_TESTS=OFF -DTOCKWARD_BENCHMARKS=OFF -DTOCKWARD_FUZZ_SECONDS="$seconds" >/dev/null
targets=$(sed -n 's/^tockward_add_fuzzer(\([a-z_]*\) .*/\1/p' fuzz/CMakeLists.txt)
fuzzers=("${chosen[@]}")
((${#fuzzers[@]})) || mapfile -t fuzzers <<<"$targets"
cmake --build build-fuzz -j"$build_jobs" --target "${fuzzers[@]}"
if [[ -z $runs ]]; then
  cd build-fuzz
  exec ctest --output-on-failure -L fuzz -j"$(nproc)" --timeout $((seconds * 3 + 300))
fi

# Each job writes its own log in the fuzzer's run folder; the logs are summed.
per_job=$(((runs + jobs - 1) / jobs))
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Freed memory stays with the process: handing it back flushes every core's TLB.
export ASAN_OPTIONS=allocator_release_to_os_interval_ms=-1
failed=0
printf '%-12s %14s %10s %9s  %s\n' fuzzer executions exec/s seconds findings
root=$PWD
for name in "${fuzzers[@]}"; do
  folder=$root/build-fuzz/fuzz/runs/$name
  corpus=$root/build-fuzz/fuzz/corpus/$name
  rm -rf "$folder" && mkdir -p "$folder/merged" "$corpus"
  # Merged down first: a corpus grown over many runs holds every input it ever kept,
  # and each job lists it again every second.
  (cd "$folder" && "../../$name" -merge=1 merged "$corpus" >merge.log 2>&1) &&
    rm -rf "$corpus" && mv "$folder/merged" "$corpus"
  start=$(date +%s)
  (cd "$folder" && "../../$name" -runs="$per_job" -jobs="$jobs" -workers="$jobs" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$folder/" "$corpus" \
    "$root/fuzz/seeds/$name" >driver.log 2>&1) || true
  elapsed=$(($(date +%s) - start))
  logs=$(cat "$folder"/fuzz-*.log 2>/dev/null || true)
  done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' <<<"$logs" | awk '{ n += $1 } END { print n + 0 }')
  findings=$(find "$folder" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | wc -l)
  reports=$(grep -c -E '^SUMMARY: |ERROR: libFuzzer' <<<"$logs" || true)
  result=none
  if ((findings + reports > 0)); then
    result="$findings input(s), $reports report(s) in $folder"
  elif ((done_runs < runs)); then
    result="stopped short, see $folder"
  fi
  [[ $result == none ]] || failed=1
  printf '%-12s %14d %10d %9d  %s\n' "$name" "$done_runs" $((done_runs / (elapsed > 0 ? elapsed : 1))) \
    "$elapsed" "$result"
done
exit "$failed"
