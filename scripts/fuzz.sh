#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each for the given seconds
# (default 5) from a corpus seeded from assets/ and fuzz/regressions/, FUZZ_JOBS of them at a
# time (default 4). A finding makes the run end non-zero and leaves its input as
# <build>/findings/<target>/crash-*.
#   scripts/fuzz.sh [seconds] [target...]
# FUZZ_PRESET names the build (default "fuzz", an optimised one for long runs; the test command
# runs the targets the "ci" build made alongside its tests). Its folder is build/<preset>.
# Long runs: docs/fuzzing.md.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
preset="${FUZZ_PRESET:-fuzz}"
out="build/$preset"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(table_reader global_dat reply_reader login_data layouts scenario fixtures
                                     kv_store pack_paths numbers battle_report command_replies record_reader guide_table)

# FUZZ_NO_BUILD=1 runs what is built (several runs side by side must not build at once).
if [ -z "${FUZZ_NO_BUILD:-}" ]; then
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "${FUZZ_JOBS:-4}" --target $(printf 'fuzz_%s ' "${targets[@]}")
fi

# The seeds of each target: the shipped files of its kind, then its kept regression inputs.
seeds() {
  case "$1" in
    table_reader) ls assets/data/*.dat ;;
    guide_table) ls assets/data/guide.dat ;;
    global_dat) ls assets/data/global.dat ;;
    reply_reader | fixtures) ls assets/server/*.json | grep -v '/login\.json$' ;;
    login_data) ls assets/server/login.json ;;
    layouts) find assets/panel -name '*.json' ;;
    scenario) ls assets/scenarios/*.scn ;;
    battle_report) ls assets/battle/*.json ;;
    record_reader) ls tests/replays/*.jsonl 2>/dev/null || true ;;
    kv_store | pack_paths | numbers | command_replies) ;;
  esac
}

# One target's run; its one-line outcome goes to $out/<target>.outcome. The leak check is
# off in the sanitizer and so in the fuzzer, which would otherwise run an input a second time
# whenever it allocates more than it frees (a kept system's caches do) only to find nothing. No
# other process writes a target's corpus, so the fuzzer does not read it again as it runs.
run_target() {
  local t="$1" corpus="$out/corpus/$1" findings="$out/findings/$1"
  mkdir -p "$corpus" "$findings"
  for f in $(seeds "$t") fuzz/regressions/"$t"/*; do [ -f "$f" ] && cp "$f" "$corpus/"; done
  # Seeds the target makes itself (the command table's sample replies).
  FUZZ_WRITE_SEEDS="$corpus" "$out/fuzz/fuzz_$t" >/dev/null 2>&1 || true
  if ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}" \
       "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
       -detect_leaks=0 -reload=0 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$out/$t.log" 2>&1; then
    echo "fuzz $t: ${seconds}s $(grep -E '^stat::number_of_executed_units|^Done' "$out/$t.log" | tr '\n' ' ')" \
      >"$out/$t.outcome"
  else
    echo "fuzz $t: FOUND something, see $out/$t.log and $findings/" >"$out/$t.outcome"
  fi
}

jobs="${FUZZ_JOBS:-4}"
for t in "${targets[@]}"; do
  rm -f "$out/$t.outcome"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$t" &
done
wait

status=0
for t in "${targets[@]}"; do
  if [ -f "$out/$t.outcome" ] && ! grep -q 'FOUND something' "$out/$t.outcome"; then
    cat "$out/$t.outcome"
  else
    [ -f "$out/$t.outcome" ] && cat "$out/$t.outcome" || echo "fuzz $t: did not finish, see $out/$t.log"
    tail -30 "$out/$t.log" 2>/dev/null || true
    status=1
  fi
done
exit $status
