#!/usr/bin/env bash
# Plays levels with the autopilot, each from a new player's save, and prints one row per level: how it
# ended, the clear time, the lives lost, the gold the battle paid and the score.
#   scripts/balance.sh [--levels "1 2 3"] [--difficulty D] [--seed N] [--scenario NAME] [--build DIR]
# Defaults: levels 1 to 5, difficulty 1, seed 42, the scenario "play" when the runner has it (else
# "lifecycle"), build/release. Run from the repository root. The figures come from the run's RESULT
# line (the clear time is the battle's play time); a level that did not end within 15 minutes of game
# time shows "timeout".
set -euo pipefail

levels="1 2 3 4 5"
difficulty=1
seed=42
scenario=""
build=build/release
while (($# > 0)); do
  case "$1" in
    --levels) levels=$2; shift 2 ;;
    --difficulty) difficulty=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --scenario) scenario=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: scripts/balance.sh [--levels LIST] [--difficulty D] [--seed N] [--scenario NAME] [--build DIR]" >&2; exit 2 ;;
  esac
done
runner="$build/orbitwing-headless"
if [[ ! -x $runner ]]; then
  echo "balance.sh: no $runner; build it first (scripts/build.sh release orbitwing-headless)" >&2
  exit 2
fi
if [[ -z $scenario ]]; then
  scenario=lifecycle
  if "$runner" --list | grep -qx play; then scenario=play; fi
fi

printf '%-6s %-10s %10s %10s %8s %8s\n' level ended clear_s lives_lost gold score
for level in $levels; do
  dir=$(mktemp -d)
  line=$("$runner" --scenario "$scenario" --level "$level" --difficulty "$difficulty" --seed "$seed" \
           --data-dir "$dir" --autopilot --seconds 900 2>/dev/null | grep '^RESULT ' || true)
  rm -rf "$dir"
  LINE="$line" LEVEL="$level" DIFFICULTY="$difficulty" python3 - <<'EOF'
import csv, json, os
line = os.environ["LINE"]
level = os.environ["LEVEL"]
if not line:
    print(f"{level:<6} {'no result':<10}")
    raise SystemExit
r = json.loads(line[len("RESULT "):])
view = r.get("view", "")
ended = {"WinView": "won", "LoseView": "lost"}.get(view, "timeout")
clear = r.get("playTime", r.get("seconds", 0))
# Lives lost: the level's starting lives at this difficulty, less those left, plus one per revive.
start = 0
with open("assets/Config/LevelCf.csv", newline="") as f:
    for row in csv.DictReader(f):
        if row.get("id") == level:
            start = int(row.get("life" + os.environ["DIFFICULTY"], "0") or 0)
lost = r.get("deaths", start - r.get("life", start) + r.get("usedLife", 0))
# Gold: what the battle paid, the stored gold less a new player's 500.
gold = r.get("gold", r.get("data", {}).get("gold", 500) - 500)
score = r.get("score", 0)
print(f"{level:<6} {ended:<10} {float(clear):>10.1f} {lost:>10} {gold:>8} {score:>8}")
EOF
done
