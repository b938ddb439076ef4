#!/usr/bin/env bash
# The planter and the album played by the autoplay from a prepared save, end to end through the real program:
#   1. a player who owns every relic, with the planter at level 1 and points for it, buys the next level once;
#   2. the same run replays a boss scene from the album, skips it and comes back to the main scene;
#   3. a restart shows the planter at level 2 with two diary entries and its waiting time, and buys nothing more;
#   4. on the way the autoplay looks at one relic's details from its row, once, and sells nothing.
# Usage: autoplay_planter_album.sh path/to/quorvane path/to/qv_e2e_record
set -euo pipefail
game=$1
record=$2
data=$(dirname "$0")/../../data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "e2e: $*" >&2
  for f in "$work"/*.out "$work"/*.record; do echo "--- $f" >&2; grep -v '^\[' "$f" >&2 || true; done
  exit 1
}
field() {  # field NAME FILE: what follows "NAME: " in a record's print
  sed -n "s/^  $1: //p" "$2" | head -n1
}

# A player past the opening: a short first run writes the record, which is then prepared.
"$game" --headless --autoplay --seed 5 --seconds 60 --data-dir "$work/p" >"$work/start.out" 2>&1 || fail "first run failed"
ids=$(grep -o '"id":[0-9]*' "$data/ReincarnationAccessoryData.json" | cut -d: -f2 | paste -sd, -)
"$record" "$work/p" planter "$ids" >"$work/before.record" || fail "the record could not be prepared"
[ "$(field "planter level" "$work/before.record")" = 1 ] || fail "the prepared planter is not at level 1"

# 1. and 2.
"$game" --headless --autoplay --seed 5 --seconds 300 --data-dir "$work/p" >"$work/run.out" 2>&1 || fail "the run failed"
grows=$(grep -c "autoplay: grows the planter" "$work/run.out" || true)
[ "$grows" = 1 ] || fail "the planter was grown $grows times"
grep -q "autoplay: sees the planter at LV 2 with 2 diary entries" "$work/run.out" || fail "the dialog did not show LV 2"
grep -q 'autoplay: replays the album scene' "$work/run.out" || fail "no album scene was replayed"
after_replay=$(sed -n '/autoplay: replays the album scene/,$p' "$work/run.out")
echo "$after_replay" | grep -q "Album に遷移しました" || fail "the replay scene did not open"
echo "$after_replay" | sed -n '/Album に遷移しました/,$p' | grep -q "Main に遷移しました" ||
  fail "the replay did not come back to the main scene"
"$record" "$work/p" >"$work/after.record" || fail "the record could not be read"
[ "$(field "planter level" "$work/after.record")" = 2 ] || fail "the saved planter is not at level 2"
[ "$(field "reincarnation points" "$work/after.record")" != "$(field "reincarnation points" "$work/before.record")" ] ||
  fail "the level was saved without its price"

# 4. One relic's details, looked at and closed; every relic still owned.
[ "$(grep -c "autoplay: looks at a relic's details" "$work/run.out" || true)" = 1 ] ||
  fail "the autoplay did not look at one relic's details once"
[ "$(field "relics owned" "$work/after.record")" = "$(field "relics owned" "$work/before.record")" ] ||
  fail "a relic was sold: $(field "relics owned" "$work/after.record") owned, $(field "relics owned" "$work/before.record") before"
# 3. The restart: the level, its diary and the wait are shown; nothing more is bought.
"$game" --headless --autoplay --seed 6 --seconds 120 --data-dir "$work/p" >"$work/restart.out" 2>&1 ||
  fail "the restart failed"
grep -q "autoplay: sees the planter at LV 2 with 2 diary entries, waiting: .*[0-9]" "$work/restart.out" ||
  fail "the restart did not show LV 2, its diary and the waiting time"
grep -q "autoplay: grows the planter" "$work/restart.out" && fail "the restart bought a level during the wait"
"$record" "$work/p" >"$work/restart.record" || fail "the record could not be read"
[ "$(field "planter level" "$work/restart.record")" = 2 ] || fail "the planter changed after the restart"
echo "e2e: the planter grew once, the album replayed a scene, the restart kept both; a relic's details were seen, none sold"
