#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on every core. Usage: tools/test.sh [release|debug|asan]
# release builds with g++, asan with clang under AddressSanitizer and UndefinedBehaviorSanitizer; both
# make every warning an error (CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash tools/install-deps.sh
cmake --preset "$preset" > /dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
