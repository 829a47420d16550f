#!/usr/bin/env bash
# CPU time of Tockward over 60 s with 20 shown LED items (10 ticking countdowns and
# 10 running stopwatches) divided by the 60 s of wall time, on a desktop of its own
# (Xvfb and openbox). Prints it in % of one core; the goal is 1 % or less.
# BUILD_DIR names the build folder (default build); SECONDS_MEASURED shortens the run,
# RUNNING starts fewer stopwatches, PERF_OUT records a perf profile there.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
measured=${SECONDS_MEASURED:-60}
cmake --build "$build" -j"$(nproc)" --target program_folder >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

cp -r "$build/dist" "$work/program"
items="$work/program/countdown"
rm -f "$items"/*.cdw "$items"/*.ups "$items"/*.spw "$items"/*.sdw "$items"/*.nof "$items"/*.sti

# One field per line, CR LF; the fields not given read as empty or 0.
line_file() { printf '%s\r\n' "$@"; }
next_year=$(($(date +%Y) + 1))
for i in $(seq 0 9); do
  # name, x, y, transparency, layer, style 2 (LED), then the date to count down to
  line_file "Countdown $i" $(((i % 3) * 420)) $((40 + (i / 3) * 80)) 255 0 2 "$next_year" 0 1 0 0 0 >"$items/$i.cdw"
  line_file "Stopwatch $i" $(((i % 3) * 420)) $((420 + (i / 3) * 60)) 255 0 2 >"$items/$i.spw"
done

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 number <&"$display_fd"
export DISPLAY=":$number"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1
(cd "$work/program" && exec ./Tockward >/dev/null 2>&1) &
tockward=$!
pids+=("$tockward")

# Wait for each stopwatch's shown frame, then press its "Start" (the first button
# right of its 56-column display of 3-pixel LEDs); either frame of a pair starts it.
shown_frame() {
  for _ in $(seq 50); do
    local found
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)
    if [ -n "$found" ]; then echo "$found" | head -1; return; fi
    sleep 0.2
  done
  echo "no frame $1" >&2
  return 1
}
for i in $(seq 0 $((${RUNNING:-10} - 1))); do
  frame=$(shown_frame "Stopwatch $i")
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
