#!/usr/bin/env bash
# Plays the levels with the autopilot as one player going through the game (the balance scenario of
# the headless runner) and prints its table; the table and its chart stay in OUT/balance.csv and
# OUT/balance.png.
#   scripts/balance.sh [--levels 1-5|1,3,7] [--difficulty D] [--seed N] [--tries N] [--out DIR] [--build DIR]
# Defaults: every level, difficulty 1, seed 42, 3 tries a level, build/balance, build/release. Run from the repository
# root. Levels whose waves cannot all play yet are listed as skipped.
set -euo pipefail

levels=""
difficulty=1
seed=42
tries=3
out=build/balance
build=build/release
while (($# > 0)); do
  case "$1" in
    --levels) levels=$2; shift 2 ;;
    --difficulty) difficulty=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --tries) tries=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: scripts/balance.sh [--levels LIST] [--difficulty D] [--seed N] [--tries N] [--out DIR] [--build DIR]" >&2; exit 2 ;;
  esac
done
runner="$build/orbitwing-headless"
if [[ ! -x $runner ]]; then
  echo "balance.sh: no $runner; build it first (scripts/build.sh release orbitwing-headless)" >&2
  exit 2
fi

args=(--scenario balance --difficulty "$difficulty" --seed "$seed" --tries "$tries" --out "$out")
if [[ -n $levels ]]; then args+=(--levels "$levels"); fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The progress lines show as the levels are played; the runner's own log is left out.
"$runner" "${args[@]}" --data-dir "$dir" 2>/dev/null | grep -E "^(level [0-9]+:|  hit at)" || true
if [[ ! -s $out/balance.csv ]]; then
  echo "balance.sh: the run wrote no $out/balance.csv" >&2
  exit 1
fi
echo
if command -v column > /dev/null; then column -s, -t < "$out/balance.csv" | cut -c1-120; else cat "$out/balance.csv"; fi
echo "chart: $out/balance.png"
