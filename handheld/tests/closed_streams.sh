#!/usr/bin/env bash
# Each game started with its standard streams closed, as some launchers start programs, in a
# real X window: once with standard output closed (`>&-`), once with all three closed. The
# game must still end when told (SIGTERM, which SDL turns into the window's close event),
# with exit status 0 (the system menu cannot be executed here). Else the X connection takes
# the closed stream's number, the game's printed lines go into it and the game hangs.
# Under with_xvfb.sh, with each game's folder (holding its data/) and program:
#   closed_streams.sh <folder> <program> [<folder> <program>...]
set -euo pipefail
source "$(dirname "$0")/../../testharness/x11/game_window.sh"

while (($# >= 2)); do
  folder=$1 program=$2
  shift 2
  name=$(basename "$program")
  for closed in stdout all; do
    cd "$folder"
    if [[ $closed == stdout ]]; then
      SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" >&- 2>"$game_work/stderr" &
    else
      SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" <&- >&- 2>&- &
    fi
    game_pid=$!
    find_window --class "^$name\$"
    sleep 0.5  # well into its frames
    kill -TERM "$game_pid"
    wait_for_end 10
    [[ $game_status -eq 0 ]] || fail "$name with $closed closed: exit status $game_status"
    echo "$name with $closed closed ended when told"
  done
done
