#!/usr/bin/env bash
# The VIP reward end to end through the real program (seeded autoplay, headless):
#   1. a new player's run, once it has reached the main stage, presses the free VIP button, takes the offer and
#      watches the video: the reward lands in the wallet once (its gems and the count owned after it);
#   2. a restart within the hour shows the wait on the button and pays nothing, the gems still owned;
#   3. an hour and a minute later (the device clock moved on) the button is free again and pays once more;
#   4. a run killed right after that claim's save restarts with its gems, paid once.
# Usage: vip.sh path/to/quorvane
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

label="vip"
seed=5
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
claim="The VIP reward of [0-9]* gems at level [0-9]* was saved and credited"
claims() { grep -c "$claim" "$1" || true; }
owned_after() {  # the count owned after the last claim of a run
  grep -o "$claim ([0-9]* -> [0-9]* gems owned)" "$1" | tail -n1 | sed 's/.*-> \([0-9]*\) gems owned)/\1/'
}

# 1. The prepared save: a new player's first run, to the main stage and its free VIP reward.
run first 150
[ "$(claims "$work/first.out")" = 1 ] || fail "the first run claimed $(claims "$work/first.out") VIP rewards, not 1"
grep -q "autoplay: opens the VIP offer" "$work/first.out" || fail "the autoplay never pressed the VIP button"
after=$(owned_after "$work/first.out")
gems=$(field "gems owned" "$work/first.out")
[ "${gems:-0}" -ge "${after:-1}" ] || fail "the run ended with ${gems:-?} gems, the claim left ${after:-?}"

# 2. Within the hour: the wait, no reward, nothing lost.
run second 40
grep -q "The VIP reward waits [0-9]* s more" "$work/second.out" || fail "the restart did not show the wait"
[ "$(claims "$work/second.out")" = 0 ] || fail "a second VIP reward within the hour"
again=$(field "gems owned" "$work/second.out")
[ "${again:-0}" -ge "$gems" ] || fail "the restart owns ${again:-?} gems, the first run ended with $gems"

# 3. An hour and a minute later: free again, one more claim.
# Both clocks move on, so the time check of the daily bonus agrees with the device.
printf 'device_clock_offset_seconds = %s\nlocal_time_server_offset_seconds = %s\n' 3660 3660 >"$work/a/quorvane.conf"
run third 60
[ "$(claims "$work/third.out")" = 1 ] || fail "an hour later $(claims "$work/third.out") claims, not 1"

# 4. Two hours later, killed as soon as the claim's line is written (its save is done by then).
printf 'device_clock_offset_seconds = %s\nlocal_time_server_offset_seconds = %s\n' 7320 7320 >"$work/a/quorvane.conf"
"$game" --headless --autoplay --seed 5 --seconds 100000 --data-dir "$work/a" >"$work/killed.out" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do  # at most 120 s of wall time
  sleep 0.1
  grep -q "$claim" "$work/killed.out" && break
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$(claims "$work/killed.out")" = 1 ] || fail "the killed run never claimed"
paid=$(owned_after "$work/killed.out")
run after-kill 40
[ "$(claims "$work/after-kill.out")" = 0 ] || fail "the killed claim was paid again after the restart"
grep -q "The VIP reward waits [0-9]* s more" "$work/after-kill.out" || fail "after the kill the wait was lost"
left=$(field "gems owned" "$work/after-kill.out")
[ "${left:-0}" -ge "$paid" ] || fail "after the kill ${left:-?} gems are owned, the claim left $paid"
echo "e2e vip: all passed"
