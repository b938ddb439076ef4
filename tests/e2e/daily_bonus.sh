#!/usr/bin/env bash
# The daily bonus end to end through the real program, its network-time check answered by the game's own time
# stand-in on loopback (the config file shifts the device clock and the stand-in's answers):
#   1. a new player receives the bonus after the opening: the summary's count is 1;
#   2. a second run the same day receives nothing;
#   3. with the device clock a day ahead the time check fails: the time dialog opens, the count stays 1;
#   4. with the device clock and the time server both a day ahead the day's bonus is received: 2;
#   5. a run killed right after the receipt's save has counted it once, and the next run offers no second one.
# Usage: daily_bonus.sh path/to/quorvane
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

label="daily bonus"
seed=5
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
day=86400

# 1. A new player: the opening story, the tutorial, then the check and the calendar.
run first 150
[ "$(field "daily bonuses received" "$work/first.out")" = 1 ] || fail "the first run did not receive the bonus once"
grep -q "The time-validation dialog opened" "$work/first.out" && fail "the first run showed the time dialog"

# 2. The same day: nothing more.
run second 40
[ "$(field "daily bonuses received" "$work/second.out")" = 1 ] || fail "a second bonus the same day"
grep -q "The daily-bonus calendar opened to receive" "$work/second.out" && fail "the calendar opened again the same day"

# 3. The device a day ahead of the time server: the time dialog, no bonus.
echo "device_clock_offset_seconds = $day" >"$work/a/quorvane.conf"
run ahead 40
grep -q "The time-validation dialog opened" "$work/ahead.out" || fail "no time dialog with the device a day ahead"
[ "$(field "daily bonuses received" "$work/ahead.out")" = 1 ] || fail "a bonus with the device clock a day ahead"

# 4. Device and time server a day ahead: the next day's bonus.
printf 'device_clock_offset_seconds = %s\nlocal_time_server_offset_seconds = %s\n' $day $day >"$work/a/quorvane.conf"
run both 40
[ "$(field "daily bonuses received" "$work/both.out")" = 2 ] || fail "no bonus with device and server a day ahead"
grep -q "The time-validation dialog opened" "$work/both.out" && fail "the time dialog with both clocks agreeing"

# 5. Two days ahead, killed as soon as the receipt's first save is written.
printf 'device_clock_offset_seconds = %s\nlocal_time_server_offset_seconds = %s\n' $((2 * day)) $((2 * day)) \
  >"$work/a/quorvane.conf"
"$game" --headless --autoplay --seed 5 --seconds 100000 --data-dir "$work/a" >"$work/killed.out" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do  # at most 120 s of wall time
  sleep 0.1
  grep -q "The daily bonus was received and saved" "$work/killed.out" && break
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
grep -q "The daily bonus was received and saved" "$work/killed.out" || fail "the killed run never received"
run after-kill 40
[ "$(field "daily bonuses received" "$work/after-kill.out")" = 3 ] || fail "the killed receipt was not counted once"
grep -q "The daily-bonus calendar opened to receive" "$work/after-kill.out" && fail "the calendar opened again after the kill"
echo "e2e daily bonus: all passed"
