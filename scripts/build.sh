#!/usr/bin/env bash
# Configures and builds one configuration into build/<config>.
#   scripts/build.sh release|debug|asan|clang|libcxx [TARGET...]
# With no target, everything is built (libcxx: its libraries). Benchmarks are left out of the sanitizer builds.
# clang: clang 14 with AddressSanitizer and UndefinedBehaviorSanitizer, coverage for the fuzz
# targets (fuzz/*.cpp), which are built in that configuration only. libcxx: the engine and game
# libraries compiled by clang 14 against libc++ (the standard library of the browser build).
# JOBS=N limits the parallel compile jobs (default: every core). UNITY=1 compiles the sources in
# batches (CI's clean builds); UNITY=0 or unset, one by one (quick rebuilds after an edit).
set -euo pipefail

usage() { echo "usage: scripts/build.sh release|debug|asan|clang|libcxx [TARGET...]" >&2; }

if (($# < 1)); then
  usage
  exit 2
fi
config=$1
shift

extra=()
case "$config" in
  release) build_type=Release ;;
  debug) build_type=Debug ;;
  asan) build_type=Asan; extra+=(-DORBITWING_BENCH=OFF) ;;
  clang)
    build_type=Asan
    extra+=(-DORBITWING_BENCH=OFF -DORBITWING_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14)
    ;;
  libcxx)
    # Compiles the libraries only: nothing is linked or run against libc++ here.
    build_type=Libcxx
    extra+=(-DORBITWING_TESTS=OFF -DORBITWING_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++-14)
    if (($# == 0)); then
      set -- orbitwing_engine orbitwing_game orbitwing_engine_sdl orbitwing_scenarios
    fi
    ;;
  *) usage; exit 2 ;;
esac

cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir="build/$config"

unity=OFF
if [[ "${UNITY:-0}" == 1 ]]; then
  unity=ON
fi

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" -DORBITWING_UNITY="$unity" "${extra[@]}"
targets=()
if (($# > 0)); then
  targets=(--target "$@")
fi
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}" "${targets[@]}"
