#!/usr/bin/env bash
# Reads the log of one ctest run and prints how many tests it ran, from ctest's summary line
# ("100% tests passed, 0 tests failed out of 42"). Fails with a message naming the log when the line
# is missing (ctest stopped early or printed something else), so scripts/test.sh can say so.
#   scripts/ctest-summary.sh LOG
set -euo pipefail

if (($# != 1)); then
  echo "usage: scripts/ctest-summary.sh LOG" >&2
  exit 2
fi
log=$1
if [[ ! -r "$log" ]]; then
  echo "ctest summary: cannot read the log $log" >&2
  exit 1
fi
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
if [[ -z "$summary" ]]; then
  echo "ctest summary: $log has no line \"N% tests passed, N tests failed out of N\"; ctest did not finish its run" >&2
  exit 1
fi
sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary"
