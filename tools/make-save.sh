#!/usr/bin/env bash
# Writes a save file "PlayerData.dat" into a data folder, for runs that need a save of a given
# shape (e.g. the title with news waiting): the first-run save (slot 0 = 1, 59 = 69, 60 = 1, the
# texts unset) with the given slots changed.
# Usage: bash tools/make-save.sh DIR [SLOT=VALUE ...]
#   e.g. bash tools/make-save.sh /tmp/news 4=10001        (extra stages 9 to 11 open: three news)
#        bash tools/make-save.sh /tmp/news 61=4096        (event mission 02 opened: one news)
# Then: ./build/release/orvane --scene title --data-dir /tmp/news ...
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 DIR [SLOT=VALUE ...]" >&2
  exit 2
fi
dir="$1"
shift
slots=()
for i in $(seq 0 65); do slots[i]=0; done
slots[0]=1
slots[59]=69
slots[60]=1
for pair in "$@"; do
  if [[ ! "$pair" =~ ^([0-9]+)=(-?[0-9]+)$ ]] || (( BASH_REMATCH[1] > 65 )); then
    echo "$0: not SLOT=VALUE with a slot 0..65: $pair" >&2
    exit 2
  fi
  slots[BASH_REMATCH[1]]="${BASH_REMATCH[2]}"
done
mkdir -p "$dir"
{
  # 66 little-endian 32-bit integers, then five texts written as "null" (length 4, then the bytes).
  for value in "${slots[@]}"; do
    v=$(( value & 0xFFFFFFFF ))
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(( v & 255 )) $(( (v >> 8) & 255 )) $(( (v >> 16) & 255 )) $(( (v >> 24) & 255 )))"
  done
  for _ in 1 2 3 4 5; do printf '\x04null'; done
} > "$dir/PlayerData.dat"
echo "$dir/PlayerData.dat"
