#!/usr/bin/env bash
# Runs the X11 soak program under the X11 video driver; fails on an X error. Under
# with_xvfb.sh:
#   x11_soak.sh <seconds> <soak program>
set -euo pipefail
seconds=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout $((seconds + 60)) "$@" "$seconds" 2>"$work/stderr" || status=$?
cat "$work/stderr" >&2
if grep -qiE "X Error|XIO|Xlib" "$work/stderr"; then
  echo "X error reported"
  exit 1
fi
exit "$status"
