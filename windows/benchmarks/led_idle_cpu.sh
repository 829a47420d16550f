#!/usr/bin/env bash
# CPU time of Tockward over 60 s with 20 shown LED items (10 ticking countdowns and
# 10 running stopwatches) divided by the 60 s of wall time, on a desktop of its own
# (Xvfb, openbox and trayer). Prints it in % of one core; the goal is 1 % or less.
# BUILD_DIR names the build folder (default build); SECONDS_MEASURED shortens the run,
# RUNNING starts fewer stopwatches, PERF_OUT records a perf profile there (PERF_ARGS: its
# call-graph options).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/private_desktop.sh
build=${BUILD_DIR:-build}
measured=${SECONDS_MEASURED:-60}
cmake --build "$build" -j"$(nproc)" --target program_folder >/dev/null

work=$(mktemp -d)
trap 'end_started_processes; rm -rf "$work"' EXIT

cp -r "$build/dist" "$work/program"
items="$work/program/countdown"
rm -f "$items"/*.cdw "$items"/*.ups "$items"/*.spw "$items"/*.sdw "$items"/*.nof "$items"/*.sti

next_year=$(($(date +%Y) + 1))
for i in $(seq 0 9); do
  # name, x, y, transparency, layer, style 2 (LED), then the date to count down to
  item_file "Countdown $i" $(((i % 3) * 420)) $((40 + (i / 3) * 80)) 255 0 2 "$next_year" 0 1 0 0 0 >"$items/$i.cdw"
  item_file "Stopwatch $i" $(((i % 3) * 420)) $((420 + (i / 3) * 60)) 255 0 2 >"$items/$i.spw"
done

start_desktop 1280x1024
(cd "$work/program" && exec ./Tockward >/dev/null 2>&1) &
tockward=$!
started_pids+=("$tockward")

# Wait for each stopwatch's shown frame, then press its "Start" (the first button
# right of its 56-column display of 3-pixel LEDs); either frame of a pair starts it.
for i in $(seq 0 $((${RUNNING:-10} - 1))); do
  frame=$(shown_window "Stopwatch $i")
  xdotool mousemove --sync --window "$frame" $((56 * 3 + 20)) 15 click 1
done
sleep 2

cpu_ticks() { awk '{print $14 + $15}' "/proc/$tockward/stat"; }
before=$(cpu_ticks)
if [ -n "${PERF_OUT:-}" ]; then perf record ${PERF_ARGS:--g} -o "$PERF_OUT" -p "$tockward" -- sleep "$measured" >/dev/null 2>&1
else sleep "$measured"; fi
after=$(cpu_ticks)
hz=$(getconf CLK_TCK)
awk -v used="$((after - before))" -v hz="$hz" -v wall="$measured" \
  'BEGIN { printf "LED idle CPU (%.2f s over %d s) = %.2f %% of one core (goal 1 %% or less)\n", used / hz, wall, 100 * used / hz / wall }'
