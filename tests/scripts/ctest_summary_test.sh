#!/usr/bin/env bash
# scripts/ctest-summary.sh on the logs ctest leaves: a full run, a run with failures, and logs without a
# summary line (ctest killed, or no tests), which must fail with a message rather than a shell error.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# check NAME LOG_TEXT EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR_PART
check() {
  local name=$1 text=$2 want_status=$3 want_out=$4 want_err=$5 out err status
  printf '%b' "$text" >"$scratch/$name.log"
  out=$(bash "$root/scripts/ctest-summary.sh" "$scratch/$name.log" 2>"$scratch/$name.err")
  status=$?
  err=$(cat "$scratch/$name.err")
  if [[ "$status" != "$want_status" || "$out" != "$want_out" || "$err" != *"$want_err"* ]]; then
    echo "FAIL $name: status $status (want $want_status), out '$out' (want '$want_out'), err '$err' (want '$want_err')"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check passed "1/2 Test #1: A ... Passed\n\n100% tests passed, 0 tests failed out of 42\n\nTotal Test time (real) = 1.00 sec\n" 0 42 ""
check one-test "100% tests passed, 0 tests failed out of 1\n" 0 1 ""
check some-failed "97% tests passed, 1 tests failed out of 40\n" 0 40 ""
check no-summary "Test project /x\n1/2 Test #1: A ... Passed\n" 1 "" "has no line"
check empty "" 1 "" "has no line"
check no-tests "No tests were found!!!\n" 1 "" "has no line"
if out=$(bash "$root/scripts/ctest-summary.sh" "$scratch/nosuch.log" 2>&1) || [[ "$out" != *"cannot read"* ]]; then
  echo "FAIL missing log: $out"
  failures=$((failures + 1))
fi

if ((failures > 0)); then
  echo "$failures case(s) failed"
  exit 1
fi
