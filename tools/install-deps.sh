#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test. Safe to run again.
# g++ builds the release, clang the sanitizer run; clang uses the same libstdc++ as g++, so the
# g++-built test and benchmark libraries link into both. Its sanitizer and libFuzzer runtimes
# (tools/fuzz.sh) are a package of their own.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  clang libclang-rt-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libgl1-mesa-dri
  libglm-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libstb-dev
  fonts-dejavu-core fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}" ||
  { "${sudo_cmd[@]}" apt-get update && "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; }
