# The shell helpers of the end-to-end scripts that run the game on one data folder; sourced after setting
# `game` (the program), `work` (the scratch folder), `label` (the script's name in its messages) and `seed`.

field() {  # field NAME FILE: the first number after "NAME: " in a summary
  sed -n "s/^  $1: \([0-9]*\).*/\1/p" "$2" | head -n1
}
fail() {
  echo "e2e $label: $*" >&2
  for f in "$work"/*.out; do echo "--- $f" >&2; grep -v '^\[' "$f" | tail -n 30 >&2 || true; done
  exit 1
}
run() {  # run NAME SECONDS: a seeded autoplay run on the shared folder (under the command of `launcher`, if set)
  ${launcher[@]+"${launcher[@]}"} "$game" --headless --autoplay --seed "$seed" --seconds "$2" --data-dir "$work/a" >"$work/$1.out" 2>&1 ||
    fail "run $1 failed"
}
