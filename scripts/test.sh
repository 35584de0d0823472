#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test; then builds and runs
# the tests once more with the second compiler the code must build with; then a short run of
# every fuzz target (10 seconds each, FUZZ_JOBS at a time; docs/fuzzing.md), whose output goes
# to build/fuzz-stage.log.
# The last lines are the summary of the three.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
mkdir -p build
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)" | tee build/ci-tests.log
cmake --preset clang
cmake --build --preset clang -j "$(nproc)"
ctest --preset clang -j "$(nproc)" | tee build/clang-tests.log
fuzz="passed"
FUZZ_JOBS="${FUZZ_JOBS:-$(nproc)}" bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}" >build/fuzz-stage.log 2>&1 || fuzz="FAILED, see build/fuzz-stage.log"
# The tests a run skipped, by name, so a skip is seen: what ctest lists under "did not run", and
# the suites' tests their reports mark skipped (a suite runs in one ctest process,
# cmake/test_groups.cmake; the reports' folder is the program's name or the prefix of the run).
skipped() {
    local names report
    names=$(sed -n '/The following tests did not run:/,/^$/p' "$1" | grep -E '\((Skipped|Disabled|Not Run)\)' |
            sed -E 's/^[[:space:]]*[0-9]+ - //')
    if [ -n "$names" ]; then echo "$names" | sed 's/^/      skipped: /'; fi
    for report in "$2"/test-reports/*/*.xml; do
        [ -e "$report" ] || continue
        grep -o '<testcase [^>]*result="skipped"[^>]*' "$report" |
            sed -E "s|.* name=\"([^\"]*)\".* classname=\"([^\"]*)\".*|      skipped: $(basename "$(dirname "$report")")/\2.\1|"
    done
}
# How many of the suites' tests the run's reports hold.
suite_tests() { cat "$1"/test-reports/*/*.xml 2>/dev/null | grep -c '<testcase ' || true; }
echo
echo "summary"
echo "  gcc with sanitizers: $(grep -E 'tests passed|tests failed' build/ci-tests.log | tail -1) ($(suite_tests build/ci) suite tests in them)"
skipped build/ci-tests.log build/ci
echo "  clang:               $(grep -E 'tests passed|tests failed' build/clang-tests.log | tail -1) ($(suite_tests build/clang) suite tests in them)"
skipped build/clang-tests.log build/clang
echo "  fuzz stage:          $fuzz"
[ "$fuzz" = "passed" ]
