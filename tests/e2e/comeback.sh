#!/usr/bin/env bash
# The comeback bonus end to end through the real program (seeded autoplay, headless):
#   1. a player with a companion, back three hours later (the device clock moved on), gets the comeback offer,
#      takes it with the video, and the fortune wheel multiplies the credit (once);
#   2. a restart right after offers nothing more: the time away was paid.
# Usage: comeback.sh path/to/quorvane path/to/qv_e2e_record
set -euo pipefail
game=$1
record=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

label="comeback"
seed=7
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
credit="The comeback bonus of [^ ]* points (x[0-9.]*) is credited"
credits() { grep -c "$credit" "$1" || true; }

# The prepared save: a new player's first run to the main stage, then past the stage where the first companion
# joins, with it at level 20.
run first 60
"$record" "$work/a" 12 11 >/dev/null || fail "the stage could not be set"
"$record" "$work/a" companion 20 >/dev/null || fail "the companion could not be given"
[ "$(credits "$work/first.out")" = 0 ] || fail "a new player got a comeback bonus"

# 1. Three hours away.
away=10800
printf 'device_clock_offset_seconds = %s\nlocal_time_server_offset_seconds = %s\n' $away $away >"$work/a/quorvane.conf"
run back 60
[ "$(credits "$work/back.out")" = 1 ] || fail "back after three hours, $(credits "$work/back.out") comeback credits, not 1"
times=$(grep -o "$credit" "$work/back.out" | sed 's/.*(x\([0-9.]*\)).*/\1/')
case "$times" in
  1.5 | 2 | 3 | 4 | 8) ;;
  *) fail "the comeback credit was multiplied by $times, not by a magnification of the fortune wheel" ;;
esac

# 2. Straight back: nothing more to pay.
run again 40
[ "$(credits "$work/again.out")" = 0 ] || fail "the comeback bonus was paid again right after"
echo "e2e comeback: all passed (x$times)"
