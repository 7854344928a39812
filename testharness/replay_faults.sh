#!/usr/bin/env bash
# What --replay FILE --check says about a recording that does not fit: a changed frame, a
# lost event, another game's recording, another format, a cut file. Each gets one line and
# its exit status: 1 for a frame that differs, 2 for a file that cannot be replayed.
#   replay_faults.sh <recording> <data folder, or -> <program...>
set -euo pipefail
recording=$1 data=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

frame=$(awk '$1 == "h" { n++ } n == 2 { print $2; exit }' "$recording")
awk -v f="$frame" '$1 == "h" && $2 == f { $3 = "0000000000000000" } { print }' "$recording" \
  >"$work/frame.rec"
awk '$1 == "e" && !done { done = 1; next } { print }' "$recording" >"$work/event.rec"
sed '2s/.*/game nosuchgame/' "$recording" >"$work/game.rec"
sed '1s/.*/gp2x-games recording 99/' "$recording" >"$work/format.rec"
head -n 20 "$recording" >"$work/cut.rec"

failed=0
while IFS='#' read -r what want pattern file; do
  status=0
  "$here/run_in_fresh_folder.sh" "$data" "$@" --replay "$work/$file" --check >/dev/null \
    2>"$work/stderr" || status=$?
  # Only the replay's own lines: the audio library may talk about a missing sound card.
  grep -v '^ALSA' "$work/stderr" >"$work/lines" || true
  if [[ $status -ne $want ]] || [[ $(wc -l <"$work/lines") -ne 1 ]] ||
    ! grep -qE "$pattern" "$work/lines"; then
    echo "FAILED: $what: exit status $status (want $want), said:"
    cat "$work/lines"
    failed=1
  fi
done <<EOF_CASES
a changed frame hash#1#frame.rec: frame $frame differs\$#frame.rec
the first event lost#1#event.rec: (frame [0-9]+ differs|the game ended after frame)#event.rec
another game's recording#2#game.rec: a recording of nosuchgame, not of #game.rec
another format#2#format.rec: a recording in format 99; this program reads format 1\$#format.rec
a cut file#2#cut.rec: damaged: it stops before its end line\$#cut.rec
EOF_CASES
exit "$failed"
