#!/bin/sh
# Frames per second of our SDL backend beside SDL's own sprite benchmark, testsprite2 (Debian's
# libsdl2-tests), on the same sprite counts (1,000, 10,000 and 100,000), the same 32 x 32 picture
# (testsprite2's icon) and the same software renderer at 640 x 480. Upright sprites are set beside
# testsprite2's plain copies, turning ones beside its mode2 (triangles it cannot recombine). Prints
# each figure and each ratio (ours / testsprite2); exits 1 when a ratio is below 1.0.
# Usage: bench/sdl_vs_testsprite.sh [BUILD_DIR]   (default: build; a Release build is best)
set -eu
build=${1:-build}
ours="$build/bench/sdl_sprites"
tests=/usr/libexec/installed-tests/SDL2
[ -x "$ours" ] || { echo "no $ours: build the sdl_sprites target first" >&2; exit 1; }
[ -x "$tests/testsprite2" ] || { echo "no testsprite2: apt-get install libsdl2-tests" >&2; exit 1; }

# testsprite2 reports every five seconds; the first report includes start-up, so take the second
# (at 100,000 sprites a frame is slow: wait for a second report that counts enough frames).
testsprite() {
  (cd "$tests" && SDL_VIDEODRIVER=dummy timeout -s INT 16 ./testsprite2 --renderer software \
    --geometry 640x480 "$@" icon.bmp 2>&1 || true) |
    awk '/frames per second/ { n++; if (n == 2) { print $2; exit } }'
}

json=$(mktemp)
trap 'rm -f "$json"' EXIT
NOLU_BENCH_SPRITE_BMP="$tests/icon.bmp" SDL_VIDEODRIVER=dummy "$ours" --benchmark_min_time=3 \
  --benchmark_format=json >"$json" 2>/dev/null
ours_fps() {
  python3 -c "import json,sys; print('%.2f' % next(b['fps'] for b in json.load(open(sys.argv[1]))['benchmarks'] if b['name'] == sys.argv[2]))" "$json" "$1"
}
ratio() { python3 -c "import sys; print('%.2f' % (float(sys.argv[1]) / float(sys.argv[2])))" "$1" "$2"; }

below=0
printf '%-8s | %9s %9s %6s | %9s %9s %6s\n' sprites upright ts2-copy ratio turning ts2-mode2 ratio
for n in 1000 10000 100000; do
  upright=$(ours_fps "BM_SpritesUpright/$n")
  copies=$(testsprite "$n")
  turning=$(ours_fps "BM_SpritesTurning/$n")
  triangles=$(testsprite --use-rendergeometry mode2 "$n")
  r1=$(ratio "$upright" "$copies")
  r2=$(ratio "$turning" "$triangles")
  printf '%-8s | %9s %9s %6s | %9s %9s %6s\n' "$n" "$upright" "$copies" "$r1" "$turning" \
    "$triangles" "$r2"
  for r in "$r1" "$r2"; do
    if python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < 1.0 else 1)" "$r"; then
      below=1
    fi
  done
done
echo "(frames per second; ratio: ours / testsprite2, goal >= 1.0)"
if [ "$below" -ne 0 ]; then
  echo "FAIL: slower than testsprite2 somewhere"
  exit 1
fi
