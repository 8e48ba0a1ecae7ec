#!/usr/bin/env bash
# Keeps the layers pointing one way: the engine knows nothing of the game, the game nothing of its
# content or the app, and each engine module includes only the modules it links against in
# CMakeLists.txt. Prints every include that breaks a rule and exits 1.
# Usage: bash tools/check-includes.sh [source root]   (default: the repository)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each part may include besides itself. A part is a top folder or an engine module; a module's
# subfolders (engine/render/gles3, engine/audio/synth, ...) belong to it. "engine" means every module.
# Keep the engine rows in step with the orvane_module link lines in CMakeLists.txt.
declare -A may_include=(
  [engine/core]=""
  [engine/platform]="engine/core"
  [engine/input]="engine/core"
  [engine/render]="engine/core"
  [engine/gui]="engine/render engine/core"
  [engine/audio]="engine/core"
  [engine/anim]="engine/core"
  [engine/physics]="engine/core"
  [engine/net]=""
  [engine/crypto]=""
  [engine/social]="engine/core"
  [engine/ui]="engine/gui engine/render engine/physics engine/core"
  # the one set-up of a run plugs every system into the world
  [engine/run]="engine/core engine/input engine/physics engine/render engine/anim engine/ui engine/gui engine/audio engine/social"
  [game]="engine"
  [content]="engine game"
  [app]="engine game content"
)

# Sets $part to the part a path belongs to: the longest row name it starts with, or nothing.
part_of() {
  local row
  part=""
  for row in "${!may_include[@]}"; do
    if [[ "$1" == "$row"/* && ${#row} -gt ${#part} ]]; then part="$row"; fi
  done
}

# True when a file of part $1 may include a header of part $2.
allowed() {
  local from="$1" to="$2" entry
  [ "$from" = "$to" ] && return 0
  for entry in ${may_include[$from]}; do
    [[ "$to" == "$entry" || "$to" == "$entry"/* ]] && return 0
  done
  return 1
}

failed=0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
declare -A part_of_file=()
while IFS= read -r file; do
  part_of "$file"
  part_of_file[$file]="$part"
  if [ -z "${part_of_file[$file]}" ]; then
    echo "$file: no include rule for its folder; add one to tools/check-includes.sh"
    failed=1
  fi
done < <(find engine game content app -type f \( -name '*.h' -o -name '*.cpp' \))
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  text="${rest#*:}"
  from="${part_of_file[$file]:-}"
  [ -z "$from" ] && continue
  [[ "$text" =~ $include ]] || continue
  part_of "${BASH_REMATCH[1]}"
  to="$part"
  # Headers outside our folders (system and third-party) are not ours to rule on.
  [ -z "$to" ] && continue
  if ! allowed "$from" "$to"; then
    echo "$file:$line: $text   ($from may not include $to)"
    failed=1
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' "$include" engine game content app | sort -t: -k1,1 -k2,2n)
exit "$failed"
