#!/usr/bin/env bash
# The seeded autoplay plays the same game however fast it runs: a run of SECONDS ends with the stage, bosses
# beaten, kills and points that pinned_autoplay.txt gives for that length.
# Usage: pinned_autoplay.sh path/to/quorvane SECONDS
set -euo pipefail
game=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected=$(awk -v s="$seconds" '$1 == s { print $2, $3, $4, $5 }' "$here/pinned_autoplay.txt")
[ -n "$expected" ] || { echo "pinned autoplay: no line for $seconds s in pinned_autoplay.txt" >&2; exit 1; }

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
