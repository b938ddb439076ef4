#!/usr/bin/env bash
# The roulette end to end through the real program, from a prepared save record: a player who has received two
# daily bonuses comes back the next day (device clock and time server a day ahead), so the day's bonus is row 91,
# a roulette chance. The autoplay spins, takes the ad offer and closes the result; the prize is in the saved
# record, and a restart keeps it without a second roulette or a second grant.
# Usage: roulette.sh path/to/quorvane path/to/qv_e2e_record
set -euo pipefail
game=$1
record=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

label=roulette
seed=5
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
day=86400

# The prepared record: a new player's first run (the opening, the tutorial, the first day's bonus), then two days
# received.
run first 150
[ "$(field "daily bonuses received" "$work/first.out")" = 1 ] || fail "the first run did not receive its bonus"
"$record" "$work/a" daily 2 >"$work/before.record" || fail "the record could not be prepared"

# The next day: the third day's bonus is the roulette.
printf 'device_clock_offset_seconds = %s\nlocal_time_server_offset_seconds = %s\n' $day $day >"$work/a/quorvane.conf"
run roulette 60
grep -q "The roulette of group 1 opens for the bonus 91" "$work/roulette.out" || fail "the bonus 91 did not open the roulette"
for step in "takes the roulette's offer" "spins the roulette" "closes the roulette's result"; do
  grep -q "autoplay: $step" "$work/roulette.out" || fail "the autoplay never $step"
done
[ "$(grep -c "autoplay: spins the roulette" "$work/roulette.out")" = 1 ] || fail "the roulette was spun more than once"
[ "$(grep -c "The roulette's result is" "$work/roulette.out")" = 1 ] || fail "the roulette did not answer exactly once"
grep -q "The roulette's video ended with its reward" "$work/roulette.out" || fail "the offer's video gave no costume wheel"
result=$(grep -o "The roulette's result is the bonus [0-9]* (category [0-9]*) with the headgear [0-9]* ([a-z ]*) and the costume [0-9]*" \
  "$work/roulette.out" | head -n1)
category=$(echo "$result" | sed -n 's/.*(category \([0-9]*\)).*/\1/p')
piece=$(echo "$result" | sed -n 's/.*the headgear \([0-9]*\).*/\1/p')
case "$category" in 12 | 13) ;; *) fail "the costume wheel gave the category ${category:-?}: $result" ;; esac
"$record" "$work/a" >"$work/after.record" || fail "the record after the roulette could not be read"
[ "$(field "daily bonuses received" "$work/roulette.out")" = 3 ] || fail "the third day's bonus was not received once"
costumes=$(sed -n 's/^  costume levels: //p' "$work/after.record")
case ",$costumes," in *",$piece:1,"*) ;; *) fail "the prize $piece is not in the saved record at level 1: $costumes" ;; esac
before=$(sed -n 's/^  costume levels: //p' "$work/before.record")
case ",$before," in *",$piece:"*) fail "the prize $piece was owned before the roulette: $before" ;; esac

# A restart the same day: the prize stays, nothing comes again.
run restart 40
grep -q "The roulette of group" "$work/restart.out" && fail "the restart opened the roulette again"
[ "$(field "daily bonuses received" "$work/restart.out")" = 3 ] || fail "the restart received another daily bonus"
"$record" "$work/a" >"$work/restart.record"
[ "$(sed -n 's/^  costume levels: //p' "$work/restart.record")" = "$costumes" ] || fail "the costumes changed after the restart"
echo "e2e roulette: the bonus 91 opened the roulette; the costume wheel gave $piece (category $category), saved once"
