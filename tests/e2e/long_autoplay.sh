#!/usr/bin/env bash
# Four game hours of autoplay keep the game going: seeded runs of one to four hours from empty folders, each
# further than the one before (more kills every hour), the four-hour one at stage 30 or beyond, where the
# reincarnation opens. The four runs go side by side.
# Usage: long_autoplay.sh path/to/quorvane
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

field() {  # field NAME FILE: the first number after "NAME: " in a summary
  sed -n "s/^  $1: \([0-9]*\).*/\1/p" "$2" | head -n1
}

pids=()
for hours in 1 2 3 4; do
  "$game" --headless --autoplay --seed 7 --seconds $((hours * 3600)) --data-dir "$work/$hours" >"$work/$hours.out" 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || { echo "long autoplay: a run failed" >&2; exit 1; }; done

previous=0
for hours in 1 2 3 4; do
  kills=$(field kills "$work/$hours.out")
  if [ "${kills:-0}" -le "$previous" ]; then
    echo "long autoplay: $hours hours made ${kills:-0} kills, $((hours - 1)) made $previous" >&2
    exit 1
  fi
  previous=$kills
done
# The stage reached at best: a run that reincarnated is back at stage 1 but keeps the count it cleared.
stage=$(field stage "$work/4.out")
cleared=$(sed -n 's/^  stage: [0-9]* (cleared up to \([0-9]*\)).*/\1/p' "$work/4.out" | head -n1)
[ "${cleared:-0}" -ge "${stage:-0}" ] && stage=$((cleared + 1))
[ "${stage:-0}" -ge 30 ] || { echo "long autoplay: four hours reached only stage ${stage:-?}" >&2; exit 1; }
echo "long autoplay: four hours reach stage $stage with $previous kills"
