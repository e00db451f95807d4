#!/bin/sh
# nolu --record in a virtual X display: a session played in the window (here by a script, as a
# hand would) is written as a script that nolu-sim replays to the same scenes at the same times,
# with the same sounds. Usage: recorded_window.sh NOLU NOLU_SIM ASSETS
set -u
nolu=$1 sim=$2 assets=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

# The splash into the menu, the page chooser, a drag on it, the back key to close it.
printf 'until 11.2\ntap 582 330\nwait 1.2\ndown 500 400\nwait 0.1\nmove 520 410\nup 520 410\n%s\n' \
  'key back
wait 0.5' >"$work/play.sim"
"$nolu" --assets "$assets" --data "$work/window" --window 320x240 --script "$work/play.sim" \
  --record "$work/recorded.sim" >"$work/window.jsonl" 2>"$work/err" ||
  fail "the played session exited with $?: $(cat "$work/err")"
grep -q '^until-scene SceneMenu$' "$work/recorded.sim" || fail "no scene change recorded"
grep -q '^move 520 410$' "$work/recorded.sim" || fail "no drag recorded"
epoch=$(sed -n 's/.*--epoch \([0-9]*\).*/\1/p' "$work/recorded.sim")
[ -n "$epoch" ] || fail "the recording says no epoch: $(head -3 "$work/recorded.sim")"

"$sim" --assets "$assets" --data "$work/sim" --screen 320x240 --epoch "$epoch" \
  --script "$work/recorded.sim" >"$work/replay.jsonl" 2>"$work/err" ||
  fail "the replay exited with $?: $(cat "$work/err")"
python3 - "$work/window.jsonl" "$work/replay.jsonl" <<'PY' || fail "the replay differs"
import json, sys
def story(path):
    out = []
    for line in open(path):
        e = json.loads(line)
        if e["ev"] in ("replace", "running") or (e["ev"] == "audio" and e["op"] == "play"):
            out.append((e["t"], e["ev"], e.get("to", e.get("name", e.get("file")))))
        if e["ev"] == "expect":
            assert e["ok"], e
    return out
played, replayed = story(sys.argv[1]), story(sys.argv[2])
assert ("SceneMenu" in [x[2] for x in played]), played
assert played == replayed, [p for p in zip(played, replayed) if p[0] != p[1]][:3]
PY
echo "recorded window: ok"
