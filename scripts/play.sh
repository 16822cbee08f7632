#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game
# (for example --width 720 --height 1280, or --help).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
bash scripts/build.sh release orbitwing
exec build/release/orbitwing "$@"
