#!/bin/sh
# Frames per second of our SDL backend beside SDL's own sprite benchmark, testsprite2 (Debian's
# libsdl2-tests), on the same sprite counts, the same 32 x 32 picture (testsprite2's icon) and
# the same software renderer at 640 x 480. No pass or fail: it prints the figures and the ratios.
# Usage: bench/sdl_vs_testsprite.sh [BUILD_DIR]   (default: build; a Release build is best)
set -eu
build=${1:-build}
ours="$build/bench/sdl_sprites"
tests=/usr/libexec/installed-tests/SDL2
[ -x "$ours" ] || { echo "no $ours: build the sdl_sprites target first" >&2; exit 1; }
[ -x "$tests/testsprite2" ] || { echo "no testsprite2: apt-get install libsdl2-tests" >&2; exit 1; }

# testsprite2 reports every five seconds; the first report includes start-up, so take the second.
testsprite() {
  (cd "$tests" && SDL_VIDEODRIVER=dummy timeout -s INT 11 ./testsprite2 --renderer software \
    --geometry 640x480 "$@" icon.bmp 2>&1 || true) |
    awk '/frames per second/ { n++; if (n == 2) { print $2; exit } }'
}

json=$(mktemp)
trap 'rm -f "$json"' EXIT
NOLU_BENCH_SPRITE_BMP="$tests/icon.bmp" SDL_VIDEODRIVER=dummy "$ours" --benchmark_min_time=2 \
  --benchmark_format=json >"$json" 2>/dev/null
ours_fps() {
  python3 -c "import json,sys; print('%.1f' % next(b['fps'] for b in json.load(open(sys.argv[1]))['benchmarks'] if b['name'] == sys.argv[2]))" "$json" "$1"
}

# Turning sprites are triangles to SDL; upright ones it copies as rectangles. testsprite2 never
# turns its sprites, so each of ours is set beside its nearest testsprite2 mode: mode2 (triangles
# it cannot recombine) for turning, plain copies and mode1 (recombinable triangles) for upright.
ratio() { python3 -c "import sys; print('%.2f' % (float(sys.argv[1]) / float(sys.argv[2])))" "$1" "$2"; }
printf '%-8s | %9s %9s %6s | %9s %9s %9s %6s\n' sprites turning ts2-mode2 ratio upright \
  ts2-copy ts2-mode1 ratio
for n in 1000 10000; do
  turning=$(ours_fps "BM_SpritesTurning/$n")
  upright=$(ours_fps "BM_SpritesUpright/$n")
  triangles=$(testsprite --use-rendergeometry mode2 "$n")
  copies=$(testsprite "$n")
  mode1=$(testsprite --use-rendergeometry mode1 "$n")
  printf '%-8s | %9s %9s %6s | %9s %9s %9s %6s\n' "$n" "$turning" "$triangles" \
    "$(ratio "$turning" "$triangles")" "$upright" "$copies" "$mode1" "$(ratio "$upright" "$mode1")"
done
echo "(frames per second; ratio: ours / testsprite2)"
