#!/bin/sh
# Starts nolu in a virtual X display, lets it run two seconds, closes its window as a window
# manager would, and checks that it exits with status 0 and leaves nothing running.
# Usage: window_closes_cleanly.sh NOLU CLOSE_WINDOW
set -u
nolu=$1
close_window=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# In a sanitizer build, leaks are not looked for here: the GL driver that SDL loads and unloads
# leaves allocations that LeakSanitizer can no longer name, so it cannot tell them from ours.
# Memory errors are still caught; our own code's leaks are checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Its own session, so that anything it started can be found afterwards.
setsid "$nolu" --data "$work/data" --window 640x480 >"$work/log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  echo "nolu ended before its window was closed:"; cat "$work/log"; exit 1
fi
if ! "$close_window" "Nolu Bayuseta" 5; then
  kill -9 -- "-$pid" 2>/dev/null; cat "$work/log"; exit 1
fi
waited=0
while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
  sleep 0.1; waited=$((waited + 1))
done
if kill -0 "$pid" 2>/dev/null; then
  echo "nolu still runs 10 s after its window was closed"; kill -9 -- "-$pid"; exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "nolu exited with status $status:"; cat "$work/log"; exit 1
fi
if pgrep -s "$pid" >/dev/null; then
  echo "left running after nolu ended:"; pgrep -a -s "$pid"; exit 1
fi
echo "nolu closed cleanly"
