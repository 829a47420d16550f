#!/usr/bin/env bash
# Soak: runs Tockward for [seconds] (default 600) on a copy of the demo folder with,
# added to it, scrolling LED countdowns, running stopwatches and timers with scrolling
# LED frames, a countdown that is snoozed again every 15 s, and one stopwatch stopped
# and started every 20 s. Every alert is answered as it opens ("Snooze" where offered),
# the demo's own included, so none is left standing. The warm-up is the first 30 s
# after the stopwatches and timers are started; from its end the resident memory, open
# descriptors and threads are sampled every 10 s. It fails when the memory grows by
# more than 1024 kB from the end of the warm-up to the end, when the descriptors or
# threads at the end outnumber those after the warm-up, or when the program dies.
# The growth leaves out, and prints apart, the memory shared with the X server
# (RssShmem): the toolkit's image-upload segments, whose pages count as resident once
# an upload first reaches them, early or late as the machine's load has it.
# BUILD_DIR names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private_desktop.sh

run_seconds=${1:-600}
warm_up=30
sample_every=10
toggle_every=20
allowed_growth_kb=1024
if ! [[ $run_seconds =~ ^[0-9]+$ ]] || ((run_seconds <= warm_up)); then
  echo "usage: soak.sh [seconds], more than the ${warm_up} s warm-up" >&2
  exit 2
fi
build=${BUILD_DIR:-build}
bash scripts/setup.sh
build_program_folder "$build"

work=$(mktemp -d)
trap 'end_started_processes; rm -rf "$work"' EXIT
program="$work/program"
copy_program_folder "$build" "$program"
items="$program/countdown"

# Stand-ins: the desktop's opener first on PATH, and the editor beside the program,
# where "Launch Editor" starts it.
mkdir "$work/stand-ins"
stand_in "$work/stand-ins" xdg-open
stand_in "$program" "Tockward Editor"
export PATH="$work/stand-ins:$PATH"
use_null_sound "$work"

# Scrolling LED styles (line 5: 3 scrolls left, 1 up): a panel scrolls whenever its
# style says so, whatever its text's width. The clock sets every LED text again each
# tick, which puts a scrolling text back to its start, so each panel runs its 120 ms
# scroll steps all the time.
item_file 2 1 3 2 3 1 "Scrolling LED" >"$items/style/4.sty"
item_file 2 1 3 6 1 1 "Scrolling LED" >"$items/style/4.sty_spw"
next_year=$(($(date +%Y) + 1))
# The demo's frames sit at the top left, the alerts are answered in the band across
# the middle, the soak's countdowns stand on the right and its stopwatches and timers
# along the bottom.
for i in 1 2 3 4 5 6; do
  # name, x, y, opacity, layer, style, then the date to count down to
  item_file "Soak countdown $i" 900 $((50 + (i - 1) * 85)) 255 0 4 "$next_year" 0 1 0 0 0 \
    >"$items/soak$i.cdw"
  item_file "Soak stopwatch $i" $((20 + (i - 1) % 2 * 420)) $((700 + (i - 1) / 2 * 80)) 255 0 4 \
    >"$items/soak$i.spw"
done
for i in 1 2 3 4; do
  # name, window lines, a start amount of 2000 hours in tenths, whose text ("1999:59:59.9",
  # 58 columns) is wider than the 56-column field
  item_file "Soak timer $i" 860 $((700 + (i - 1) * 80)) 255 0 4 72000000 >"$items/soak$i.sdw"
done
# Finishes 10 s from now and snoozes for 15 s (line 34) each time it is snoozed.
read -r year month day hour minute second < <(date -d "@$(($(date +%s) + 10))" '+%Y %-m %-d %-H %-M %-S')
item_file "Soak snooze" 900 560 255 0 4 "$year" $((month - 1)) "$day" "$hour" "$minute" "$second" \
  "Snoozed by the soak." "" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 15 >"$items/soak.cdw"
# A timer of zero without frames finishes at start-up and opens its URL (action 2)
# through the stand-in, which proves the stand-in is what ran.
opened_url="https://example.invalid/soak"
item_file "Soak opener" 0 0 255 0 9999 0 0 2020 0 1 0 0 0 "" "$opened_url" 2 >"$items/soak0.sdw"

start_desktop 1280x1024
(cd "$program" && exec ./Tockward >"$work/tockward.log" 2>&1) &
tockward=$!
started_pids+=("$tockward")
tockward_started=$SECONDS

# Clicks at a point measured from the window's inside corner. The pointer leaves first:
# a move that needs no motion would keep --sync waiting.
press() { xdotool mousemove 0 0 mousemove --sync --window "$1" "$2" "$3" click 1 && sleep 0.3; }
# "Start" (or "Stop"): the first button right of the 56-column display of 3-pixel LEDs.
press_start() {
  local frame
  if ! frame=$(shown_window "$1"); then
    alive || died
    echo "soak: FAILED: the frame of $1 is not shown" >&2
    exit 1
  fi
  press "$frame" $((56 * 3 + 20)) 15
}

