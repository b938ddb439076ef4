#!/usr/bin/env bash
# The gem shop end to end through the real program (seeded autoplay, headless):
#   1. a new player's run opens the shop from its button and buys a pack: the store confirms it, the backend
#      holds its one receipt, the wallet's log its one charge, and the summary's gems are the wallet's;
#   2. a restart keeps the gems;
#   3. a run whose receipt check the stand-in backend holds is killed (SIGKILL) while it waits: nothing is
#      credited or confirmed yet; the restart credits it exactly once (store confirmed, one backend receipt, one
#      charge in the log).
# Usage: shop.sh path/to/quorvane path/to/qv_e2e_wallet
set -euo pipefail
game=$1
wallet=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

label="shop"
seed=7
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

bought="autoplay: buys [A-Za-z0-9]* in the gem shop"
# The purchases of a data folder's stand-in servers and wallet, one line each: "TRANSACTION CONFIRMED RECEIPTS
# CHARGES PAID" (confirmed at the store 0/1, receipts the backend recorded, charges of the wallet's log, their gems).
purchases() {
  "$wallet" "$1" >"$work/wallet.txt" || fail "the wallet of $1 could not be read"
  python3 - "$1" "$work/wallet.txt" <<'PY'
import sqlite3, sys, os
folder, wallet = sys.argv[1], sys.argv[2]
charges = {}
for line in open(wallet):
    parts = line.split()
    if parts[0] == "charge":
        charges.setdefault(parts[1], []).append(int(parts[2]))
def rows(name, sql):
    path = os.path.join(folder, name)
    return sqlite3.connect(path).execute(sql).fetchall() if os.path.exists(path) else []
receipts = {}
for (tx,) in rows("backend-server.sqlite", "SELECT transaction_id FROM receipts"):
    receipts[tx] = receipts.get(tx, 0) + 1
for tx, confirmed in rows("store-server.sqlite", "SELECT transaction_id, confirmed FROM purchases ORDER BY rowid"):
    print(tx, confirmed, receipts.get(tx, 0), len(charges.get(tx, [])), sum(charges.get(tx, [])))
PY
}
owned() { sed -n 's/^wallet: free \([0-9]*\) paid \([0-9]*\)/\1 + \2/p' "$work/wallet.txt"; }
each_once() {  # each_once DIR: every purchase confirmed, with one receipt and one charge
  purchases "$1" >"$work/purchases.txt"
  [ -s "$work/purchases.txt" ] || fail "no purchase in $1"
  while read -r tx confirmed receipts charges paid; do
    [ "$confirmed $receipts $charges" = "1 1 1" ] ||
      fail "purchase $tx: confirmed $confirmed, $receipts backend receipts, $charges charges ($(cat "$work/purchases.txt"))"
    [ "$paid" -gt 0 ] || fail "purchase $tx charged no gems"
  done <"$work/purchases.txt"
}

# 1. A new player buys a pack.
run first 150
grep -q "autoplay: opens the gem shop" "$work/first.out" || fail "the autoplay never opened the shop"
grep -q "$bought" "$work/first.out" || fail "the autoplay bought nothing in the shop"
each_once "$work/a"
[ "$(wc -l <"$work/purchases.txt")" = 1 ] || fail "one visit made these purchases: $(cat "$work/purchases.txt")"
gems=$(field "gems owned" "$work/first.out")
[ "$gems" = "$(($(owned)))" ] || fail "the summary says $gems gems, the wallet holds $(owned)"
paid=$(awk '{print $5}' "$work/purchases.txt")
[ "$gems" -ge "$paid" ] || fail "the run ended with $gems gems after buying $paid"

# 2. A restart keeps them (and buys once more).
run second 40
again=$(field "gems owned" "$work/second.out")
[ "${again:-0}" -ge "$gems" ] || fail "the restart owns ${again:-?} gems, the first run ended with $gems"
each_once "$work/a"

# 3. Killed while the receipt check is held; the restart credits the purchase once.
"$game" --headless --autoplay --seed "$seed" --seconds 100000 --data-dir "$work/b" --hold-receipt-check \
  >"$work/held.out" 2>&1 &
pid=$!
for _ in $(seq 1 1200); do  # at most 120 s of wall time
  sleep 0.1
  grep -q "is sent to be checked" "$work/held.out" && break
done
sleep 0.5  # the held check: nothing more comes of it
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
grep -q "$bought" "$work/held.out" || fail "the held run bought nothing"
grep -q "is sent to be checked" "$work/held.out" || fail "the held run never sent its receipt"
purchases "$work/b" >"$work/held.txt"
read -r held confirmed receipts charges _ <"$work/held.txt" || fail "the held purchase is not at the store"
[ "$confirmed $receipts $charges" = "0 0 0" ] ||
  fail "the held purchase $held: confirmed $confirmed, $receipts receipts, $charges charges before the restart"
"$game" --headless --autoplay --seed "$seed" --seconds 40 --data-dir "$work/b" >"$work/after-kill.out" 2>&1 ||
  fail "the restart after the kill failed"
each_once "$work/b"
grep -q "^$held 1 1 1 " "$work/purchases.txt" || fail "the held purchase $held was not credited: $(cat "$work/purchases.txt")"
echo "e2e shop: all passed"
