#!/usr/bin/env bash
# Configures and builds one configuration into build/<config>.
#   scripts/build.sh release|debug|asan|clang [TARGET...]
# With no target, everything is built. Benchmarks are left out of the sanitizer builds.
# clang: clang 14 with AddressSanitizer and UndefinedBehaviorSanitizer, coverage for the fuzz
# targets (fuzz/*.cpp), which are built in that configuration only.
# JOBS=N limits the parallel compile jobs (default: every core).
set -euo pipefail

usage() { echo "usage: scripts/build.sh release|debug|asan|clang [TARGET...]" >&2; }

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
  *) usage; exit 2 ;;
esac

cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir="build/$config"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${extra[@]}"
targets=()
if (($# > 0)); then
  targets=(--target "$@")
fi
cmake --build "$build_dir" -j"${JOBS:-$(nproc)}" "${targets[@]}"
