#!/usr/bin/env bash
# Takes the README's picture, docs/screenshot.png: the demo (Glyphpress, which renders
# the titles and starts Tockward) on a copy of the program folder, on an 800 x 480
# desktop of its own with openbox and trayer, once all the demo's frames are shown.
# BUILD_DIR names the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/private_desktop.sh

build=${BUILD_DIR:-build}
bash scripts/setup.sh
build_program_folder "$build"

work=$(mktemp -d)
tockward=""
end_all() {
  # Glyphpress starts Tockward in a session of its own, so it is ended by its own id.
  [ -z "$tockward" ] || end_process "$tockward"
  end_started_processes
  rm -rf "$work"
}
trap end_all EXIT
program="$work/program"
copy_program_folder "$build" "$program"
mkdir "$work/stand-ins"
stand_in "$work/stand-ins" xdg-open
export PATH="$work/stand-ins:$PATH"
use_null_sound "$work"

start_desktop 800x480
(cd "$program" && exec ./Glyphpress >"$work/glyphpress.log" 2>&1) &
glyphpress=$!
started_pids+=("$glyphpress")

frames=("Tea is ready" "New Year" "Since the move" "Lap time" "Boiled eggs")
for name in "${frames[@]}"; do shown_window "$name" >/dev/null; done
# The Tockward behind the frames is the one in this copy of the folder.
tockward=$(xdotool getwindowpid "$(shown_window "${frames[0]}")")
if [ "$(readlink "/proc/$tockward/exe")" != "$(readlink -f "$program/Tockward")" ]; then
  echo "screenshot: the demo's frames do not belong to the Tockward of $program" >&2
  tockward=""
  exit 1
fi
# Glyphpress ends once it has started Tockward; its window goes with it.
until_true 50 sh -c "! kill -0 $glyphpress" || { echo "screenshot: Glyphpress did not end" >&2; exit 1; }
sleep 2  # a few clock ticks, so every frame is painted

# The window manager's windows are the frames and the tray host; anything else (a
# toolkit dialog) would spoil the picture.
expected() {
  local title
  for title in "${frames[@]}" panel; do [ "$title" = "$1" ] && return 0; done
  return 1
}
for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
  title=$(xdotool getwindowname "$id")
  expected "$title" || { echo "screenshot: an unexpected window shows: \"$title\"" >&2; exit 1; }
done

mkdir -p docs
import -window root -strip "$work/screen.png"
convert "$work/screen.png" -strip -define png:compression-level=9 docs/screenshot.png
size=$(stat -c %s docs/screenshot.png)
echo "screenshot: docs/screenshot.png, $size bytes"
((size < 300000)) || { echo "screenshot: the picture is too large to commit" >&2; exit 1; }
