#!/bin/sh
# A replay of a fault the monkey found, as a regression test: nolu-sim runs it to its end, and
# nolu-monkey --replay runs it with the monkey's invariants checked after every frame. The script's
# "# nolu-sim options:" line gives the simulator's options; SCRIPT.settings.json, when there is one,
# is the settings file the launch began with.
# usage: run_replay.sh NOLU_SIM NOLU_MONKEY SCRIPT
sim="$1"
monkey="$2"
script="$3"
options=$(sed -n 's/^# nolu-sim options: //p' "$script" | head -n 1)
[ -n "$options" ] || { echo "FAIL: $script has no '# nolu-sim options:' line"; exit 1; }
data=$(mktemp -d "${TMPDIR:-/tmp}/nolu-replay-XXXXXX") || exit 1
trap 'rm -rf "$data"' EXIT
[ -f "$script.settings.json" ] && cp "$script.settings.json" "$data/settings.json"
# shellcheck disable=SC2086 # the options are words
"$sim" $options --data "$data" --script "$script" --trace /dev/null ||
  { echo "FAIL: nolu-sim exited with $? on $script"; exit 1; }
"$monkey" --replay "$script"
