#!/bin/sh
# The desktop program telling the person what is missing, and keeping to one copy, in a virtual
# X display: a fake asset folder gives a message box naming it (closed as a person would) and
# status 1; a home that cannot be written gives one warning and a book that starts; a second copy
# on the same data folder raises the first and ends; --mute sends silence to the sound device;
# a window narrower than the book shows all of it.
# Usage: desktop_habits.sh NOLU CLOSE_WINDOW
set -u
nolu=$1
close_window=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

# Closes the window of nolu (pid $1) as a window manager does, again every two seconds (a
# window asked too early, before it listens, does not hear it), and waits for nolu to end, at
# most 20 s; its status. Fails when no window of the book ever showed.
closed() {
  shown=no
  n=0
  while kill -0 "$1" 2>/dev/null && [ "$n" -lt 10 ]; do
    "$close_window" "Nolu Bayuseta" 2 2>/dev/null && shown=yes
    m=0
    while kill -0 "$1" 2>/dev/null && [ "$m" -lt 20 ]; do
      sleep 0.1
      m=$((m + 1))
    done
    n=$((n + 1))
  done
  kill -0 "$1" 2>/dev/null && fail "nolu still runs"
  [ "$shown" = yes ] || fail "no window of the book showed"
  wait "$1"
}

# A fake asset folder: the message box, named for the book, says which folder was looked in.
mkdir -p "$work/fake/gfx"
"$nolu" --assets "$work/fake" --data "$work/data" >"$work/fake.log" 2>&1 &
closed $!
[ $? -eq 1 ] || fail "a missing pack must end with status 1: $(cat "$work/fake.log")"
grep -q "are missing from:" "$work/fake.log" && grep -q "^  $work/fake\$" "$work/fake.log" ||
  fail "the message does not name the folder: $(cat "$work/fake.log")"

# A home where nothing can be made: one warning, and the book starts.
env -u XDG_DATA_HOME HOME=/proc/nolu-home "$nolu" --window 640x480 >"$work/home.log" 2>&1 &
closed $!
[ $? -eq 0 ] || fail "without a home it exited with $?: $(cat "$work/home.log")"
[ "$(grep -c -i 'warning\|cannot' "$work/home.log")" -eq 1 ] ||
  fail "not one warning: $(cat "$work/home.log")"
grep -q "^nolu: warning: cannot keep settings in /proc/nolu-home/" "$work/home.log" ||
  fail "the warning does not name the folder: $(cat "$work/home.log")"

# A second copy on the same data folder.
"$nolu" --data "$work/shared" --window 640x480 >"$work/first.log" 2>&1 &
first=$!
# Its window is open (and its frame loop about to run) once it has said how it draws.
n=0
until grep -q "^window: .* drawn with" "$work/first.log" || [ "$n" -ge 200 ]; do
  sleep 0.1
  n=$((n + 1))
done
"$nolu" --data "$work/shared" --window 640x480 >"$work/second.log" 2>&1 ||
  fail "the second copy exited with $?"
grep -q "^nolu: already running (process $first); its window comes to the front" \
  "$work/second.log" || fail "the second copy said: $(cat "$work/second.log")"
n=0
until grep -q "this window comes to the front" "$work/first.log" || [ "$n" -ge 200 ]; do
  sleep 0.1
  n=$((n + 1))
done
grep -q "another copy was started; this window comes to the front" "$work/first.log" ||
  fail "the first copy was not raised: $(cat "$work/first.log")"
closed $first || fail "the first copy exited with $?"

# --mute: the splash's jingle reaches the sound device as silence.
printf 'wait 2\n' >"$work/jingle.sim"
for run in sound mute; do
  flag=""
  [ "$run" = mute ] && flag=--mute
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$run.raw" "$nolu" $flag --data "$work/d-$run" \
    --script "$work/jingle.sim" >/dev/null 2>&1 || fail "the $run run failed"
  [ -s "$work/$run.raw" ] || fail "nothing reached the sound device in the $run run"
done
[ "$(tr -d '\000' <"$work/sound.raw" | wc -c)" -gt 0 ] || fail "the jingle was silent"
[ "$(tr -d '\000' <"$work/mute.raw" | wc -c)" -eq 0 ] || fail "--mute let sound through"

# 700 x 760, narrower than 4:3: the book is drawn whole, 700 x 525, with bands above and below.
printf 'wait 1.5\nscreenshot %s\n' "$work/narrow.png" >"$work/narrow.sim"
"$nolu" --data "$work/d-narrow" --window 700x760 --start menu --script "$work/narrow.sim" \
  >"$work/narrow.trace" 2>&1 || fail "the narrow window failed"
size=$(od -An -tu1 -j16 -N8 "$work/narrow.png" | tr -s ' ')
[ "$size" = " 0 0 2 188 0 0 2 13" ] || fail "the book in a 700x760 window is not 700x525: $size"
echo "desktop habits: ok"
