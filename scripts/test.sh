#!/usr/bin/env bash
# Everything CI checks, in order: set-up, the g++ release build and its unit tests, the clang 14 build
# (AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets) and the unit tests under it, the
# headless smoke runs, the sound tool's files (none silent), the desktop build in an offscreen window,
# a short pass of the benchmarks, a short run of every fuzz target, and the libc++ compile (which runs
# in the background from the end of the release build on).
# Stops at the first failure with a non-zero exit.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
started=$SECONDS
passed=0
log_dir=build/test-logs
jobs=$(nproc)

elapsed() {
  local s=$((SECONDS - started))
  printf '%dm%02ds' $((s / 60)) $((s % 60))
}

step() {
  echo
  echo "==== [$(elapsed)] $*"
}

# The libc++ compile runs in the background beside the later steps (see below); a failure stops it.
libcxx_pid=
trap 'status=$?; [[ -n "$libcxx_pid" ]] && kill "$libcxx_pid" 2>/dev/null; if ((status != 0)); then echo; echo "==== FAILED after $(elapsed) (exit $status)"; fi' EXIT

# Runs ctest on one build directory, keeps its summary line and counts its passed tests.
run_ctest() {
  local dir=$1 name=$2 log="$log_dir/ctest-$2.log"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 600 -j"$jobs" 2>&1 | tee "$log"
  local total
  total=$(bash scripts/ctest-summary.sh "$log")
  echo "ctest ($name): $total tests passed"
  passed=$((passed + total))
}

step "Setup"
bash scripts/setup.sh
mkdir -p "$log_dir"

step "Include order (scripts/check_includes.py)"
python3 scripts/check_includes.py --self-test
python3 scripts/check_includes.py

step "Build release"
bash scripts/build.sh release

# The libc++ pass only compiles, one file at a time, beside everything that follows: it fills the
# cores the tests, the one-core checks and the links leave idle, and is waited for at the end.
step "libc++ (started in the background, log in $log_dir/libcxx.log)"
JOBS=1 bash scripts/build.sh libcxx >"$log_dir/libcxx.log" 2>&1 </dev/null &
libcxx_pid=$!

step "Unit tests (release)"
run_ctest build/release release

step "Build clang (clang 14, ASan and UBSan, fuzz targets)"
bash scripts/build.sh clang

step "Unit tests (clang, sanitizers)"
run_ctest build/clang clang

step "Headless smoke scenarios (scripts/smoke-scenarios.txt)"
while IFS= read -r line <&3 || [[ -n "$line" ]]; do
  [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
  read -r -a args <<<"$line"
  echo "---- orbitwing-headless ${args[*]}"
  timeout 600 build/release/orbitwing-headless "${args[@]}" </dev/null
  passed=$((passed + 1))
done 3<scripts/smoke-scenarios.txt

step "Sound tool (every sound and music loop as a WAV, none silent)"
sounds=build/release/sounds
rm -rf "$sounds"
build/release/orbitwing-sound --out "$sounds" </dev/null
wavs=0
for wav in "$sounds"/*.wav; do
  [[ -e "$wav" ]] || break
  rms=$(sox "$wav" -n stat 2>&1 | awk '/^RMS +amplitude:/ { print $3 }')
  if [[ -z "$rms" ]] || awk -v r="$rms" 'BEGIN { exit !(r + 0 == 0) }'; then
    echo "sound tool: $wav is silent (RMS amplitude ${rms:-not reported})" >&2
    exit 1
  fi
  wavs=$((wavs + 1))
done
if ((wavs == 0)); then
  echo "sound tool: no WAV file was written to $sounds" >&2
  exit 1
fi
echo "sound tool: $wavs WAV files in $sounds, none silent"
passed=$((passed + 1))

step "SDL smoke (offscreen window, 120 frames, screenshot)"
shot=build/release/smoke/sdl-smoke.png
rm -f "$shot"
mkdir -p "$(dirname "$shot")"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 \
  build/release/orbitwing --frames 120 --screenshot "$shot@1" </dev/null
if [[ ! -s "$shot" ]] || [[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]]; then
  echo "SDL smoke: no PNG screenshot was written to $shot" >&2
  exit 1
fi
echo "SDL smoke: screenshot $shot ($(stat -c %s "$shot") bytes)"
passed=$((passed + 1))

step "Benchmarks (short pass)"
if [[ -x build/release/orbitwing_bench ]]; then
  timeout 900 build/release/orbitwing_bench --benchmark_min_time=0.01 </dev/null
else
  echo "no benchmarks built yet"
fi

# Every target at once: each still fuzzes for 20 s, and the step takes 20 s instead of one round per
# pair of cores.
step "Fuzz targets (short run)"
FUZZ_JOBS=$(find fuzz -maxdepth 1 -name '*.cpp' | wc -l) bash scripts/fuzz.sh 20
passed=$((passed + 1))

step "libc++ (the engine and the game compile against clang 14's libc++)"
pid=$libcxx_pid
libcxx_pid=
if ! wait "$pid"; then
  tail -n 60 "$log_dir/libcxx.log" >&2
  echo "libc++: the compile failed (whole log: $log_dir/libcxx.log)" >&2
  exit 1
fi
tail -n 1 "$log_dir/libcxx.log"
passed=$((passed + 1))

step "Done in $(elapsed)"
echo "total: $passed passed, 0 failed"
