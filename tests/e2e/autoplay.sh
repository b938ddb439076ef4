#!/usr/bin/env bash
# The game played by its autoplay from an empty data folder, end to end through the real program:
#   1. twenty game minutes clear several stages and at least one boss, saving every minute;
#   2. a second run on the same folder continues from the saved stage;
#   3. a run killed with SIGKILL mid-way continues from its last periodic save;
#   4. two runs with the same seed from empty folders play the same game;
#   5. ten game minutes in each orientation: the landscape screen gets nearly as far as the portrait one and
#      beats its bosses, and in both a new player's three missions arrive and one is claimed from the missions
#      dialog (these two run beside the first);
#   6. a seed plays alike in every language;
#   7. a run put at stage 40 stalls there, reincarnates from the button, and the next run keeps its points.
# Usage: autoplay.sh path/to/quorvane path/to/qv_e2e_record
set -euo pipefail
game=$1
record=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT  # the runs started in the background go too

field() {  # field NAME FILE: the first number after "NAME: " in a summary
  sed -n "s/^  $1: \([0-9]*\).*/\1/p" "$2" | head -n1
}
fail() {
  echo "e2e: $*" >&2
  for f in "$work"/*.out; do echo "--- $f" >&2; grep -v '^\[' "$f" >&2 || true; done
  exit 1
}

# 5. (started first, checked last) Ten game minutes in each orientation, beside the first run.
"$game" --headless --autoplay --seed 7 --seconds 600 --data-dir "$work/portrait" >"$work/portrait.out" 2>&1 &
portrait_pid=$!
"$game" --headless --autoplay --seed 7 --seconds 600 --orientation landscape --window 1136x640 \
  --data-dir "$work/landscape" >"$work/landscape.out" 2>&1 &
landscape_pid=$!

# 1. Twenty game minutes from nothing.
"$game" --headless --autoplay --seed 7 --seconds 1200 --data-dir "$work/a" >"$work/first.out" 2>&1 || fail "first run failed"
stage=$(field stage "$work/first.out")
bosses=$(field "bosses beaten" "$work/first.out")
saves=$(field "saves written" "$work/first.out")
[ "${stage:-0}" -ge 5 ] || fail "twenty minutes reached only stage ${stage:-?}"
[ "${bosses:-0}" -ge 1 ] || fail "no boss beaten in twenty minutes"
[ "${saves:-0}" -ge 20 ] || fail "only ${saves:-0} saves in twenty minutes (one a minute expected)"
# The goals: a lit badge opened the achievements and a reward was claimed; the statistics were read once.
grep -q "autoplay: claims an achievement" "$work/first.out" || fail "no achievement was claimed"
grep -q "autoplay: reads the statistics" "$work/first.out" || fail "the statistics were never opened"
taken() { sed -n 's/^  achievements taken: //p' "$1"; }
first_taken=$(taken "$work/first.out")
[ -n "$first_taken" ] && [ "$first_taken" != none ] || fail "the saved record lists no achievement taken"
# The guided tutorial: the new player followed the arrow from the menu to the buy button and closed the menu; the
# saved record holds the flow's end (or a later flow's step, once the present notice has come).
grep -q "autoplay: follows the guide of UpgradeMiboMenuCloseButton" "$work/first.out" ||
  fail "the autoplay did not follow the hero guide to the menu's close"
"$record" "$work/a" >"$work/a.record" || fail "the record of the first run could not be read"
step=$(sed -n 's/^  tutorial step: //p' "$work/a.record")
case "$step" in EndUpgradeMibo | CostumeGacha* | EndCostumeGacha) ;; *) fail "the saved tutorial step is $step" ;; esac

# 2. The next run starts where the first one ended.
"$game" --headless --autoplay --seed 8 --seconds 30 --data-dir "$work/a" >"$work/second.out" 2>&1 || fail "second run failed"
grep -q "Story に遷移しました" "$work/second.out" && fail "the second run started a new game"
again=$(field stage "$work/second.out")
[ "${again:-0}" -ge "$stage" ] || fail "the second run is at stage ${again:-?}, the first ended at $stage"
grep -q "autoplay: follows the guide of UpgradeMibo" "$work/second.out" && fail "the restart showed the hero guide again"
# Taken ranks stay taken: the second run's list begins with the first's, and no id is taken twice.
second_taken=$(taken "$work/second.out")
case "$second_taken" in "$first_taken"*) ;; *) fail "the taken achievements changed: $first_taken -> $second_taken" ;; esac
[ -z "$(echo "$second_taken" | tr , '\n' | sort | uniq -d)" ] || fail "an achievement was taken twice: $second_taken"

# 7. (started here, checked last) The seeded runs stay far below the reincarnation button's stage, so the record of
# the first run is put at stage 40, cleared up to 39. There the autoplay stalls, gives up the run from the button
# and reincarnates; it ends soon after, at the start of the new run.
cp -r "$work/a" "$work/r"
"$record" "$work/r" 40 39 >"$work/r-before.record" || fail "the record could not be put at stage 40"
"$game" --headless --autoplay --seed 7 --seconds 630 --data-dir "$work/r" >"$work/reincarnation.out" 2>&1 &
reincarnation_pid=$!

# 3. Killed mid-way: the last periodic save holds.
"$game" --headless --autoplay --seed 9 --seconds 100000 --data-dir "$work/b" >"$work/killed.out" 2>&1 &
pid=$!
save="$work/b/Main_Data.vorel"
seen=0
last=""
for _ in $(seq 1 1800); do  # until the main stage is on and has written its save twice (at most 180 s of wall time)
  sleep 0.1
  grep -q "Main に遷移しました" "$work/killed.out" || continue
  stamp=$(stat -c %y "$save" 2>/dev/null || true)
  if [ -n "$stamp" ] && [ "$stamp" != "$last" ]; then
    last=$stamp
    seen=$((seen + 1))
  fi
  [ "$seen" -ge 3 ] && break  # the first stamp seen may be one written before the main stage
done
kill -9 "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -f "$save" ] || fail "the killed run left no save"
"$game" --headless --seconds 2 --data-dir "$work/b" >"$work/after-kill.out" 2>&1 || fail "the run after the kill failed"
grep -q "Story に遷移しました" "$work/after-kill.out" && fail "after the kill the game started anew"
grep -q "Main に遷移しました" "$work/after-kill.out" || fail "after the kill the game did not reach the main stage"
# 4. The same seed replays the same session: every summary line but the wall time and the file's place.
for run in c d; do
  "$game" --headless --autoplay --seed 11 --seconds 180 --data-dir "$work/$run" >"$work/$run.out" 2>&1 ||
    fail "seeded run $run failed"
  grep '^  ' "$work/$run.out" | grep -v -e '^  wall time' -e '^  save file' >"$work/$run.summary"
done
diff "$work/c.summary" "$work/d.summary" >&2 || fail "two runs with the same seed played differently"

# 5. The two orientations.
wait "$portrait_pid" || fail "the portrait run failed"
wait "$landscape_pid" || fail "the landscape run failed"
upright=$(field stage "$work/portrait.out")
wide=$(field stage "$work/landscape.out")
wideBosses=$(field "bosses beaten" "$work/landscape.out")
[ "${wide:-0}" -ge $((${upright:-0} - 2)) ] || fail "landscape reached stage ${wide:-?}, portrait ${upright:-?}"
[ "${wideBosses:-0}" -ge 5 ] || fail "landscape beat only ${wideBosses:-0} bosses in ten minutes"
for shape in portrait landscape; do
  grep -q "autoplay: follows the guide of UpgradeMiboMenuCloseButton" "$work/$shape.out" ||
    fail "the $shape run did not follow the hero guide to the menu's close"
  drawn=$(grep -c "The mission [0-9]* is drawn" "$work/$shape.out" || true)
  [ "$drawn" -eq 3 ] || fail "the $shape run drew $drawn missions, a new player gets 3"
  grep -q "The mission [0-9]* is completed" "$work/$shape.out" || fail "the $shape run claimed no mission"
done

# 6. The same seed plays the same game in every language: only the texts differ, never the play.
languages=(en ja zh-Hant zh-Hans)
language_pids=()
for language in "${languages[@]}"; do
  "$game" --headless --autoplay --seed 42 --seconds 600 --language "$language" --data-dir "$work/lang-$language" \
    >"$work/lang-$language.out" 2>&1 &
  language_pids+=($!)
done
for i in "${!languages[@]}"; do
  wait "${language_pids[$i]}" || fail "seeded run in ${languages[$i]} failed"
  grep '^  ' "$work/lang-${languages[$i]}.out" | grep -v -e '^  wall time' -e '^  save file' \
    >"$work/lang-${languages[$i]}.summary"
done
for language in "${languages[@]:1}"; do
  diff "$work/lang-en.summary" "$work/lang-$language.summary" >&2 ||
    fail "the same seed played differently in $language than in en"
done

# 7. The reincarnation: the record is at stage 1 with one reincarnation, counted once, and the points of stage 40;
# a restart keeps them and goes on from stage 1.
wait "$reincarnation_pid" || fail "the reincarnation run failed"
"$record" "$work/r" >"$work/r-after.record" || fail "the record after the reincarnation could not be read"
expected=$(sed -n 's/^  points of this stage: //p' "$work/r-before.record")
[ "$(field stage "$work/r-after.record")" = 1 ] || fail "after the reincarnation the record is at stage $(field stage "$work/r-after.record")"
[ "$(field reincarnations "$work/r-after.record")" = 1 ] || fail "the record counts $(field reincarnations "$work/r-after.record") reincarnations"
[ "$(field "reincarnation statistic" "$work/r-after.record")" = 1 ] || fail "the reincarnation statistic is not counted once"
earned=$(sed -n 's/^  reincarnation points: //p' "$work/r-after.record")
[ "$earned" = "$expected" ] || fail "the reincarnation earned $earned points, stage 40 gives $expected"
"$game" --headless --seconds 5 --data-dir "$work/r" >"$work/restart.out" 2>&1 || fail "the run after the reincarnation failed"
"$record" "$work/r" >"$work/r-restart.record"
[ "$(field stage "$work/restart.out")" = 1 ] || fail "the restart is at stage $(field stage "$work/restart.out")"
[ "$(sed -n 's/^  reincarnation points: //p' "$work/r-restart.record")" = "$expected" ] || fail "the restart lost the reincarnation points"

echo "e2e: stage $stage, $bosses bosses, $saves saves; continued at stage $again; the killed run continued; a seed replays;"\
  "ten minutes reach stage $upright in portrait and $wide in landscape ($wideBosses bosses), claiming missions in both;"\
  "seed 42 plays alike in ${languages[*]}; stalled at stage 40 it reincarnated for $expected points"
