#!/usr/bin/env bash
# Installs what is missing, builds with clang and the sanitizers (the tests and the fuzz targets
# in one build) and runs every test; then builds and runs the tests once more with gcc, the second
# compiler the code must build with; then a short run of every fuzz target the first build made
# (10 seconds each, FUZZ_JOBS at a time; docs/fuzzing.md), whose output goes to
# build/fuzz-stage.log.
# The last lines are the summary of the three.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
mkdir -p build
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)" | tee build/ci-tests.log
cmake --preset gcc
cmake --build --preset gcc -j "$(nproc)"
ctest --preset gcc -j "$(nproc)" | tee build/gcc-tests.log
fuzz="passed"
FUZZ_PRESET=ci FUZZ_NO_BUILD=1 FUZZ_JOBS="${FUZZ_JOBS:-$(nproc)}" bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}" >build/fuzz-stage.log 2>&1 ||
  fuzz="FAILED, see build/fuzz-stage.log"
# The tests a run skipped, by name, so a skip is seen: what ctest lists under "did not run", and
# the suites' tests their reports mark skipped (a suite runs in one ctest process,
# cmake/test_groups.cmake; the reports' folder is the program's name or the prefix of the run).
skipped() {
    local names report
    names=$(sed -n '/The following tests did not run:/,/^$/p' "$1" | grep -E '\((Skipped|Disabled|Not Run)\)' |
            sed -E 's/^[[:space:]]*[0-9]+ - //' || true)
    if [ -n "$names" ]; then echo "$names" | sed 's/^/      skipped: /'; fi
    grep -l 'result="skipped"' "$2"/test-reports/*/*.xml 2>/dev/null | while IFS= read -r report; do
        grep -o '<testcase [^>]*result="skipped"[^>]*' "$report" |
            sed -E "s|.* name=\"([^\"]*)\".* classname=\"([^\"]*)\".*|      skipped: $(basename "$(dirname "$report")")/\2.\1|"
    done || true
}
# How many of the suites' tests the run's reports hold.
suite_tests() { cat "$1"/test-reports/*/*.xml 2>/dev/null | grep -c '<testcase ' || true; }
echo
echo "summary"
echo "  clang with sanitizers: $(grep -E 'tests passed|tests failed' build/ci-tests.log | tail -1) ($(suite_tests build/ci) suite tests in them)"
skipped build/ci-tests.log build/ci
echo "  gcc:                   $(grep -E 'tests passed|tests failed' build/gcc-tests.log | tail -1) ($(suite_tests build/gcc) suite tests in them)"
skipped build/gcc-tests.log build/gcc
echo "  fuzz stage:            $fuzz"
[ "$fuzz" = "passed" ]
