#!/bin/sh
# Plays a tour from the pack folder and from the same pack zipped (as an Android package holds
# it): the traces and every screenshot must be byte-identical.
#   same_tour_from_zip.sh NOLU_SIM PACK_DIR PACK_ZIP SCRIPT WORKDIR
set -eu
sim="$1" dir="$2" zip="$3" script="$4" work="$5"
name=$(basename "$script" .sim)
for source in folder zip; do
  rm -rf "$work/$name-$source"
  mkdir -p "$work/$name-$source"
  location="$dir"
  [ "$source" = zip ] && location="$zip"
  (cd "$work/$name-$source" && "$sim" --assets "$location" --script "$script" --trace trace.jsonl)
done
cmp "$work/$name-folder/trace.jsonl" "$work/$name-zip/trace.jsonl"
for shot in "$work/$name-folder"/out/tour/*.png; do
  cmp "$shot" "$work/$name-zip/out/tour/$(basename "$shot")"
done
echo "same_tour_from_zip: $name: the same trace and $(ls "$work/$name-zip"/out/tour | wc -l) screenshots"
