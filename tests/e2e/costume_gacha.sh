#!/usr/bin/env bash
# The outfit draw end to end through the real program, from a prepared save: a new player's first run, then one
# costume ticket and 1000 gems. The autoplay opens the draw from the Outfits tab, draws with the ticket, then with
# gems (it keeps 1000 gems, so it draws with gems once). The saved record holds both pieces and the bonus counter,
# no ticket is left and the wallet's log has one 500-gem spending; a restart keeps all of it and draws no more.
# Usage: costume_gacha.sh path/to/quorvane path/to/qv_e2e_record path/to/qv_e2e_wallet
set -euo pipefail
game=$1
record=$2
wallet=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

label=costume_gacha
seed=7
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

levels() { sed -n 's/^  costume levels: //p' "$1"; }
level_of() {  # level_of LEVELS ID: the level of piece ID in "id:level,..." (0 when not owned)
  echo ",$1," | sed -n "s/.*,$2:\([0-9]*\),.*/\1/p" | grep . || echo 0
}
spends() { "$wallet" "$work/a" | grep '^spend ' || true; }
owned_gems() { "$wallet" "$work/a" | sed -n 's/^wallet: free \([0-9]*\) paid \([0-9]*\)/\1 + \2/p'; }

# The prepared save: a new player's run, then one ticket and gems topped up to 1000.
run first 150
"$record" "$work/a" tickets 1 >/dev/null || fail "the tickets could not be set"
gems=$(($(owned_gems)))
[ "$gems" -le 1000 ] || fail "the first run ended with $gems gems, more than the 1000 the draw is set up with"
if [ "$gems" -lt 1000 ]; then "$wallet" "$work/a" gift $((1000 - gems)) >/dev/null || fail "the gems could not be given"; fi
"$record" "$work/a" >"$work/before.record"
[ "$(field "costume tickets" "$work/before.record")" = 1 ] || fail "the save does not hold one ticket"
[ "$(($(owned_gems)))" = 1000 ] || fail "the save does not hold 1000 gems"
spends >"$work/spends-before.txt"

run gacha 300
grep -q "autoplay: draws a costume with a ticket" "$work/gacha.out" || fail "the autoplay never drew with the ticket"
grep -q "autoplay: draws a costume with gems" "$work/gacha.out" || fail "the autoplay never drew with gems"
grep -o "The costume gacha drew the costume [0-9]* of rarity [0-9]* ([a-z ]*) with [a-z ]*" "$work/gacha.out" \
  >"$work/draws.txt" || true
[ "$(sed -n 's/.* with //p' "$work/draws.txt" | tr '\n' ',')" = "a ticket,gems," ] ||
  fail "the draws were not the ticket's and then the gems': $(cat "$work/draws.txt")"

# The record: both pieces one level up, the counter moved by each result, no ticket.
"$record" "$work/a" >"$work/after.record"
counter=$(field "costume gacha counter" "$work/before.record")
declare -A drawn=()
while read -r piece rarity; do
  drawn[$piece]=$((${drawn[$piece]:-0} + 1))
  if [ "$rarity" -lt 3 ]; then counter=$((counter + 1)); else counter=$((counter > 10 ? counter - 10 : 0)); fi
done < <(sed -n 's/.*the costume \([0-9]*\) of rarity \([0-9]*\).*/\1 \2/p' "$work/draws.txt")
for piece in "${!drawn[@]}"; do
  was=$(level_of "$(levels "$work/before.record")" "$piece")
  now=$(level_of "$(levels "$work/after.record")" "$piece")
  [ "$now" = $((was + ${drawn[$piece]})) ] || fail "the piece $piece is at level $now after the draws, was $was"
done
[ "$(field "costume gacha counter" "$work/after.record")" = "$counter" ] ||
  fail "the bonus counter is $(field "costume gacha counter" "$work/after.record"), the results make it $counter"
[ "$(field "costume tickets" "$work/after.record")" = 0 ] || fail "a ticket is left after the ticket's draw"

# The wallet: one spending more, of 500 gems.
spends >"$work/spends-after.txt"
[ "$(($(wc -l <"$work/spends-after.txt") - $(wc -l <"$work/spends-before.txt")))" = 1 ] ||
  fail "the wallet's log gained $(($(wc -l <"$work/spends-after.txt") - $(wc -l <"$work/spends-before.txt"))) spendings"
read -r _ free paid < <(tail -n1 "$work/spends-after.txt")
[ $((free + paid)) = 500 ] || fail "the draw's spending was $free free and $paid paid gems, not 500"
head -n "$(wc -l <"$work/spends-before.txt")" "$work/spends-after.txt" | cmp -s - "$work/spends-before.txt" ||
  fail "the wallet's log changed its earlier spendings"

# A restart agrees: the same pieces, counter and tickets, no further draw or spending.
run restart 40
grep -q "The costume gacha drew" "$work/restart.out" && fail "the restart drew again"
"$record" "$work/a" >"$work/restart.record"
[ "$(levels "$work/restart.record")" = "$(levels "$work/after.record")" ] || fail "the pieces changed after the restart"
[ "$(field "costume gacha counter" "$work/restart.record")" = "$counter" ] || fail "the counter changed after the restart"
[ "$(field "costume tickets" "$work/restart.record")" = 0 ] || fail "the restart holds a ticket again"
spends >"$work/spends-restart.txt"
cmp -s "$work/spends-after.txt" "$work/spends-restart.txt" || fail "the restart spent gems"
echo "e2e costume_gacha: drew $(tr '\n' ';' <"$work/draws.txt") the counter is $counter, saved once"
