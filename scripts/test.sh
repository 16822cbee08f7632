#!/usr/bin/env bash
# Everything CI checks, in order: set-up, release and sanitizer builds, the unit tests under both,
# the headless smoke runs, the sound tool's files (none silent), the desktop build in an offscreen
# window, and a short pass of the benchmarks.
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

trap 'status=$?; if ((status != 0)); then echo; echo "==== FAILED after $(elapsed) (exit $status)"; fi' EXIT

# Runs ctest on one build directory, keeps its summary line and counts its passed tests.
run_ctest() {
  local dir=$1 name=$2 log="$log_dir/ctest-$2.log"
  ctest --test-dir "$dir" --output-on-failure --no-tests=error --timeout 600 -j"$jobs" 2>&1 | tee "$log"
  local summary total
  summary=$(grep -E "^[0-9]+% tests passed" "$log" | tail -n 1 || true)
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
  echo "ctest ($name): $summary"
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

step "Unit tests (release)"
run_ctest build/release release

step "Build asan"
bash scripts/build.sh asan

step "Unit tests (asan)"
run_ctest build/asan asan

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

step "Done in $(elapsed)"
echo "total: $passed passed, 0 failed"
