#!/usr/bin/env bash
# Builds the optimised release, installs it into a temporary prefix and builds and runs the
# outside example host (examples/host) against the installed package with find_package, on a
# machine where pkg-config finds nothing: the package must not ask for the simulator's drawing
# library. Its headers must sit under one include/vestrano/ folder.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --preset release -DVESTRANO_BENCH=OFF >/dev/null
cmake --build --preset release -j "$jobs"
cmake --install build/release --prefix "$prefix/install" >/dev/null
fail() { echo "package test FAILED: $*"; exit 1; }
[ "$(ls "$prefix/install/include")" = "vestrano" ] || fail "headers outside include/vestrano: $(ls "$prefix/install/include")"
! grep -rqi cairo "$prefix/install/lib"*/cmake/vestrano || fail "the installed package names cairo"
PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH="" \
  cmake -S examples/host -B "$prefix/example" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix/install" >/dev/null
cmake --build "$prefix/example" -j "$jobs"
"$prefix/example/example_host" assets >/dev/null
echo "package test passed: find_package(vestrano) from an install, without cairo, builds and runs the example host"
