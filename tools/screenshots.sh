#!/usr/bin/env bash
# Pictures of the stage for a look at the game without a window: the HUD in play with formations
# and bullets, the pause menu, and the continue prompt once the idle ship is lost.
# Usage: bash tools/screenshots.sh [output folder]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screenshots}"
mkdir -p "$out"
bash tools/install-deps.sh
cmake --preset release > /dev/null
cmake --build --preset release -j "$(nproc)" --target orvane
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
shoot() {  # name frames [input]
  local input=()
  [ $# -ge 3 ] && input=(--input "tools/scenarios/$3")
  ./build/release/orvane --offscreen --scene play --seed 1 --data-dir "$data" --frames "$2" "${input[@]}" \
    --screenshot "$out/$1.png" > /dev/null
  echo "$out/$1.png"
}
shoot stage_in_play 1500 sweep.input
shoot pause_menu 700 pause.input
shoot continue_prompt 5200
