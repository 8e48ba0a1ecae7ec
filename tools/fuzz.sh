#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a bounded time from its seed corpus in fuzz/corpus/<target>. The runs work on a
# copy, so the repository's corpus is never written to. A crash, a sanitizer report, a hang or a
# runaway allocation fails the script; the input that caused it is kept in build/fuzz/findings/.
# Usage: tools/fuzz.sh [seconds per target, default 30] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
bash tools/install-deps.sh
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi
findings="$PWD/build/fuzz/findings"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/tmp" "$findings/$target"
  cp -r "fuzz/corpus/$target/." "$work/$target/corpus/"
  log="$findings/$target/last-run.log"
  echo "fuzz: $target for ${seconds}s"
  # A second per input is already far too slow for files this small; 2 GB is far above any load.
  if TMPDIR="$work/$target/tmp" ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$target/" -print_final_stats=1 "$work/$target/corpus" > "$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
  else
    crash="$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)"
    echo "fuzz: FINDING in $target; input: ${crash:-none written}; log: $log" >&2
    tail -n 40 "$log" >&2
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: no findings"
