#!/usr/bin/env bash
# The simulator's command line: help, usage errors, and a key-value store that is read from one
# file and written to another. Usage: cli_test.sh <vestrano-sim> <source dir>
set -u
sim="$1"; src="$2"
work="$(mktemp -d)"; trap 'rm -rf "$work"' EXIT
export TMPDIR="$work/tmp"; mkdir -p "$TMPDIR"
failures=0
check() {  # check <what> <expected exit> <command...>
    local what="$1" want="$2"; shift 2
    "$@" >"$work/out" 2>"$work/err"; local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL $what: exit $got, expected $want"; cat "$work/out" "$work/err"; failures=$((failures + 1))
    fi
}
one_line_error() {  # the usage error is one line on standard error
    if [ "$(wc -l <"$work/err")" -ne 1 ]; then echo "FAIL $1: not one line:"; cat "$work/err"; failures=$((failures + 1)); fi
}

check "--help" 0 "$sim" --help
grep -q "^usage: vestrano-sim" "$work/out" || { echo "FAIL --help prints no usage"; failures=$((failures + 1)); }
check "missing assets folder" 2 "$sim" --assets /nonexistent/assets --scenario "$src/assets/scenarios/sample.scn"
one_line_error "missing assets folder"
check "missing scenario" 2 "$sim" --assets "$src/assets" --scenario "$work/none.scn"
one_line_error "missing scenario"
check "missing reply file" 2 "$sim" --assets "$src/assets" --replies "$work/none.json" --scenario "$src/assets/scenarios/sample.scn"
one_line_error "missing reply file"
check "missing store file" 2 "$sim" --assets "$src/assets" --kv "$work/none.json" --scenario "$src/assets/scenarios/sample.scn"
check "unknown option" 2 "$sim" --assets "$src/assets" --frobnicate

# Bad data ends the run at once with one line that says where: a store file that is none, a
# fixture that is not JSON (its place, not its text).
printf '{"text": {"music": 1}}' >"$work/bad-kv.json"
check "malformed store file" 2 "$sim" --assets "$src/assets" --kv "$work/bad-kv.json" --scenario "$src/assets/scenarios/sample.scn"
one_line_error "malformed store file"
grep -q "bad-kv.json is no store file: .*under music" "$work/err" || { echo "FAIL the store's fault is not named:"; cat "$work/err"; failures=$((failures + 1)); }
mkdir -p "$work/badpack/server"
printf '{"shop": {"buy": [\n  {"code": 0, "secret": "tell-no-one",}\n]}}\n' >"$work/badpack/server/shop.json"
check "malformed fixture" 2 "$sim" --assets "$src/assets" --assets "$work/badpack" --scenario "$src/assets/scenarios/sample.scn"
one_line_error "malformed fixture"
grep -q "shop.json is not JSON: line 2, column " "$work/err" && ! grep -q "tell-no-one" "$work/err" ||
    { echo "FAIL the fixture's fault is not placed, or its text is shown:"; cat "$work/err"; failures=$((failures + 1)); }

# The names a scenario can use.
check "--list screens" 0 "$sim" --list screens
grep -qx "help-panel-in-vst" "$work/out" || { echo "FAIL --list screens lacks help-panel-in-vst"; failures=$((failures + 1)); }
check "--list commands" 0 "$sim" --list commands
grep -q "^fixtures clear <module> <action>$" "$work/out" || { echo "FAIL --list commands lacks fixtures"; failures=$((failures + 1)); }
check "--list requests" 0 "$sim" --list requests
grep -qx "farm harvest  HarvestFood (background)" "$work/out" && grep -qx "user set_name  SetPlayerName" "$work/out" ||
    { echo "FAIL --list requests lacks a request with its command:"; head -5 "$work/out"; failures=$((failures + 1)); }
# Commands typed in: a failed one is said and the rest run; the exit says that one failed.
printf 'echo one\nexpect screen nowhere\necho two\n' | "$sim" --assets "$src/assets" >"$work/out" 2>"$work/err"; got=$?
[ "$got" -eq 1 ] && grep -q "^failed " "$work/out" && grep -q "^echo     two" "$work/out" ||
    { echo "FAIL standard input with a failed command: exit $got"; cat "$work/out"; failures=$((failures + 1)); }
printf 'echo one\n' | "$sim" --assets "$src/assets" >"$work/out" 2>"$work/err" ||
    { echo "FAIL standard input without a failure did not exit 0"; failures=$((failures + 1)); }
check "--list entries" 0 "$sim" --list entries --assets "$src/assets"
grep -qx "redo_startup" "$work/out" || { echo "FAIL --list entries lacks redo_startup"; failures=$((failures + 1)); }
check "--list entries without a pack" 2 "$sim" --list entries
check "--list of nothing known" 2 "$sim" --list fruit

# Start-up writes the login date into the store: the input stays as it was, the output has it.
echo '{"text": {"music": "1"}, "integer": {"UniqueLoginDateDigitals": 1}}' >"$work/in.json"
cp "$work/in.json" "$work/in.orig"
check "--kv alone" 0 "$sim" --quiet --assets "$src/assets" --kv "$work/in.json" --scenario "$src/assets/scenarios/sample.scn"
cmp -s "$work/in.json" "$work/in.orig" || { echo "FAIL --kv rewrote its input"; failures=$((failures + 1)); }
check "--kv with --kv-out" 0 "$sim" --quiet --assets "$src/assets" --kv "$work/in.json" --kv-out "$work/out.json" \
    --scenario "$src/assets/scenarios/sample.scn"
