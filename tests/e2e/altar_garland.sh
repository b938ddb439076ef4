#!/usr/bin/env bash
# The altar beside the hero and the December garland end to end through the real program (seeded autoplay,
# headless), on a device clock set by faketime (skipped when faketime is not installed):
#   1. a new player's first run on 19 December, then the record's hero put at level 260, past the critical skill;
#   2. on 20 December the scene starts with the altar's model, the autoplay's critical skill opens it, and the
#      garland's window is open;
#   3. on 27 December the garland's window is closed.
# Usage: altar_garland.sh path/to/quorvane path/to/qv_e2e_record
set -euo pipefail
command -v faketime >/dev/null || {
  echo "e2e altar_garland: faketime is not installed (scripts/bootstrap installs it); skipped"
  exit 77
}
game=$1
record=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

label=altar_garland
seed=7
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
# The sanitizers' runtime need not come first in the list of libraries once faketime's is preloaded before it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
# The device clock starts at noon of the day given and runs on; the steady clock stays the real one.
on() { launcher=(env FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f "@2026-12-$1 12:00:00"); }
garland="The window from \"12-1\" to \"12-26\" is"

on 19
run first 150
"$record" "$work/a" hero 260 >"$work/prepared.record" || fail "the record could not be prepared"
[ "$(field "hero level" "$work/prepared.record")" = 260 ] || fail "the prepared record's hero is not at level 260"

on 20
run december20 60
grep -q "The altar shows its model of level 1" "$work/december20.out" || fail "the altar had no model at the start"
grep -q "The altar opens" "$work/december20.out" || fail "the critical skill never opened the altar"
first_model=$(grep -n "The altar shows its model" "$work/december20.out" | head -n1 | cut -d: -f1)
first_open=$(grep -n "The altar opens" "$work/december20.out" | head -n1 | cut -d: -f1)
[ "$first_model" -lt "$first_open" ] || fail "the altar opened before it had its model"
[ "$(grep -c "The altar shows its model" "$work/december20.out")" = 1 ] || fail "the altar's model was built more than once"
grep -q "$garland open" "$work/december20.out" || fail "the garland's window was not open on 20 December"

on 27
run december27 20
grep -q "$garland closed" "$work/december27.out" || fail "the garland's window was not closed on 27 December"
grep -q "$garland open" "$work/december27.out" && fail "the garland's window opened on 27 December"
echo "e2e altar_garland: the altar stood from the start and opened with the critical skill; the garland hung on 20 December, not on 27"
