#!/bin/sh
# The installed book. Usage: installed_tree.sh CMAKE BUILD_DIR BUILD_TREE_NOLU MULTIARCH (in a
# virtual X display).
set -u
cmake=$1
build=$2
built_nolu=$3
multiarch=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
export SDL_AUDIODRIVER=dummy

# 1. Laid out for a Debian system: a DESTDIR install under /usr.
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  fail "the install failed: $(tail -5 "$work/install.log")"
root="$work/root/usr"
for f in bin/nolu "lib/$multiarch/libnolu.so.0" share/nolu-bayuseta/gfx/BackgroundMenu.jpg \
  share/nolu-bayuseta/internal/Desktop/Icon.png \
  share/applications/com.queltoworks.NoluBayuseta.desktop \
  share/metainfo/com.queltoworks.NoluBayuseta.metainfo.xml \
  share/icons/hicolor/48x48/apps/com.queltoworks.NoluBayuseta.png \
  share/icons/hicolor/128x128/apps/com.queltoworks.NoluBayuseta.png \
  share/icons/hicolor/256x256/apps/com.queltoworks.NoluBayuseta.png \
  share/icons/hicolor/scalable/apps/com.queltoworks.NoluBayuseta.svg \
  share/man/man6/nolu.6 share/doc/nolu-bayuseta/LICENSE; do
  [ -e "$root/$f" ] || fail "not installed: $f"
done
[ ! -e "$root/lib/$multiarch/libnolu.so" ] || fail "the development link libnolu.so is installed"
readelf -d "$root/lib/$multiarch/libnolu.so.0" | grep -q 'SONAME.*\[libnolu\.so\.0\]' ||
  fail "libnolu.so.0 has no versioned soname"
readelf -d "$root/bin/nolu" | grep -q 'RUNPATH.*\[\$ORIGIN/\.\./lib/'"$multiarch"'\]' ||
  fail "nolu does not find its library relative to itself: $(readelf -d "$root/bin/nolu" | grep PATH)"
for f in "$root/bin/nolu" "$root/lib/$multiarch/libnolu.so.0"; do
  ! grep -q "$build" "$f" || fail "the build folder is named inside $f"
done
# The fonts: links into Debian's font packages, relative within /usr, licences beside them.
for font in Arial.ttf MarkerFelt.ttf ARLRDBD.TTF; do
  link="$root/share/nolu-bayuseta/fonts/$font"
  target=$(readlink "$link") || fail "$font is not a link"
  case "$target" in /*) fail "$font links to an absolute path: $target" ;; esac
  [ -f "$(realpath -m "/usr/share/nolu-bayuseta/fonts/$target")" ] ||
    fail "$font -> $target is not a font on this system"
  [ -s "$link.license.txt" ] || fail "no licence beside $font"
done
desktop-file-validate "$root/share/applications/com.queltoworks.NoluBayuseta.desktop" |
  grep -v ': hint: ' && fail "desktop-file-validate complains"
appstreamcli validate --no-net "$root/share/metainfo/com.queltoworks.NoluBayuseta.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || fail "appstreamcli: $(cat "$work/appstream.log")"

# 2. Relocatable: installed under one prefix, moved, run from another folder; it shows the menu
# exactly as the build tree's program does.
"$cmake" --install "$build" --prefix "$work/first/place" >"$work/install2.log" 2>&1 ||
  fail "the install under another prefix failed"
mkdir -p "$work/second" "$work/elsewhere"
mv "$work/first/place" "$work/second/place"
printf 'wait 1.5\nscreenshot %s\n' "$work/installed.png" >"$work/menu.sim"
(cd "$work/elsewhere" && "$work/second/place/bin/nolu" --data "$work/data" --start menu \
  --script "$work/menu.sim" >/dev/null 2>"$work/installed.err") ||
  fail "the installed nolu exited with $?: $(cat "$work/installed.err")"
printf 'wait 1.5\nscreenshot %s\n' "$work/built.png" >"$work/menu2.sim"
"$built_nolu" --data "$work/data2" --start menu --script "$work/menu2.sim" >/dev/null 2>&1 ||
  fail "the build tree's nolu failed"
cmp -s "$work/installed.png" "$work/built.png" ||
  fail "the installed program's menu differs from the build tree's"
echo "installed tree: ok"