cmp -s "$work/in.json" "$work/in.orig" || { echo "FAIL --kv-out rewrote the input"; failures=$((failures + 1)); }
grep -q '"UniqueLoginDateDigitals": *[0-9]\{8\}' "$work/out.json" && grep -q '"music": *"1"' "$work/out.json" ||
    { echo "FAIL --kv-out lacks the store:"; cat "$work/out.json"; failures=$((failures + 1)); }
check "one file for both" 0 "$sim" --quiet --assets "$src/assets" --kv "$work/in.json" --kv-out "$work/in.json" \
    --scenario "$src/assets/scenarios/sample.scn"
grep -q '"UniqueLoginDateDigitals": *[0-9]\{8\}' "$work/in.json" || { echo "FAIL the named store was not kept"; failures=$((failures + 1)); }
# The private copy of the input is gone after the run.
ls "$TMPDIR"/vestrano-sim-kv-* >/dev/null 2>&1 && { echo "FAIL a private store copy was left behind"; failures=$((failures + 1)); }

# Pictures: the sample road leaves numbered PNG files, a bad scale is a usage error, and a
# snapshot that cannot be written fails its line.
check "--snapshot-dir" 0 "$sim" --quiet --assets "$src/assets" --snapshot-dir "$work/pics" --scale 0.5 \
    --scenario "$src/assets/scenarios/sample.scn"
pics=$(ls "$work/pics"/[0-9][0-9][0-9][0-9].png 2>/dev/null | wc -l)
[ "$pics" -ge 2 ] || { echo "FAIL --snapshot-dir wrote $pics pictures"; failures=$((failures + 1)); }
for f in "$work/pics"/*.png; do
    head -c 8 "$f" | od -An -tx1 | grep -q "89 50 4e 47" || { echo "FAIL $f is no PNG"; failures=$((failures + 1)); break; }
done
check "bad scale" 2 "$sim" --assets "$src/assets" --scale 0 --scenario "$src/assets/scenarios/sample.scn"
one_line_error "bad scale"
printf 'snapshot %s\n' "$work/one.png" >"$work/snap.scn"
check "snapshot command" 0 "$sim" --quiet --assets "$src/assets" --scenario "$work/snap.scn"
[ -s "$work/one.png" ] || { echo "FAIL snapshot wrote no file"; failures=$((failures + 1)); }
printf 'snapshot /no/such/folder/x.png\n' >"$work/bad.scn"
check "snapshot to a missing folder" 1 "$sim" --quiet --assets "$src/assets" --scenario "$work/bad.scn"

# Records: the sample road recorded replays to its end, with pictures; a rewrite of an unchanged
# session is the same file; a bad record is one line naming its line, exit 2.
check "--record" 0 "$sim" --quiet --assets "$src/assets" --scenario "$src/assets/scenarios/sample.scn" --record "$work/road.jsonl"
head -1 "$work/road.jsonl" | grep -q '^{"version":3,' || { echo "FAIL the record starts without its version"; failures=$((failures + 1)); }
check "--replay" 0 "$sim" --assets "$src/assets" --replay "$work/road.jsonl" --snapshot-dir "$work/replay-pics"
tail -1 "$work/out" | grep -q "^PASS " || { echo "FAIL the replay did not pass:"; tail -3 "$work/out"; failures=$((failures + 1)); }
[ -s "$work/replay-pics/0001.png" ] || { echo "FAIL --snapshot-dir wrote no picture during the replay"; failures=$((failures + 1)); }
cp "$work/road.jsonl" "$work/road.orig"
check "--rewrite" 0 "$sim" --quiet --assets "$src/assets" --replay "$work/road.jsonl" --rewrite
cmp -s "$work/road.jsonl" "$work/road.orig" || { echo "FAIL a rewrite of an unchanged session changed it"; failures=$((failures + 1)); }
[ ! -e "$work/road.jsonl.new" ] || { echo "FAIL the rewrite left its file aside"; failures=$((failures + 1)); }
head -n 20 "$work/road.orig" >"$work/cut.jsonl"
check "a truncated record" 2 "$sim" --quiet --assets "$src/assets" --replay "$work/cut.jsonl"
one_line_error "a truncated record"
grep -q "record line 20: the record ends without its end line" "$work/err" || { echo "FAIL the truncated record said:"; cat "$work/err"; failures=$((failures + 1)); }
# A reply changed in a kept record stops the replay at that reply's line.
line=$(grep -n '"reply":{.*\\"food\\":22' "$src/tests/replays/sample.jsonl" | head -1 | cut -d: -f1)
[ -n "$line" ] || { echo "FAIL tests/replays/sample.jsonl has no harvest reply to change"; failures=$((failures + 1)); line=0; }
sed "${line}s/\\\\\"food\\\\\":22/\\\\\"food\\\\\":2200/" "$src/tests/replays/sample.jsonl" >"$work/changed.jsonl"
check "a changed reply" 2 "$sim" --quiet --assets "$src/assets" --replay "$work/changed.jsonl"
one_line_error "a changed reply"
grep -q "record line $line: " "$work/err" || { echo "FAIL the changed reply (line $line) said:"; cat "$work/err"; failures=$((failures + 1)); }
check "--rewrite alone" 2 "$sim" --assets "$src/assets" --rewrite --scenario "$src/assets/scenarios/sample.scn"
one_line_error "--rewrite alone"
check "--replay with --scenario" 2 "$sim" --assets "$src/assets" --replay "$work/road.jsonl" --scenario "$src/assets/scenarios/sample.scn"
one_line_error "--replay with --scenario"
check "a missing record" 2 "$sim" --assets "$src/assets" --replay "$work/none.jsonl"
check "an unwritable record" 2 "$sim" --assets "$src/assets" --scenario "$src/assets/scenarios/sample.scn" --record /no/such/folder/r.jsonl
one_line_error "an unwritable record"

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit "$failures"
