#!/usr/bin/env bash
# Runs the X11 soak program under the X11 video driver; fails on an X error. Under
# with_xvfb.sh:
#   x11_soak.sh <seconds> <soak program>
set -euo pipefail
source "$(dirname "$0")/../../testharness/x11/game_window.sh"
seconds=$1
shift

status=0
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout $((seconds + 60)) "$@" "$seconds" 2>"$game_work/stderr" || status=$?
cat "$game_work/stderr" >&2
fail_on_x_error
exit "$status"
