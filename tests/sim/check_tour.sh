#!/bin/sh
# Plays a tour script in nolu-sim and checks its trace: the script runs to its end with every
# expectation met (exit status 0), and no picture or sound is missing. The tour is played a second
# time: the same script must give the same trace, byte for byte.
#   check_tour.sh NOLU_SIM ASSETS SCRIPT WORKDIR
set -u
sim="$1" assets="$2" script="$3" work="$4"
name=$(basename "$script" .sim)
mkdir -p "$work"
cd "$work" || exit 1
trace="$work/$name.jsonl"
"$sim" --assets "$assets" --script "$script" --trace "$trace"
status=$?
if [ "$status" -ne 0 ]; then
  grep '"ev":"expect","found"' "$trace" >&2
  echo "check_tour: $script: nolu-sim exited with $status (failed expectations above)" >&2
  exit 1
fi
if grep -E 'HILANG|path/format SALAH!' "$trace"; then
  echo "check_tour: $script: missing pictures or sounds (above)" >&2
  exit 1
fi
again="$work/$name-again.jsonl"
"$sim" --assets "$assets" --script "$script" --trace "$again" || exit 1
if ! cmp "$trace" "$again"; then
  echo "check_tour: $script: a second run gives another trace (first difference above)" >&2
  exit 1
fi
echo "check_tour: $script: $(grep -c '"ev":"expect"' "$trace") expectations met," \
  "$(grep -c '"ev":"replace"' "$trace") scene changes, nothing missing, the same trace twice"
