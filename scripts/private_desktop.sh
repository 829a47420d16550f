# Sourced by the scripts that run the programs on a desktop of their own: Xvfb on a
# free display with openbox and trayer, a copy of the program folder, recording
# stand-ins and the null sound device. Only the processes started here are ended
# (other people's X servers and programs share the machine).

started_pids=()

# process_running <pid>: true while the process runs (an ended child not yet waited for
# is a zombie, which kill -0 still finds).
process_running() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# end_process <pid>: ends the process and waits until it has gone (Tockward saves its
# items as it ends, so a folder is removed only after that); what still runs after 30 s
# is killed.
end_process() {
  local tries
  kill "$1" 2>/dev/null || return 0
  for ((tries = 150; tries > 0; tries--)); do
    process_running "$1" || break
    sleep 0.2
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Ends what was started here, the last first; call it from an EXIT trap.
end_started_processes() {
  local i
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do end_process "${started_pids[i]}"; done
}

# Brings the program folder and the demo generator up to date in the build folder $1.
build_program_folder() {
  [ -f "$1/CMakeCache.txt" ] || cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$1" -j3 --target program_folder make_demo >/dev/null
}

# copy_program_folder <build folder> <target>: the program folder with its demo items
# dated from now.
copy_program_folder() {
  cp -r "$1/dist" "$2"
  "$1/bin/make_demo" "$2"
}

# until_true <tries> <command...>: runs the command every 0.2 s until it succeeds.
until_true() {
  local tries=$1
  shift
  for ((; tries > 0; tries--)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }

# start_desktop <width>x<height>: exports DISPLAY.
start_desktop() {
  local display_fd number
  exec {display_fd}<> <(:)
  # -noreset: a client connecting while the server resets after its last client left
  # (a poll below) would be dropped.
  Xvfb -displayfd "$display_fd" -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  started_pids+=($!)
  # A machine with every core busy can take long to start the desktop.
  read -r -t 120 number <&"$display_fd" || { echo "Xvfb did not start" >&2; return 1; }
  exec {display_fd}>&-
  export DISPLAY=":$number"
  openbox --sm-disable >/dev/null 2>&1 &
  started_pids+=($!)
  until_true 600 window_manager_running || { echo "openbox did not start" >&2; return 1; }
  trayer --edge top --align right --widthtype request --height 32 --SetDockType true --expand true \
    >/dev/null 2>&1 &
  started_pids+=($!)
  until_true 600 xdotool search --classname trayer || { echo "trayer did not start" >&2; return 1; }
}

# shown_window <title regex>: the id of a shown window whose whole title matches,
# waiting up to 30 s for one.
shown_window() {
  local tries found
  for ((tries = 150; tries > 0; tries--)); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  echo "no window titled \"$1\" is shown" >&2
  return 1
}

# stand_in <folder> <name>: a program that appends its arguments to <folder>/<name>.log,
# one a line and then "--", and succeeds.
stand_in() {
  cat >"$1/$2" <<EOF
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a" >> "$1/$2.log"; done
printf -- '--\n' >> "$1/$2.log"
EOF
  chmod +x "$1/$2"
}

# item_file <field>...: an item or style file's lines, CR LF; fields left off read as
# empty or 0.
item_file() { printf '%s\r\n' "$@"; }

# use_null_sound <folder>: the beep goes to ALSA's null device, never to real hardware.
use_null_sound() {
  printf 'pcm.!default { type null }\n' >"$1/null-sound.conf"
  export ALSA_CONFIG_PATH="$1/null-sound.conf"
}
