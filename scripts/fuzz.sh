#!/usr/bin/env bash
# Runs every libFuzzer target (one per fuzz/<Name>.cpp, built by `scripts/build.sh clang`) for a while.
#   scripts/fuzz.sh [SECONDS] [--update-corpus] [--no-build] [NAME...]
# SECONDS per target (default 20). Each target starts from a scratch copy of fuzz/corpus/<Name>/ in
# build/fuzz/<Name>/, so the repository's corpus is only written with --update-corpus, which merges
# the new inputs that add coverage back into it. Targets run side by side, as many as there are cores
# (FUZZ_JOBS=N to choose). Prints each target's executions, corpus and findings; exits 1 when a target
# found a crash, a leak, a timeout or ran out of memory, keeping the input that does it.
# --no-build runs the targets as they are built, without asking build.sh to bring them up to date.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

usage() { echo "usage: scripts/fuzz.sh [SECONDS] [--update-corpus] [--no-build] [NAME...]" >&2; }

seconds=20
update=0
build=1
names=()
for arg in "$@"; do
  case "$arg" in
    --update-corpus) update=1 ;;
    --no-build) build=0 ;;
    -h | --help) usage; exit 0 ;;
    -*) usage; exit 2 ;;
    *)
      if [[ "$arg" =~ ^[0-9]+$ ]] && ((${#names[@]} == 0)) && [[ ! -e "fuzz/$arg.cpp" ]]; then
        seconds=$arg
      elif [[ -e "fuzz/$arg.cpp" ]]; then
        names+=("$arg")
      else
        echo "fuzz: no target $arg (fuzz/$arg.cpp)" >&2
        exit 2
      fi
      ;;
  esac
done

if ((${#names[@]} == 0)); then
  for source in fuzz/*.cpp; do
    [[ -e "$source" ]] || break
    names+=("$(basename "$source" .cpp)")
  done
fi
if ((${#names[@]} == 0)); then
  echo "fuzz: no targets in fuzz/"
  exit 0
fi

# Builds only what is missing or stale; a no-op after the clang build of scripts/test.sh.
if ((build)); then
  bash scripts/build.sh clang "${names[@]}"
fi

work=build/fuzz
parallel=${FUZZ_JOBS:-$(nproc)}

# Runs one target over its scratch corpus; its log is build/fuzz/<Name>/fuzz.log.
run_target() {
  local name=$1 dir="$work/$1"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  if [[ -d "fuzz/corpus/$name" ]]; then
    cp -R "fuzz/corpus/$name/." "$dir/corpus/"
  fi
  ls "$dir/corpus" | wc -l >"$dir/seeds"
  # The game logs what it rejects; closing the target's own output keeps the log to libFuzzer's
  # lines and the sanitizers' reports, which still come through.
  local status=0
  "build/clang/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -close_fd_mask=3 -artifact_prefix="$dir/artifacts/" "$dir/corpus" >"$dir/fuzz.log" 2>&1 </dev/null || status=$?
  echo "$status" >"$dir/status"
}

echo "fuzz: ${#names[@]} targets, ${seconds}s each, $parallel at a time, work in $work/"
for name in "${names[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do
    wait -n || true
  done
  run_target "$name" &
done
wait

# One figure of libFuzzer's final statistics in a log.
final_stat() { awk -v key="stat::$2:" '$1 == key { print $2 }' "$1" | tail -n 1; }

failed=0
printf '%-22s %12s %9s %14s %s\n' target executions exec/s corpus findings
for name in "${names[@]}"; do
  dir="$work/$name"
  log="$dir/fuzz.log"
  execs=$(final_stat "$log" number_of_executed_units)
  rate=$(final_stat "$log" average_exec_per_sec)
  files=$(find "$dir/corpus" -type f | wc -l)
  bytes=$(du -sb "$dir/corpus" | cut -f1)
  findings=()
  for artifact in "$dir"/artifacts/*; do
    [[ -e "$artifact" ]] || break
    case "$(basename "$artifact")" in
      crash-* | leak-* | timeout-* | oom-*) findings+=("$artifact") ;;
    esac
  done
  status=$(cat "$dir/status")
  summary="none"
  if ((${#findings[@]} > 0)); then
    summary="${#findings[@]}"
  elif ((status != 0)); then
    summary="exit $status, no input kept"
  fi
  printf '%-22s %12s %9s %14s %s\n' "$name" "${execs:-?}" "${rate:-?}" \
    "$(cat "$dir/seeds")->$files (${bytes}B)" "$summary"
  if ((${#findings[@]} > 0)) || ((status != 0)) || [[ -z "$execs" ]]; then
    failed=1
    echo "---- $name: the end of $log" >&2
    grep -v -E '^#[0-9]+' "$log" | tail -n 40 >&2
    for artifact in "${findings[@]}"; do
      echo "---- $name found $(basename "$artifact"); reproduce with: build/clang/$name $artifact" >&2
    done
  fi
done

if ((update)); then
  for name in "${names[@]}"; do
    mkdir -p "fuzz/corpus/$name"
    before=$(find "fuzz/corpus/$name" -type f | wc -l)
    "build/clang/$name" -merge=1 -close_fd_mask=3 "fuzz/corpus/$name" "$work/$name/corpus" \
      >"$work/$name/merge.log" 2>&1 </dev/null
    echo "fuzz: fuzz/corpus/$name: $before -> $(find "fuzz/corpus/$name" -type f | wc -l) inputs"
  done
fi

if ((failed)); then
  echo "fuzz: FAILED (the inputs are kept in $work/<target>/artifacts/)" >&2
  exit 1
fi
echo "fuzz: no findings"
