#!/bin/sh
# Plays a tour script in nolu-sim and checks its trace: the script runs to its end, no picture or
# sound is missing, the story reaches the end scene and the menu is running again at the end.
# The tour is played a second time: the same script must give the same trace, byte for byte.
#   check_tour.sh NOLU_SIM ASSETS SCRIPT WORKDIR
set -eu
sim="$1" assets="$2" script="$3" work="$4"
mkdir -p "$work"
cd "$work"
trace="$work/$(basename "$script" .sim).jsonl"
"$sim" --assets "$assets" --script "$script" --trace "$trace"
if grep -E 'HILANG|path/format SALAH!' "$trace"; then
  echo "check_tour: $script: missing pictures or sounds (above)" >&2
  exit 1
fi
grep -q '"to":"SceneTamat"' "$trace" || { echo "check_tour: $script never reached SceneTamat" >&2; exit 1; }
last=$(grep '"ev":"running"' "$trace" | tail -n 1)
case "$last" in
  *'"name":"SceneMenu"'*) ;;
  *) echo "check_tour: $script ends in $last, not in the menu" >&2; exit 1 ;;
esac
again="$work/$(basename "$script" .sim)-again.jsonl"
"$sim" --assets "$assets" --script "$script" --trace "$again"
if ! cmp "$trace" "$again"; then
  echo "check_tour: $script: a second run gives another trace (first difference above)" >&2
  exit 1
fi
echo "check_tour: $script: $(grep -c '"ev":"replace"' "$trace") scene changes, nothing missing, the same trace twice"
