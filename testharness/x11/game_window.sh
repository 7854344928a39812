# Shell helpers, for `source`, that play a real game program in an X window (under
# with_xvfb.sh) the way a person at the keyboard would: start it, find and focus its window,
# type keys with xdotool, wait on what the window shows (xwd), wait for the game's end, and
# fail on an error of the X connection. Every wait has a deadline and polls; none sleeps
# blindly.

game_pid=
game_work=$(mktemp -d)
trap '[[ -n "$game_pid" ]] && kill -KILL "$game_pid" 2>/dev/null; rm -rf "$game_work"' EXIT

fail() {
  echo "FAILED: $*"
  if [[ -s "$game_work/stdout" ]]; then
    echo "the game's standard output:"
    cat "$game_work/stdout"
  fi
  if [[ -s "$game_work/stderr" ]]; then
    echo "the game's standard error:"
    cat "$game_work/stderr"
  fi
  exit 1
}

# fail_on_x_error: fails when the game's standard error reports an error of the X connection.
fail_on_x_error() {
  if grep -qiE "X Error|XIO|Xlib" "$game_work/stderr"; then fail "X error reported"; fi
}

# start_game <program> [arguments...]: the X11 video driver, SDL's silent audio driver.
start_game() {
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" >"$game_work/stdout" 2>"$game_work/stderr" &
  game_pid=$!
}

# wait_until <seconds> <command> [arguments...]: true once the command succeeds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# find_window <xdotool search options...>: waits until the game's window shows and has stayed
# the same window for about a second, then gives it the keyboard focus; sets `window`, which
# `picture` looks at from then on. SDL 2 (under sdl12-compat) shows a first window while it
# sets the video mode, then destroys it and shows another: a key typed to the first is lost.
window_shows() { window=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n1) && [[ -n $window ]]; }
find_window() {
  local seen="" looks=0
  for _ in $(seq 400); do
    if window_shows "$@" && [[ $window == "$seen" ]]; then
      looks=$((looks + 1))
      if ((looks == 20)); then
        xdotool windowfocus --sync "$window"
        picture_of=(-id "$window")
        return 0
      fi
    else
      seen=$window
      looks=0
    fi
    sleep 0.05
  done
  fail "no steady window for: $*"
}

# picture: a digest of what the window shows now. A full-screen SDL game draws into a window
# of SDL's own over the whole screen: for it, set picture_of=(-root).
picture_of=(-root)
picture() { xwd -silent "${picture_of[@]}" | md5sum | cut -d' ' -f1; }

# Waits until the window shows something other than, or the same as, a picture seen before.
shows_other_than() { [[ $(picture) != "$1" ]]; }
shows() { [[ $(picture) == "$1" ]]; }

# steady_picture: what the window shows once three looks in a row agree.
steady_picture() {
  local last="" same=0 now
  for _ in $(seq 200); do
    now=$(picture)
    if [[ $now == "$last" ]]; then same=$((same + 1)); else same=0; fi
    last=$now
    if ((same == 2)); then
      echo "$now"
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# sees_changes <count> <seconds>: true once the window has changed `count` times.
sees_changes() {
  local deadline=$((SECONDS + $2)) seen=0 last now
  last=$(picture)
  while ((seen < $1)); do
    ((SECONDS < deadline)) || return 1
    sleep 0.02
    now=$(picture)
    [[ $now != "$last" ]] && seen=$((seen + 1))
    last=$now
  done
}

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# wait_for_end <seconds>: the game must end by then; sets game_status to its exit status.
wait_for_end() {
  wait_until "$1" game_ended || fail "the game did not end within $1 seconds"
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=
  fail_on_x_error
}
