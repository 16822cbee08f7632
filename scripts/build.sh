#!/usr/bin/env bash
# Configures and builds one configuration into build/<config>.
#   scripts/build.sh release|debug|asan [TARGET...]
# With no target, everything is built. Benchmarks are left out of the sanitizer build.
set -euo pipefail

usage() { echo "usage: scripts/build.sh release|debug|asan [TARGET...]" >&2; }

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
  *) usage; exit 2 ;;
esac

cd "$(dirname "${BASH_SOURCE[0]}")/.."
build_dir="build/$config"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${extra[@]}"
targets=()
if (($# > 0)); then
  targets=(--target "$@")
fi
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
