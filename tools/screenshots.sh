#!/usr/bin/env bash
# Pictures for a look at the game without a window, one per scenario of
# tools/scenarios/scenarios.txt (a seed, a frame count, input scripts and the save it starts from):
# the title with and without a news window, the equipment screen, the HUD in play with formations
# and bullets, the pause menu, the three ships in formation (both option items caught), the robot,
# the continue prompt once the idle ship is lost, the WARNING caption of a boss entrance, each of
# the bosses of stages 1 to 4 in battle, the ends of stage 1, the result screen of a lost and of a
# cleared stage, and the ends of the longer scripted runs.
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
# Starts the scenario read last, when there is one.
start() {
  [ -z "$name" ] && return
  mkdir -p "$data/$name"
  (./build/release/orvane "${args[@]}" --data-dir "$data/$name" --screenshot "$out/$name.png" > /dev/null &&
    echo "$out/$name.png") &
  pids+=($!)
  name=""
}
name=""
while IFS= read -r line; do
  [[ -z "$line" || "$line" =~ ^[[:space:]]*# ]] && continue
  if [[ "$line" == [[:space:]]* ]]; then
    # A scenario's own lines: the save it starts from and its language matter to the picture, the
    # log lines do not.
    read -r word slot value <<< "$line"
    [[ "$word" == "save" && -n "$name" ]] && args+=(--save-slot "$slot=$value")
    [[ "$word" == "language" && -n "$name" ]] && args+=(--language "$slot")
    continue
  fi
  start
  read -r name scene seed frames inputs <<< "$line"
  args=(--offscreen --scene "$scene" --seed "$seed" --frames "$frames")
  if [ "$inputs" != "-" ]; then
    IFS='+' read -r -a pieces <<< "$inputs"
    for piece in "${pieces[@]}"; do args+=(--input "tools/scenarios/$piece"); done
  fi
done < tools/scenarios/scenarios.txt
start
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