# Alerts whose title tells them apart from the item frames; the finish messages of
# frameless items carry only the item's name.
frameless_names=("Soak opener")
for f in "$items"/*.nof; do frameless_names+=("$(head -1 "$f" | tr -d '\r')"); done
alert_titles="^((Countdown|Notification) Finished|Snooze|Reminder|Repeat|Stopwatch) : .*\$"
for name in "${frameless_names[@]}"; do alert_titles+="|^$name\$"; done
alert_windows() { xdotool search --onlyvisible --name "$alert_titles" 2>/dev/null || true; }
still_shown() { alert_windows | grep -qx "$1"; }
# Moves the open alerts apart, into the free band across the middle of the screen, and
# answers each: "Snooze" where it is offered, so the snooze alerts come back all through
# the run, else "Ok" or the one "Finish" of an item without a snooze span, which sits
# where "Ok" does. Counts in unanswered the alerts that stay open.
answer_alerts() {
  local ids id place=0 width shift
  declare -A titles=()
  unanswered=0
  ids=$(alert_windows)
  [ -n "$ids" ] || return 0
  for id in $ids; do
    titles[$id]=$(xdotool getwindowname "$id" 2>/dev/null || true)
    xdotool windowmove "$id" $((10 + place % 3 * 310)) $((420 + place / 3 * 150)) 2>/dev/null || true
    place=$((place + 1))
  done
  sleep 0.3
  for id in $ids; do
    # An alert widened to its text keeps its buttons centred: they move by half the added width.
    width=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    shift=$(((${width:-300} - 300) / 2))
    ((shift > 0)) || shift=0
    case "${titles[$id]}" in
      "Countdown Finished : "* | "Notification Finished : "* | "Snooze : "*) press "$id" $((196 + shift)) 72 || true ;;
    esac
    if still_shown "$id"; then press "$id" $((140 + shift)) 72 || true; fi
  done
  for id in $ids; do
    if still_shown "$id"; then
      unanswered=$((unanswered + 1))
    else
      echo "${titles[$id]}" >>"$work/answered"
    fi
  done
}

alive() { process_running "$tockward"; }
died() {
  local status=0
  wait "$tockward" || status=$?
  echo "soak: FAILED: Tockward ended $((SECONDS - tockward_started)) s after it started" \
    "(exit status $status)" >&2
  tail -20 "$work/tockward.log" >&2
  exit 1
}
sample() {
  read -r rss shared < <(awk '/^VmRSS:/ { r = $2 } /^RssShmem:/ { s = $2 } END { print r, s }' \
    "/proc/$tockward/status")
  own=$((rss - shared))
  fds=$(ls "/proc/$tockward/fd" | wc -l)
  threads=$(ls "/proc/$tockward/task" | wc -l)
  printf '%6d s %9d kB resident (%5d kB shared with X) %5d fds %4d threads\n' \
    "$1" "$rss" "$shared" "$fds" "$threads"
}

for i in 1 2 3 4 5 6; do press_start "Soak stopwatch $i"; done
for i in 1 2 3 4; do press_start "Soak timer $i"; done
echo "soak: Tockward on $DISPLAY for $run_seconds s; warm-up $warm_up s, a sample every $sample_every s"
echo "      (alerts open and are answered all through: Snooze where offered, else Finish or Ok)"

start=$SECONDS
next_sample=$warm_up
next_toggle=$toggle_every
while :; do
  elapsed=$((SECONDS - start))
  alive || died
  answer_alerts
  if ((elapsed >= next_toggle)); then
    press_start "Soak stopwatch 1"  # "Stop"
    press_start "Soak stopwatch 1"  # "Start" again
    next_toggle=$((next_toggle + toggle_every))
  fi
  if ((elapsed >= next_sample)); then
    alive || died
    sample "$elapsed"
    if ((next_sample == warm_up)); then
      read -r first_rss first_own first_fds first_threads <<<"$rss $own $fds $threads"
    fi
    ((elapsed >= run_seconds)) && break
    next_sample=$((next_sample + sample_every))
    ((next_sample > run_seconds)) && next_sample=$run_seconds
  fi
  sleep 1
done

# An alert that opens while the last round answers may not take its click yet: answer again.
for _ in 1 2 3; do
  answer_alerts
  ((unanswered == 0)) && break
done
echo "soak: alerts answered: $(wc -l <"$work/answered" 2>/dev/null || echo 0); left open by the last round: $unanswered"
[ -f "$work/answered" ] && sort "$work/answered" | uniq -c | sed 's/^/      /'
growth=$((own - first_own))
echo "soak: after the warm-up $first_rss kB resident ($first_own kB without the shared), $first_fds fds," \
  "$first_threads threads; at the end $rss kB ($own kB), $fds fds, $threads threads"
echo "soak: growth $growth kB ($allowed_growth_kb kB allowed)"

failures=()
((growth > allowed_growth_kb)) && failures+=("resident memory grew by $growth kB")
((fds > first_fds)) && failures+=("open descriptors rose from $first_fds to $fds")
((threads > first_threads)) && failures+=("threads rose from $first_threads to $threads")
((unanswered > 0)) && failures+=("$unanswered alerts stayed open after they were answered")
grep -qx -- "$opened_url" "$work/stand-ins/xdg-open.log" 2>/dev/null ||
  failures+=("the xdg-open stand-in did not record $opened_url")
if ((${#failures[@]} > 0)); then
  printf 'soak: FAILED: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "soak: passed"
