#!/usr/bin/env bash
# What the items a user keeps cost Tockward, on a 2560 x 1600 desktop of its own (Xvfb,
# openbox and trayer): item_cost.sh <skin> <shown> [hidden]
#   skin   plain, led (a standing LED text) or scrolling (an LED text scrolling left)
#   shown  countdowns to next year shown at start-up; hidden: more, stored hidden
# Prints three lines: the start-up time (until every shown frame is mapped), the resident
# memory once started, and the CPU over SECONDS_MEASURED (default 15) s after a 2 s rest,
# in % of one core (SECONDS_MEASURED=0 leaves the CPU out).
# BUILD_DIR names the build folder (default build); PERF_OUT records a perf profile of the
# measured seconds there (PERF_ARGS: its call-graph options).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/private_desktop.sh
skin=$1
shown=$2
hidden=${3:-0}
build=${BUILD_DIR:-build}
measured=${SECONDS_MEASURED:-15}
cmake --build "$build" -j"$(nproc)" --target program_folder wait_for_shown >/dev/null

case $skin in
  plain) style_lines=(1 1 Plain) ;;
  led) style_lines=(2 1 2 2 0 0 Standing) ;;       # 2-pixel green LEDs, no scroll
  scrolling) style_lines=(2 1 2 2 3 0 Scrolling) ;; # ... scrolling left
  *) echo "unknown skin $skin (plain, led or scrolling)" >&2; exit 2 ;;
esac

work=$(mktemp -d)
trap 'end_started_processes; rm -rf "$work"' EXIT
cp -r "$build/dist" "$work/program"
items="$work/program/countdown"
rm -f "$items"/*.cdw "$items"/*.ups "$items"/*.spw "$items"/*.sdw "$items"/*.nof "$items"/*.sti
style=90
item_file "${style_lines[@]}" >"$items/style/$style.sty"

next_year=$(($(date +%Y) + 1))
# Shown frames in a grid over the screen, the hidden ones after them.
for ((i = 0; i < shown + hidden; i++)); do
  layer=0
  ((i < shown)) || layer=2
  item_file "Item $i" $(((i % 8) * 320)) $((40 + (i / 8 % 25) * 62)) 255 "$layer" "$style" \
    "$next_year" 0 1 0 0 0 >"$items/$i.cdw"
done

use_null_sound "$work"
start_desktop 2560x1600
started=$(date +%s.%N)
(cd "$work/program" && exec ./Tockward >/dev/null 2>&1) &
tockward=$!
started_pids+=("$tockward")

if ((shown > 0)); then
  # Up to 120 s, a second at a time, to see that Tockward still runs.
  for ((tries = 120; tries > 0; tries--)); do
    "$build/benchmarks/wait_for_shown" '^Item [0-9]+$' "$shown" 1 2>/dev/null && break
    process_running "$tockward" || { echo "Tockward ended" >&2; exit 1; }
  done
  ((tries > 0)) || { "$build/benchmarks/wait_for_shown" '^Item [0-9]+$' "$shown" 0; exit 1; }
  ready=$(date +%s.%N)
else
  # No frame to wait for: the tray icon, docked in trayer, is the last thing made.
  until_true 600 xdotool search --classname '^tockward$' || true
  ready=$(date +%s.%N)
fi
sleep 2

awk -v from="$started" -v to="$ready" 'BEGIN { printf "start-up = %.2f s\n", to - from }'
awk '/^VmRSS:/ { printf "resident = %.1f MB\n", $2 / 1024 }' "/proc/$tockward/status"
((measured > 0)) || exit 0
cpu_ticks() { awk '{print $14 + $15}' "/proc/$tockward/stat"; }
before=$(cpu_ticks)
if [ -n "${PERF_OUT:-}" ]; then perf record ${PERF_ARGS:--g} -o "$PERF_OUT" -p "$tockward" -- sleep "$measured" >/dev/null 2>&1
else sleep "$measured"; fi
after=$(cpu_ticks)
awk -v used="$((after - before))" -v hz="$(getconf CLK_TCK)" -v wall="$measured" \
  'BEGIN { printf "CPU over %d s = %.2f %% of one core\n", wall, 100 * used / hz / wall }'
