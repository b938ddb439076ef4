#!/usr/bin/env bash
# The seeded autoplay plays the same game however fast it runs: a run of SECONDS ends with the stage, bosses
# beaten, kills and points that pinned_autoplay.txt gives for that length. The game follows the calendar (the
# seasonal windows, the costume gacha's draws), so the run's device clock is set by faketime to the day the pins
# were taken (skipped when faketime is not installed).
# Usage: pinned_autoplay.sh path/to/quorvane SECONDS
set -euo pipefail
command -v faketime >/dev/null || {
  echo "pinned autoplay: faketime is not installed (scripts/bootstrap installs it); skipped"
  exit 77
}
game=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected=$(awk -v s="$seconds" '$1 == s { print $2, $3, $4, $5 }' "$here/pinned_autoplay.txt")
[ -n "$expected" ] || { echo "pinned autoplay: no line for $seconds s in pinned_autoplay.txt" >&2; exit 1; }

# The sanitizers' runtime need not come first in the list of libraries once faketime's is preloaded before it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
# The device clock starts at the day's noon and runs on; the steady clock stays the real one.
clock=$(awk '$1 == "clock" { print $2, $3 }' "$here/pinned_autoplay.txt")
[ -n "$clock" ] || { echo "pinned autoplay: no clock line in pinned_autoplay.txt" >&2; exit 1; }
FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "@$clock" \
  "$game" --headless --autoplay --seed 7 --seconds "$seconds" --data-dir "$work/data" >"$work/out" 2>&1 ||
  { tail -n 30 "$work/out" >&2; echo "pinned autoplay: the run failed" >&2; exit 1; }
text() {  # text NAME: what follows "NAME: " in the summary, up to a space
  sed -n "s/^  $1: \([^ ]*\).*/\1/p" "$work/out" | head -n1
}
got="$(text stage) $(text 'bosses beaten') $(text kills) $(text points)"
if [ "$got" != "$expected" ]; then
  echo "pinned autoplay: $seconds s ended at (stage bosses kills points) $got, pinned $expected" >&2
  echo "(a change of the game's rules moves these: recompute them as pinned_autoplay.txt says)" >&2
  exit 1
fi
echo "pinned autoplay: $seconds s end at stage, bosses, kills, points $got as pinned"
