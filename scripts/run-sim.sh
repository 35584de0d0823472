#!/usr/bin/env bash
# Installs what is missing, builds, and plays the sample scenario on the sample assets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target vestrano-sim
./build/dev/vestrano-sim --assets assets --scenario assets/scenarios/sample.scn "$@"
