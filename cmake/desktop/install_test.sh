#!/usr/bin/env bash
# The desktop install of a build: `cmake --install` into a fresh prefix lays out the programs,
# data, menu entries, icons, AppStream metadata and man pages; the menu entries and metadata
# pass their validators; and each installed game, started as its menu entry starts it from
# another working folder, finds its data and plays (still running after a few seconds).
#   install_test.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect_file() { [[ -f "$prefix/$1" ]] || fail "$1 was not installed"; }

for game in sepulcrino cargohopper blockdrop; do
  expect_file "games/$game"
  expect_file "share/applications/$game.desktop"
  expect_file "share/metainfo/$game.metainfo.xml"
  expect_file "share/man/man6/$game.6.gz"
  icons=$(find "$prefix/share/icons/hicolor" -path "*/apps/$game.png" | wc -l)
  ((icons >= 3)) || fail "$game has $icons icon sizes"
  desktop-file-validate "$prefix/share/applications/$game.desktop" || fail "$game.desktop"
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$game.metainfo.xml" \
    >"$work/appstream.txt" 2>&1 || { cat "$work/appstream.txt" >&2; fail "$game.metainfo.xml"; }
  # The man page names the game's keys.
  man -l "$prefix/share/man/man6/$game.6.gz" 2>/dev/null | grep -q KEYS || fail "$game.6 has no keys"
done
for game in sepulcrino cargohopper; do
  [[ -d "$prefix/share/games/$game/data" ]] || fail "share/games/$game/data was not installed"
done
# The handheld's folders per game are not part of the desktop install, nor any score table.
[[ ! -e "$prefix/cargohopper" ]] || fail "the handheld layout was installed"
[[ -z "$(find "$prefix" -name 'hs.txt*')" ]] || fail "a score table was installed"

# Each game as its menu entry starts it, from a folder without data/. Killed after a few
# seconds: a game still running then has started and plays.
mkdir -p "$work/elsewhere/home"
for game in sepulcrino cargohopper blockdrop; do
  command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$game.desktop")
  read -r -a words <<<"$command"
  status=0
  (cd "$work/elsewhere" &&
    HOME="$work/elsewhere/home" XDG_DATA_HOME="" XDG_STATE_HOME="" \
      SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
      timeout -s KILL 4 "$prefix/games/${words[0]}" "${words[@]:1}" \
      >"$work/$game.out" 2>"$work/$game.err") || status=$?
  if ((status != 137)); then
    fail "$game from its menu entry ended with status $status: $(cat "$work/$game.err")"
  fi
  [[ ! -s "$work/$game.err" ]] || fail "$game said: $(cat "$work/$game.err")"
done
# cargohopper's progress lines went to the player's log line by line: the killed game's
# lines are there.
log=$work/elsewhere/home/.local/state/cargohopper/cargohopper.log
grep -q "SDL running" "$log" 2>/dev/null || fail "no progress lines in $log"
[[ ! -s "$work/cargohopper.out" ]] || fail "cargohopper wrote on standard output despite --log"
# An installed cargohopper keeps its score table in the player's folder, never in the install.
[[ -e "$work/elsewhere/home/.local/share/cargohopper/hs.txt.lock" ]] ||
  fail "cargohopper did not place its score table in the player's folder"
[[ -z "$(find "$prefix" -name 'hs.txt*')" ]] || fail "cargohopper wrote into the install"

((failures == 0)) || exit 1
echo "installed, validated and started from another folder: sepulcrino cargohopper blockdrop"
