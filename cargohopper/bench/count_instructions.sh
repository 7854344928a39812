#!/usr/bin/env bash
# Instructions of one frame of each kind measured by cargohopper_benchmark, counted by
# callgrind on the main thread only.
#   count_instructions.sh <build folder>     (e.g. build/dev)
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build/cargohopper"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --collect-atstart=no \
  --separate-threads=yes --callgrind-out-file="$work/out" ./cargohopper_benchmark \
  >"$work/stdout" 2>"$work/valgrind.log" || { cat "$work/valgrind.log" >&2; exit 1; }
for dump in "$work"/out.*-01; do
  name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
  count=$(sed -n 's/^summary: //p' "$dump")
  [[ -n "$name" ]] && printf '%-10s %s instructions\n' "$name" "$count"
done
