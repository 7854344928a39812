#!/usr/bin/env bash
# blockdrop played from the keyboard in a real X window, with no pad, once for each player:
# holding the soft drop (cursor down for the left well, 2 for the right) changes the window
# three times within four seconds, which falling alone cannot (the pieces of a new game fall
# a row every 2.5 s, together); then both players move and turn, and Return (START) ends
# the game with exit status 0 (the system menu cannot be executed here). Under with_xvfb.sh:
#   x11_keyboard.sh <blockdrop program>
set -euo pipefail
source "$(dirname "$0")/../../testharness/x11/game_window.sh"

for drop in Down 2; do
  start_game "$@"
  find_window --class '^blockdrop$'
  picture_of=(-root)  # full screen
  xdotool keydown "$drop"
  sees_changes 3 4 || fail "holding $drop did not soft-drop that player's piece"
  xdotool keyup "$drop"
  xdotool key Left Up Right 4 8 6
  if game_ended; then fail "the game ended before START"; fi
  xdotool key Return
  wait_for_end 10
  [[ $game_status -eq 0 ]] || fail "exit status $game_status after Return, not 0"
done
echo "played from the keyboard by both players; Return (START) ended the game"
