#!/usr/bin/env bash
# Pictures of the stage for a look at the game without a window, one per scenario of
# tools/scenarios/scenarios.txt (a seed, a frame count and an input script): the HUD in play with
# formations and bullets, the pause menu, the three ships in formation (both option items caught),
# the robot, the continue prompt once the idle ship is lost, the WARNING caption of a boss entrance,
# each of the bosses of stages 1 to 4 in battle, and the result after a boss's escape.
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
# Scenario lines only: the indented log lines under them are the replay test's.
while IFS= read -r line; do
  [[ -z "$line" || "$line" == "#"* || "$line" == [[:space:]]* ]] && continue
  read -r name scene seed frames input <<< "$line"
  args=(--offscreen --scene "$scene" --seed "$seed" --data-dir "$data" --frames "$frames")
  [ "$input" != "-" ] && args+=(--input "tools/scenarios/$input")
  rm -rf "${data:?}"/*
  ./build/release/orvane "${args[@]}" --screenshot "$out/$name.png" > /dev/null
  echo "$out/$name.png"
done < tools/scenarios/scenarios.txt
