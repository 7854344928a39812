#!/usr/bin/env bash
# A game recorded by hand: played with --record in a real X window, its keys typed with
# xdotool on several screens, ended as a player ends it; then replayed with --check under
# SDL's dummy drivers, where every frame must match the recording. Under with_xvfb.sh:
#   record_by_keyboard.sh <game> <program> <data folder, or - for none>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/game_window.sh"
game=$1 program=$2 data=$3
recording="$game_work/by-hand.rec"

# The game plays in a fresh folder with its data, as the replay does.
mkdir "$game_work/play"
if [[ $data != - ]]; then
  mkdir "$game_work/play/data"
  cp -rs "$(cd "$data" && pwd)/." "$game_work/play/data/"
  rm -f "$game_work/play/data/hs.txt"
fi
cd "$game_work/play"
start_game "$program" --record "$recording"
# Keys a fifth of a second apart, so that each lands in a frame of its own.
type_keys() { xdotool key --delay 200 "$@"; }
case $game in
  sepulcrino)
    find_window --name '^Sepulcrino$'
    # Help and back, both menu lines, a game started, the cursor moved, given up, quit.
    type_keys Up 4 Right Left Down Right 4 Right Down Return Return
    ;;
  blockdrop)
    find_window --class '^blockdrop$'
    picture_of=(-root)  # full screen
    type_keys Left Up Right 4 8 6 2
    xdotool keydown Down
    sees_changes 3 4 || fail "holding Down did not drop the left piece"
    xdotool keyup Down
    type_keys Return
    ;;
  cargohopper)
    find_window --pid "$game_pid"
    # Both splashes cut short, the score table and back, then 7 and 9 held: the end.
    type_keys Return Return Down 4
    sleep 0.5
    type_keys 4
    xdotool keydown 7 keydown 9
    ;;
  *) fail "no keys for $game" ;;
esac
wait_for_end 30
[[ -s $recording ]] || fail "no recording written"
grep -q '^e ' "$recording" || fail "the recording holds no event"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$here/../run_in_fresh_folder.sh" "$data" \
  "$program" --replay "$recording" --check >"$game_work/replay.out" 2>&1 ||
  { cat "$game_work/replay.out"; fail "the recording made by hand does not replay"; }
grep 'every hash matches' "$game_work/replay.out"
