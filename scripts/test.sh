#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test; then builds and runs
# the tests once more with the second compiler the code must build with; then a short run of
# every fuzz target (seconds each; docs/fuzzing.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci
cmake --preset clang
cmake --build --preset clang -j "$(nproc)"
ctest --preset clang
bash scripts/fuzz.sh "${FUZZ_SECONDS:-3}"
