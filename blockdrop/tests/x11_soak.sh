#!/usr/bin/env bash
# Starts a private Xvfb and runs the X11 soak program in it.
#   x11_soak.sh <Xvfb> <soak program> <seconds>
set -euo pipefail
xvfb=$1 seconds=$2
shift 2
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# -noreset: SDL opens the display, closes it and opens it again; -displayfd picks a free one.
"$xvfb" -noreset -nolisten tcp -screen 0 640x480x16 -displayfd 3 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

status=0
DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout $((seconds + 60)) "$@" "$seconds" 2>"$work/stderr" || status=$?
cat "$work/stderr" >&2
if grep -qiE "X Error|XIO|Xlib" "$work/stderr"; then
  echo "X error reported"
  exit 1
fi
exit "$status"
