#!/usr/bin/env bash
# Builds the optimised release, installs it into a temporary prefix and builds and runs the
# outside example host (examples/host) against the installed package with find_package.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cmake --install build/release --prefix "$prefix/install" >/dev/null
cmake -S examples/host -B "$prefix/example" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix/install" >/dev/null
cmake --build "$prefix/example" -j "$jobs"
"$prefix/example/example_host" assets >/dev/null
echo "package test passed: find_package(vestrano) from an install builds and runs the example host"
