#!/bin/sh
# Runs a game program in a fresh folder whose data/ links to the game's data files, so that
# what one run writes (cargohopper's score table) never meets another: a recording and its
# replays start from the same files.
#   run_in_fresh_folder.sh DATA_DIR|- PROGRAM [ARGUMENTS...]
# PROGRAM may be an emulator followed by the program. Recording paths are taken as given, so
# pass absolute ones.
set -eu
data=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
if [ "$data" != - ]; then
  mkdir "$folder/data"
  cp -rs "$(cd "$data" && pwd)/." "$folder/data/"
  rm -f "$folder/data/hs.txt" "$folder/data/hs.txt.bad" "$folder/data/hs.txt.lock"
fi
cd "$folder"
status=0
"$@" || status=$?
exit "$status"
