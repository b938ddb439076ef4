#!/usr/bin/env bash
# The hero's first evolution, a fairy's boost and a companion's details end to end through the real program
# (seeded autoplay, headless):
#   1. a new player's runs buy the hero up to level 50: the evolution scene shows the hero's new form and closes by
#      itself, once; the record keeps the level, and a restart wears the new look at once, without the scene;
#   2. on the way the autoplay opens a companion's details from its row;
#   3. a record put at stage 45, its hero at level 1200, meets a fairy whose boost runs its 30 seconds.
# Usage: evolution_enhancement.sh path/to/quorvane path/to/qv_e2e_record
set -euo pipefail
game=$1
record=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

label=evolution_enhancement
seed=7
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
scene="The evolution scene shows the hero's new form"
closed="The evolution scene has closed"
count() { cat "$work"/"$1"*.out | grep -c "$2" || true; }

# 1. Up to level 50 in two runs.
run first 300
run second 800
"$record" "$work/a" >"$work/second.record" || fail "the record could not be read"
level=$(field "hero level" "$work/second.record")
[ "${level:-0}" -ge 50 ] || fail "the hero reached level ${level:-?}, not 50"
[ "$(count "" "$scene")" = 1 ] || fail "the evolution scene showed $(count "" "$scene") times, not once"
[ "$(count "" "$closed")" = 1 ] || fail "the evolution scene closed $(count "" "$closed") times, not once"
# The new look comes with the scene's close.
look=$(cat "$work/first.out" "$work/second.out" | sed -n "/$closed/,\$p" | grep -o -m1 "Mibo wears the look .*" || true)
[ -n "$look" ] || fail "the hero wore no new look after the scene"
run restart 30
grep -q "$scene" "$work/restart.out" && fail "the restart showed the evolution scene again"
grep -q "$look" "$work/restart.out" || fail "the restart did not wear the look of level $level (${look#Mibo wears the look })"

# 2. A companion's details from its row.
[ "$(count "" "autoplay: looks at a companion's details")" -ge 1 ] || fail "the autoplay never opened a companion's details"
[ "$(count "" "The companion details show the companion")" -ge 1 ] || fail "a companion's details never opened"

# 3. A fairy at stage 45 and its boost's 30 seconds, met by a hero strong enough to beat it there. Fairies are a
# rare draw among the sub-enemies: the run is long enough for the seeded one to meet one.
"$record" "$work/a" 45 44 >"$work/stage45.record" || fail "the record could not be put at stage 45"
"$record" "$work/a" hero 1200 >>"$work/stage45.record" || fail "the record's hero could not be made stronger"
run stage45 240
boost=$(grep -o -m1 "The boost [A-Za-z0-9]* begins" "$work/stage45.out" | sed 's/The boost \(.*\) begins/\1/' || true)
[ -n "$boost" ] || fail "no fairy's boost began at stage 45"
ended=$(grep -o -m1 "The boost $boost ends after [0-9.]* seconds" "$work/stage45.out" | sed 's/.*after \([0-9.]*\) seconds/\1/' || true)
case "$ended" in 30.0 | 30.1) ;; *) fail "the boost $boost ended after ${ended:-never} seconds, not 30" ;; esac
echo "e2e evolution_enhancement: the hero evolved at level 50 once ($look) and kept it; a companion's details opened; the boost $boost ran 30 s"
