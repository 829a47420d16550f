#!/usr/bin/env bash
# Builds and runs the benchmarks and prints each goal's ratio.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# ratio <json> <numerator benchmark> <denominator benchmark>
ratio() {
  python3 - "$1" "$2" "$3" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(f"{sys.argv[2]} / {sys.argv[3]} = {runs[sys.argv[2]] / runs[sys.argv[3]]:.2f}")
PY
}

build/benchmarks/loader_benchmark --benchmark_format=json --benchmark_out="$out/loader.json" >/dev/null
ratio "$out/loader.json" Load_Item_Folder Read_Same_Bytes
