#!/bin/sh
# nolu-sim on the real application: launch, the Java side's notifications through the exported
# functions, a screenshot, and the exit statuses. No pictures or sounds are needed: the asset
# folder may be empty.
# usage: nolu_sim_smoke.sh NOLU_SIM EMPTY_FOLDER
sim="$1"
assets="$2"
fail() {
  echo "FAIL: $*"
  exit 1
}

trace=$(printf 'wait 0.5\njava paused\nwait 1\njava resumed\njava copied /sdcard/shot 1.png\nwait 0.1\n' |
  "$sim" --assets "$assets") || fail "a good script exited with $?"
echo "$trace" | grep -q '^{"t":0.0,"ev":"start",' || fail "no start event"
echo "$trace" | grep -q '"ev":"replace".*"to":"SceneSplash"' || fail "the splash did not run"
echo "$trace" | grep -q '^{"t":0.5,"ev":"loop","op":"stop"}' || fail "java paused did not stop the loop"
echo "$trace" | grep -q '^{"t":1.5,"ev":"loop","op":"start"}' || fail "java resumed did not restart it"
echo "$trace" | grep -q '"ev":"messagebox","message":"/sdcard/shot 1.png","title":"Screenshot Captured"' ||
  fail "java copied did not show the path"

# Screenshots come from the desktop backend's offscreen renderer, linked into the program.
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
printf 'wait 0.5\nscreenshot %s/a/shot.png\n' "$shots" | "$sim" --assets "$assets" >/dev/null ||
  fail "the screenshot command failed"
head -c 8 "$shots/a/shot.png" | od -An -c | grep -q 'P   N   G' || fail "the screenshot is no PNG"

"$sim" --assets "$assets" --no-such-option </dev/null >/dev/null 2>&1
[ $? -eq 2 ] || fail "a bad command line must exit with 2"
printf 'wait 1\nwait soon\n' | "$sim" --assets "$assets" >/dev/null 2>&1
[ $? -eq 3 ] || fail "a bad script line must exit with 3"
printf 'expect scene Nowhere\nwait 0.1\n' | "$sim" --assets "$assets" >/dev/null 2>&1
[ $? -eq 4 ] || fail "a failed expectation must exit with 4"
"$sim" --version | grep -q '^nolu-sim [0-9]' || fail "--version names no version"
echo "nolu-sim smoke: ok"
