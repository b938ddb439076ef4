#!/usr/bin/env bash
# The data transfer and a gift through the real program, two "devices" (data folders) sharing one server folder:
#   1. run A plays and uploads from the settings; the code and pass it shows are read from its log;
#   2. run B types them in at the title and enters the main stage with A's stage, gems and backend account;
#   3. B's next run keeps them, and the same code on a third device fails;
#   4. two runs enter one gift code at once: exactly one of them gets it, and its flag on the server is 1.
# Usage: autoplay_transfer.sh path/to/quorvane
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
server=$work/server

field() {  # field NAME FILE: the first number after "NAME: " in a summary
  sed -n "s/^  $1: \([0-9]*\).*/\1/p" "$2" | head -n1
}
fail() {
  echo "e2e: $*" >&2
  for f in "$work"/*.out; do echo "--- $f" >&2; grep -v '^\[.*\] \[\(debug\|trace\)\]' "$f" | tail -n 60 >&2 || true; done
  exit 1
}
run() {  # run NAME SECONDS [OPTIONS...]
  local name=$1 seconds=$2
  shift 2
  "$game" --headless --autoplay --seed 7 --seconds "$seconds" --data-dir "$work/$name" --server-dir "$server" "$@" \
    >"$work/$name.out" 2>&1
}

# 1. Device A plays and uploads.
run a 240 --transfer-upload || fail "run A failed"
line=$(grep -o "autoplay: transfer code [0-9]\{6\} pass [0-9]\{6\} of stage [0-9]* gems [0-9]* account [^ ]*" \
  "$work/a.out" | head -n1) || true
[ -n "$line" ] || fail "run A showed no code and pass"
code=$(echo "$line" | sed 's/.*code \([0-9]*\) pass.*/\1/')
pass=$(echo "$line" | sed 's/.*pass \([0-9]*\) of.*/\1/')
uploaded=$(echo "$line" | sed 's/.* of //')

# 2. Device B downloads from the title.
run b 60 --transfer-code "$code" --transfer-pass "$pass" || fail "run B failed"
grep -q "autoplay: downloads the transfer code $code" "$work/b.out" || fail "run B did not download"
got=$(grep -o "autoplay: plays the transferred data: .*" "$work/b.out" | head -n1 | sed 's/.*data: //')
[ "$got" = "$uploaded" ] || fail "run B plays \"$got\", not the uploaded \"$uploaded\""
stage=$(echo "$uploaded" | sed 's/stage \([0-9]*\).*/\1/')
[ "$stage" -ge 2 ] || fail "run A uploaded at stage $stage: too early to tell its data from a new player's"

# 3. B again keeps A's stage; the code on a third device fails.
run b 20 || fail "B's second run failed"
[ "$(field stage "$work/b.out")" -ge "$stage" ] || fail "B's second run is back at stage $(field stage "$work/b.out")"
run c 40 --transfer-code "$code" --transfer-pass "$pass" || fail "run C failed"
grep -q "autoplay: the transfer download failed" "$work/c.out" || fail "the taken code was downloaded again"

# 4. One gift, two runs at once.
"$game" --operator-gift PRRACE=7_100 --server-dir "$server" >"$work/operator.out" || fail "the gift was not made"
gift=$(sed -n 's/^gift PRRACE \(.*\)/\1/p' "$work/operator.out")
run d 200 --gift-code PRRACE &
d=$!
run e 200 --gift-code PRRACE &
e=$!
wait $d || fail "run D failed"
wait $e || fail "run E failed"
for r in d e; do grep -q "autoplay: enters the gift code PRRACE" "$work/$r.out" || fail "run $r entered no gift code"; done
taken=$(cat "$work/d.out" "$work/e.out" | grep -c "autoplay: the gift was taken" || true)
missed=$(cat "$work/d.out" "$work/e.out" | grep -c "autoplay: the gift code was not taken" || true)
[ "$taken" = 1 ] && [ "$missed" = 1 ] || fail "the gift was taken $taken times and missed $missed times"
flag=$(python3 - "$server/cloud-server.sqlite" "$gift" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
print(db.execute("SELECT int_value FROM fields WHERE object_id = ? AND name = 'downloadFlag'", (sys.argv[2],)).fetchone()[0])
PY
)
[ "$flag" = 1 ] || fail "the gift's flag is $flag"
echo "e2e: transfer and gift passed (stage $stage, code $code)"
