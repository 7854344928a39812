#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private X server (Xvfb) that lives as long as it does:
#   with_xvfb.sh <Xvfb> <command> [arguments...]
# XVFB_SCREEN gives the screen's size and depth (default 640x480x16).
set -euo pipefail
xvfb=$1
shift
work=$(mktemp -d)
xvfb_pid=
trap '[[ -n "$xvfb_pid" ]] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }
      rm -rf "$work"' EXIT

# -noreset: SDL opens the display, closes it and opens it again; -displayfd picks a free one.
"$xvfb" -noreset -nolisten tcp -screen 0 "${XVFB_SCREEN:-640x480x16}" -displayfd 3 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

status=0
DISPLAY=":$(cat "$work/display")" "$@" || status=$?
exit "$status"
