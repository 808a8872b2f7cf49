#!/bin/bash
# check_program.sh PROGRAM: starts the real game on a virtual display, with saves of its own, and checks what
# no test inside a process can: that it draws, that it refuses plainly when it cannot run, and how it exits.
set -euo pipefail

if [[ -z ${MAGPIE_VIRTUAL_DISPLAY:-} ]]; then
  MAGPIE_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24 -noreset' "$0" "$@"
fi

PATIENCE_SECONDS=60
# A blank window has one colour, a painted scene thousands.
FEWEST_COLOURS=500

program=$(realpath "$1")
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd "$work"
touch game.log

fail() {
  cat game.log >&2
  echo "FAILED: $*" >&2
  exit 1
}

# expect_refusal WORDS COMMAND...: the command fails with a single line that holds the words.
expect_refusal() {
  local words=$1 output
  shift
  output=$(timeout "$PATIENCE_SECONDS" "$@" 2>&1) && fail "it should have refused with \"$words\""
  [[ $output == *"$words"* && $output != *$'\n'* ]] || fail "expected one line with \"$words\", got: $output"
}

has_drawn() {
  local window
  window=$(xdotool search --onlyvisible --name '^Magpie$') || return 1
  (($(xwd -silent -id "$window" | od -An -tx4 -w4 | sort -u | wc -l) >= FEWEST_COLOURS))
}

expect_refusal "Cannot open the display" env -u DISPLAY "$program"
cp "$program" without_assets
expect_refusal "The assets are missing" ./without_assets

"$program" 2>game.log &
game=$!
deadline=$((SECONDS + PATIENCE_SECONDS))
until has_drawn; do
  kill -0 "$game" 2>/dev/null || fail "it ended before it drew anything"
  ((SECONDS < deadline)) || fail "it drew nothing"
  sleep 0.2
done

expect_refusal "already running" "$program"

kill -TERM "$game"
timeout "$PATIENCE_SECONDS" tail --pid="$game" --sleep-interval=0.1 -f /dev/null || fail "it ignored SIGTERM"
wait "$game" || fail "it exited with $? on SIGTERM"
game=
[[ -s $XDG_DATA_HOME/magpie/save.db ]] || fail "it left no save file"
echo "The program draws, refuses plainly and exits cleanly."
