#!/usr/bin/env bash
# Plays cargohopper in a real X window from the keyboard: through the splash pictures and the
# menu into level 1 (Return), thrusting (cursor up) until it prints "Thrust", then out with
# 7 and 9 held together (L and R). Checks the progress lines in order and the exit status.
#   with_xvfb.sh <Xvfb> real_window.sh <game folder holding data/> <cargohopper program>
set -euo pipefail
folder=$1 program=$2
work=$(mktemp -d)
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- standard output"; cat "$work/stdout"
  echo "--- standard error"; cat "$work/stderr"
  exit 1
}

# Line-buffered, so that each progress line can be waited for as it is printed.
(cd "$folder" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec stdbuf -oL "$program") \
  >"$work/stdout" 2>"$work/stderr" &
game_pid=$!

printed() { grep -qxF -- "$1" "$work/stdout"; }
printed_start() { grep -q -- "^$1" "$work/stdout"; }
# Waits up to 20 seconds for a line; fails when the game ends or the time runs out.
wait_for() {
  for _ in $(seq 200); do
    printed "$1" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before printing \"$1\""
    sleep 0.1
  done
  fail "no \"$1\" within 20 seconds"
}
# A key held for a few 40 ms frames, so that a frame sees it down.
tap() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
}

wait_for "Done"
window=$(xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1 || true)
[[ -n "$window" ]] || window=$(xdotool search --sync --onlyvisible --name '.*' | tail -n 1)
xdotool windowfocus --sync "$window"

# Each Return goes to one screen: splash, splash, then "Start Game" in the menu.
for _ in $(seq 6); do
  printed_start "TX:" && break
  tap Return
  for _ in $(seq 10); do printed_start "TX:" && break; sleep 0.1; done
done
wait_for "Path read"

xdotool keydown Up  # held through the countdown: the first flight frame thrusts
wait_for "Thrust"
xdotool keyup Up
wait_for "Thrust End"

xdotool keydown 7 keydown 9
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "7 and 9 held together did not end the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[[ $status -eq 0 ]] || fail "exit status $status"

# The progress lines, in their order.
expected=("Init SDL" "INITSCREEN" "INITSCREEN : DONE" "INITAUDIO" "SDL running" "Init Game"
          "Done" "data/level001/background.png" "data/level001/terrain.png"
          "data/level001/data.txt" "Platform read" "Path read" "Thrust" "Thrust End")
line=0
for want in "${expected[@]}"; do
  found=$(tail -n +"$((line + 1))" "$work/stdout" | grep -nxF -m 1 -- "$want" | cut -d: -f1 || true)
  [[ -n "$found" ]] || fail "\"$want\" missing or out of order"
  line=$((line + found))
done
if grep -qiE "X Error|XIO|Xlib" "$work/stderr"; then fail "X error reported"; fi
echo "played from the keyboard in a real window: $(wc -l <"$work/stdout") progress lines"
