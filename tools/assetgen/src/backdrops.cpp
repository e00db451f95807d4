// The story's places, each drawn for the page that tells of it, in the page's design space (so
// that a branch meets the fruit hanging from it and a house stands where its wind wheel turns).
// Pictures of another size (the games' boards) show them scaled to cover, centred.
#include <algorithm>

#include "landscape.h"
#include "props.h"
#include "scenery.h"

namespace assetgen {

namespace {

const Rgb kLeaf = Rgb::hex(0x4f9d47);
const Rgb kDeepLeaf = Rgb::hex(0x3f8a45);

SceneryDrawer inDesign(void (*draw)(cairo_t*)) {
  return [draw](cairo_t* cr, double w, double h, const std::string&) {
    cairo_save(cr);
    const double s = std::max(w / 1024.0, h / 768.0);
    cairo_translate(cr, (w - 1024 * s) / 2, (h - 768 * s) / 2 + 768 * s);
    cairo_scale(cr, s, -s);
    draw(cr);
    cairo_restore(cr);
  };
}

// The palace seen from its garden on a bright morning: a volcano far off, the great hall with
// its joglo roof, a rambutan tree whose lowest branch carries the fruit of page 1.
void palaceGarden(cairo_t* cr) {
  const Layer far{Depth::Far, Rgb::hex(0xe3f3f8)}, middle{Depth::Middle, Rgb::hex(0xe3f3f8)},
      near{Depth::Near, Rgb::hex(0xe3f3f8)};
  skyGradient(cr, Rgb::hex(0x6fbfe9), Rgb::hex(0xe9f6f9));
  sunDisc(cr, {905, 690}, 34, Rgb::hex(0xfff1a8));
  softCloud(cr, {170, 700}, 62, Rgb::hex(0xffffff));
  softCloud(cr, {560, 712}, 44, Rgb::hex(0xffffff));
  softCloud(cr, {400, 640}, 30, Rgb::hex(0xffffff), 0.8);
  mountain(cr, {250, 575}, 400, 340, far, Rgb::hex(0x6f8fae));
  mountain(cr, {870, 505}, 400, 260, far, Rgb::hex(0x7d9cb0));
  groundBand(cr, 440, 14, 3, Rgb::hex(0x9ccf7a), Rgb::hex(0x86c06a), far);
  coconutPalm(cr, 860, 420, 280, 0.35, middle);
  coconutPalm(cr, 975, 410, 250, -0.2, middle);
  pendopo(cr, 330, 410, 115, 150, middle);
  pendopo(cr, 640, 405, 250, 220, middle);
  groundBand(cr, 408, 4, 5, Rgb::hex(0x9bd35a), Rgb::hex(0x5aa83c), near);
  paving(cr, {{372, -4}, {598, -4}, {676, 410}, {606, 410}}, Rgb::hex(0xe6dcc4), near);
  flowerBush(cr, {460, 400}, 34, Rgb::hex(0xe0483c), middle, 11);
  flowerBush(cr, {810, 398}, 38, Rgb::hex(0xf29bc8), middle, 12);
  bananaPlant(cr, 40, 380, 190, middle);
  frangipani(cr, 955, 380, 220, near);
  // The rambutan tree, one branch bending down to where the page hangs its fruit.
  broadleafTree(cr, 232, 372, 300, kDeepLeaf, near, 21);
  tube(cr, {{250, 540}, {282, 480}, {289, 432}}, 9, Rgb::hex(0x7a5230), near.ink());
  for (const Pt& p : {Pt{289, 436}, Pt{275, 460}, Pt{298, 470}}) {
    ellipse(cr, p.x, p.y, 16, 9);
    near.fill(cr, kLeaf);
  }
  drawRambutanBunch(cr, {180, 560}, 1.6);
  drawRambutanBunch(cr, {330, 590}, 1.6);
  grassBlades(cr, 0, 1024, -2, 26, Rgb::hex(0x4f9a36), 41);
}

}  // namespace

void addStoryBackdrops(SceneryTable& table) { table["palace_garden"] = inDesign(palaceGarden); }

}  // namespace assetgen
