#!/usr/bin/env bash
# Plays cargohopper in a real X window from the keyboard: through the splash pictures and the
# menu into level 1 (Return), thrusting (cursor up) until it prints "Thrust", then out with
# 7 and 9 held together (L and R). Checks the progress lines in order and the exit status.
#   with_xvfb.sh <Xvfb> real_window.sh <game folder holding data/> <cargohopper program>
set -euo pipefail
source "$(dirname "$0")/../../testharness/x11/game_window.sh"
folder=$1 program=$2

# Line-buffered, so that each progress line can be waited for as it is printed.
cd "$folder"
start_game stdbuf -oL "$program"

printed() { grep -qxF -- "$1" "$game_work/stdout"; }
printed_start() { grep -q -- "^$1" "$game_work/stdout"; }
printed_or_ended() { printed "$1" || game_ended; }
# Waits up to 20 seconds for a line; fails when the game ends or the time runs out.
wait_for() {
  wait_until 20 printed_or_ended "$1" || fail "no \"$1\" within 20 seconds"
  printed "$1" || fail "the game ended before printing \"$1\""
}
# A key held for a few 40 ms frames, so that a frame sees it down.
tap() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

wait_for "Done"
find_window --pid "$game_pid"

# Each Return goes to one screen: splash, splash, then "Start Game" in the menu.
for _ in $(seq 6); do
  printed_start "TX:" && break
  tap Return
  wait_until 1 printed_start "TX:" || true
done
wait_for "Path read"

xdotool keydown Up  # held through the countdown: the first flight frame thrusts
wait_for "Thrust"
xdotool keyup Up
wait_for "Thrust End"

xdotool keydown 7 keydown 9
wait_for_end 10
[[ $game_status -eq 0 ]] || fail "exit status $game_status"

# The progress lines, in their order.
expected=("Init SDL" "INITSCREEN" "INITSCREEN : DONE" "INITAUDIO" "SDL running" "Init Game"
          "Done" "data/level001/background.png" "data/level001/terrain.png"
          "data/level001/data.txt" "Platform read" "Path read" "Thrust" "Thrust End")
line=0
for want in "${expected[@]}"; do
  found=$(tail -n +"$((line + 1))" "$game_work/stdout" | grep -nxF -m 1 -- "$want" | cut -d: -f1 || true)
  [[ -n "$found" ]] || fail "\"$want\" missing or out of order"
  line=$((line + found))
done
echo "played from the keyboard in a real window: $(wc -l <"$game_work/stdout") progress lines"
