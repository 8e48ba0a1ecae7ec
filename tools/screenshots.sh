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
# Each scenario runs on its own save folder, all at once: the long ones (the boss's escape runs
# 17000 frames) set the time, not the sum.
pids=()
while IFS= read -r line; do
  [[ -z "$line" || "$line" == "#"* || "$line" == [[:space:]]* ]] && continue
  read -r name scene seed frames input <<< "$line"
  mkdir -p "$data/$name"
  args=(--offscreen --scene "$scene" --seed "$seed" --data-dir "$data/$name" --frames "$frames")
  [ "$input" != "-" ] && args+=(--input "tools/scenarios/$input")
  (./build/release/orvane "${args[@]}" --screenshot "$out/$name.png" > /dev/null && echo "$out/$name.png") &
  pids+=($!)
done < tools/scenarios/scenarios.txt
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
