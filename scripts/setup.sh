#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# libclang-rt-dev: the fuzzer runtime clang links the fuzz targets with (scripts/fuzz.sh).
# libcairo2-dev, fonts-dejavu-core: the simulator's pictures of the window (--snapshot-dir).
packages=(cmake ninja-build g++ clang libclang-rt-dev nlohmann-json3-dev libfmt-dev googletest libgtest-dev libbenchmark-dev libcairo2-dev fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
