#!/usr/bin/env bash
# Builds in release mode and prints every performance figure with its goal as one
# table (Markdown, as the README shows it); each tool's own line goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
# A build folder of its own, so the tests' build stays as it is.
export BUILD_DIR=build-release
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# ratio <json> <numerator benchmark> <denominator benchmark>
ratio() {
  python3 - "$@" <<'PY'
import json, sys
runs = {b["name"]: b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        for b in json.load(open(sys.argv[1]))["benchmarks"]}
print(f"{sys.argv[2]} / {sys.argv[3]} = {runs[sys.argv[2]] / runs[sys.argv[3]]:.2f}")
PY
}
google() { "$BUILD_DIR/benchmarks/$1" --benchmark_format=json --benchmark_out="$out/$1.json" >/dev/null; ratio "$out/$1.json" "$2" "$3"; }
# led_paint <name prefix>: the slowest LED paint whose name starts with the prefix ÷ one panel-sized
# blit, each the median of runs interleaved with the blit's, which a busy machine sways less.
led_paint() {
  "$BUILD_DIR/benchmarks/ledpanel_paint_benchmark" --benchmark_filter="^($1|BlitPanelBitmap)" \
    --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_out="$out/led_paint_$1.json" >/dev/null
  python3 - "$out/led_paint_$1.json" "$1" <<'PY'
import json, sys
runs = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("aggregate_name") == "median"}
name = max((n for n in runs if n.startswith(sys.argv[2])), key=runs.get)
print(f"{name} / BlitPanelBitmap = {runs[name] / runs['BlitPanelBitmap']:.2f}")
PY
}
most_allocations() {
  "$BUILD_DIR/benchmarks/ledpanel_scroll_benchmark" | sed -n 's/.*allocations_per_step=\([0-9.]*\).*/\1/p' |
    sort -g | tail -1 | sed 's/^/most allocations in one scroll step = /'
}

# cost <run> <item_cost.sh arguments...>: one run of Tockward with items, kept for its rows.
cost() {
  local run=$1
  shift
  bash windows/benchmarks/item_cost.sh "$@" >"$out/cost-$run"
}
# picked <run> <figure>: the kept run's line for that figure (start-up, resident or CPU).
picked() { grep "^$2" "$out/cost-$1"; }
# quotient <run> <run> <figure>: how many times the first run's figure the second's is.
quotient() {
  awk -v a="$(picked "$1" "$3" | sed 's/^[^=]*= \([0-9.]*\).*/\1/')" \
    -v b="$(picked "$2" "$3" | sed 's/^[^=]*= \([0-9.]*\).*/\1/')" \
    -v what="$1 ÷ $2, $3" 'BEGIN { printf "%s = %.2f\n", what, (b > 0 ? a / b : 0) }'
}

# row <figure> <goal> <command...>: the number after the first "= " of the command's last line.
row() {
  local figure=$1 goal=$2 line
  shift 2
  line=$("$@" | tail -1)
  echo "$line" >&2
  printf '| %s | %s | %s |\n' "$figure" "$(sed -n 's/^[^=]*= \([-0-9.]*\).*/\1/p' <<<"$line")" "$goal"
}

echo "| figure | measured | goal |"
echo "|---|---|---|"
row "loading 10,000 item files ÷ plain reads of the same bytes" "≤ 2" google loader_benchmark Load_Item_Folder Read_Same_Bytes
row "one tick over 10,000 countdowns and 10,000 notifications ÷ 20,000 clock reads" "≤ 1.5" google clock_tick_benchmark BM_Clock_Tick BM_Local_Clock_Readings
row "LED paint of an unchanged 110 × 9 field ÷ one panel-sized blit" "≤ 10" google ledpanel_paint_benchmark PaintField BlitPanelBitmap
row "LED paint after a text change ÷ one panel-sized blit" "≤ 5" led_paint PaintAfterTextChange
row "LED scroll step and its paint, slowest of the four directions ÷ one panel-sized blit" "≤ 5" led_paint ScrollStepAndPaint
row "allocations in one LED scroll step" "0" most_allocations
row "Glyphpress rendering and encoding a title ÷ ImageMagick" "≤ 0.05" bash companion/benchmarks/title_benchmark.sh
row "resident memory, Tockward with the demo ÷ an empty toolkit frame" "≤ 1.5" env TOCKWARD_DIST_DIR="$PWD/$BUILD_DIR/dist" "$BUILD_DIR/benchmarks/resident_memory"
row "CPU over 60 s with 20 shown LED items (10 ticking countdowns, 10 running stopwatches), % of one core" "≤ 1" bash windows/benchmarks/led_idle_cpu.sh

# Shown and hidden countdowns, 15 s of CPU each, side by side in this run.
cost plain20 plain 20
cost plain200 plain 200
cost led20 led 20
cost led200 led 200
cost scrolling20 scrolling 20
cost scrolling100 scrolling 100
SECONDS_MEASURED=0 cost hidden1000 plain 1 1000
SECONDS_MEASURED=0 cost empty plain 0
row "CPU over 15 s with 20 shown plain countdowns, % of one core" "≤ 0.7" picked plain20 CPU
row "CPU over 15 s with 200 shown plain countdowns, % of one core" "≤ 2" picked plain200 CPU
row "CPU with 200 plain countdowns ÷ with 20" "≤ 10" quotient plain200 plain20 CPU
row "CPU over 15 s with 20 shown standing LED countdowns, % of one core" "(the ratio below)" picked led20 CPU
row "CPU over 15 s with 200 shown standing LED countdowns, % of one core" "≤ 2" picked led200 CPU
row "CPU with 200 standing LED countdowns ÷ with 20" "≤ 10" quotient led200 led20 CPU
row "CPU over 15 s with 20 shown scrolling LED countdowns, % of one core" "(the ratio below)" picked scrolling20 CPU
row "CPU over 15 s with 100 shown scrolling LED countdowns, % of one core" "≤ 4" picked scrolling100 CPU
row "CPU with 100 scrolling LED countdowns ÷ with 20" "≤ 5" quotient scrolling100 scrolling20 CPU
row "start-up until 200 shown plain countdowns are mapped, s" "≤ 2" picked plain200 start-up
row "start-up with 1000 hidden countdowns and 1 shown, s" "≤ 1" picked hidden1000 start-up
row "resident memory with 1000 hidden countdowns and 1 shown ÷ with no items" "≤ 1.5" quotient hidden1000 empty resident
