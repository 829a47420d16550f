#!/usr/bin/env bash
# Builds in release mode and prints every performance figure with its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=build
bash scripts/build.sh -DCMAKE_BUILD_TYPE=Release >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# ratio <json> <numerator benchmark> <denominator benchmark> <goal text>
ratio() {
  python3 - "$@" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(f"{sys.argv[2]} / {sys.argv[3]} = {runs[sys.argv[2]] / runs[sys.argv[3]]:.2f} ({sys.argv[4]})")
PY
}

run() { "build/benchmarks/$1" --benchmark_format=json --benchmark_out="$out/$1.json" >/dev/null; }
run loader_benchmark && ratio "$out/loader_benchmark.json" Load_Item_Folder Read_Same_Bytes "goal <= 2"
run clock_tick_benchmark && ratio "$out/clock_tick_benchmark.json" BM_Clock_Tick BM_Local_Clock_Readings "goal <= 1.5"
run ledpanel_paint_benchmark && ratio "$out/ledpanel_paint_benchmark.json" PaintField BlitPanelBitmap "goal <= 10"
build/benchmarks/ledpanel_scroll_benchmark | grep -i scroll
bash companion/benchmarks/title_benchmark.sh
TOCKWARD_DIST_DIR=$PWD/build/dist build/benchmarks/resident_memory
bash windows/benchmarks/led_idle_cpu.sh
