#!/bin/sh
# Fuzzes one target for a bounded time, from its seed corpus; what it adds to the corpus goes to
# a scratch folder, so the checked-in corpus stays small. A fault leaves the input in FINDINGS.
# usage: run_fuzz.sh TARGET CORPUS SECONDS FINDINGS
set -u
target="$1"
corpus="$2"
seconds="$3"
findings="$4"
mkdir -p "$findings"
# Scratch files on a memory file system where there is one: the key set-up syncs what it writes.
base=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
scratch=$(mktemp -d "$base/nolu-fuzz-XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus"
TMPDIR="$scratch" "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$scratch/corpus" "$corpus" \
  2>"$scratch/log"
status=$?
grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|ERROR|SUMMARY|property broken" \
  "$scratch/log"
if [ "$status" -ne 0 ]; then
  tail -n 60 "$scratch/log"
  echo "FAIL: $(basename "$target") found a fault; the input is in $findings"
fi
exit "$status"
