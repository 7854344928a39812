#!/usr/bin/env bash
# sepulcrino played from the keyboard in a real X window, with no pad: the title's choices,
# a game started, the cursor moved, back to the title; then SIGTERM, which SDL turns into
# the window's close event, ends it through its normal shut-down (exit status 0 once the
# system menu cannot be executed). Run under with_xvfb.sh from the folder that holds data/:
#   x11_keyboard.sh <sepulcrino program>
set -euo pipefail
source "$(dirname "$0")/../../testharness/x11/game_window.sh"

start_game "$@"
find_window --name '^Sepulcrino$'
title=$(steady_picture) || fail "the title never settled"

xdotool key Right  # players: two
wait_until 10 shows_other_than "$title" || fail "cursor right did not change the players"
xdotool key Left  # players: one again
wait_until 10 shows "$title" || fail "cursor left did not bring the title back"

xdotool key 4  # A starts a game
wait_until 10 shows_other_than "$title" || fail "4 (A) did not start a game"
play=$(steady_picture) || fail "the play screen never settled"
xdotool keydown Down  # held, the cursor steps down
wait_until 10 shows_other_than "$play" || fail "holding cursor down did not move the cursor"
xdotool keyup Down

xdotool key Return  # START leaves the game for the title
wait_until 10 shows "$title" || fail "Return (START) did not return to the title"

kill -TERM "$game_pid"
wait_for_end 10
[[ $game_status -eq 0 ]] || fail "exit status $game_status after SIGTERM, not 0"
echo "played from the keyboard; SIGTERM ended the game through its shut-down"
