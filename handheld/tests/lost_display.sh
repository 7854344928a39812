#!/usr/bin/env bash
# Each game, playing in a real X window, loses its display (the X server ends, as when the
# session does): it must end within seconds, with exit status 1 and the line that says so,
# rather than wait on the dead connection in its exit handlers. Each game gets an X server
# of its own, ended under it:
#   lost_display.sh <Xvfb> <folder> <program> [<folder> <program>...]
set -euo pipefail
source "$(dirname "$0")/../../testharness/x11/game_window.sh"
xvfb=$1
shift

while (($# >= 2)); do
  folder=$1 program=$2
  shift 2
  name=$(basename "$program")
  "$xvfb" -noreset -nolisten tcp -screen 0 640x480x16 -displayfd 3 3>"$game_work/display" \
    2>/dev/null &
  server=$!
  wait_until 10 test -s "$game_work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$game_work/display")"
  cd "$folder"
  start_game "$program"
  find_window --class "^$name\$"
  sleep 0.5  # well into its frames
  kill "$server"
  wait "$server" || true
  wait_for_end 10
  [[ $game_status -eq 1 ]] || fail "$name: exit status $game_status after losing its display"
  grep -qx "$name: lost the connection to the display" "$game_work/stderr" ||
    fail "$name: no line about the lost display"
  echo "$name ended when its display went away"
  : >"$game_work/display"
done
