#!/usr/bin/env bash
# Pictures of the stage for a look at the game without a window, each from a seed and an input script
# in tools/scenarios/: the HUD in play with formations and bullets, the pause menu, the three ships in
# formation (both option items caught), the robot, and the continue prompt once the idle ship is lost.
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
shoot() {  # name seed frames [input]
  local input=()
  [ $# -ge 4 ] && input=(--input "tools/scenarios/$4")
  rm -rf "${data:?}"/*
  ./build/release/orvane --offscreen --scene play --seed "$2" --data-dir "$data" --frames "$3" "${input[@]}" \
    --screenshot "$out/$1.png" > /dev/null
  echo "$out/$1.png"
}
shoot stage_in_play 1 1500 sweep.input
shoot pause_menu 1 700 pause.input
shoot three_ships 15 3075 three_ships.input
shoot robot 15 3200 robot.input
shoot continue_prompt 1 5200
