#!/bin/sh
# nolu --script and --frame-log in a virtual X display: the script's commands run at their frames
# in the real window, the trace goes to standard output, every frame shown is one JSON line of
# the frame log, and a bad script line ends the run with status 3.
# Usage: scripted_window.sh NOLU
set -u
nolu=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

printf 'wait 0.5\ndump\nkey back\nwait 0.25\nsettings\n' >"$work/good.sim"
"$nolu" --data "$work/data" --window 640x480 --script "$work/good.sim" \
  --frame-log "$work/frames.jsonl" >"$work/trace" 2>"$work/err" ||
  fail "a good script exited with $?: $(cat "$work/err")"
grep -q '^{"t":0.0,"ev":"replace".*"to":"SceneSplash"' "$work/trace" || fail "the splash did not run"
grep -q '^{"t":0.5,"ev":"dump","tree":{' "$work/trace" || fail "no dump at 0.5 s"
grep -q '^{"t":0.75,"ev":"settings","entries":' "$work/trace" || fail "no settings at 0.75 s"
python3 - "$work/frames.jsonl" <<'PY' || fail "bad frame log"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert lines, "no frames"
for l in lines:
    assert list(l) == ["t", "work_ms", "scene", "dropped"], l
    assert l["work_ms"] >= 0 and l["dropped"] >= 0 and l["scene"] == "SceneSplash", l
times = [l["t"] for l in lines]
assert times == sorted(times) and len(set(times)) == len(times), "frames out of order"
assert abs(times[-1] - 0.75) < 1e-9, times[-1]
PY

printf 'wait 0.1\nwait soon\n' >"$work/bad.sim"
"$nolu" --data "$work/data" --window 640x480 --script "$work/bad.sim" >/dev/null 2>"$work/err"
[ $? -eq 3 ] || fail "a bad script line must exit with 3"
grep -q "^nolu: $work/bad.sim:2: wait: 'soon' is not a number of seconds" "$work/err" ||
  fail "the bad line is not named: $(cat "$work/err")"
"$nolu" --script "$work/missing.sim" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing script must exit with 2"
echo "scripted window: ok"
