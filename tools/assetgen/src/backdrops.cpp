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

// The view through a window: a patch of garden under the sky.
void windowView(cairo_t* cr, double x, double y, double w, double h) {
  const Layer far{Depth::Far, Rgb::hex(0xe3f3f8)};
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h);
  setColour(cr, Rgb::hex(0xaadcf2));
  cairo_fill(cr);
  softCloud(cr, {x + w * 0.3, y + h * 0.8}, w * 0.18, Rgb::hex(0xffffff));
  broadleafTree(cr, x + w * 0.25, y, h * 0.55, kLeaf, far, 7);
  broadleafTree(cr, x + w * 0.8, y, h * 0.45, kDeepLeaf, far, 8);
  cairo_restore(cr);
}

// The concubine's bedroom in the palace, by day: carved teak walls, an arched window onto the
// garden, batik curtains and a lamp on its bracket.
void bedroom(cairo_t* cr) {
  const Rgb teak = Rgb::hex(0xa0683a);
  teakWall(cr, 230, teak, 170);
  windowView(cr, 70, 300, 150, 280);
  archWindow(cr, 62, 292, 166, 300, Rgb::hex(0xaadcf2), teak.darker(0.25));
  cairo_save(cr);
  cairo_rectangle(cr, 71, 301, 148, 282);
  cairo_clip(cr);
  windowView(cr, 71, 301, 148, 282);
  cairo_restore(cr);
  lightPool(cr, {170, 200}, 260, 90, Rgb::hex(0xfff2c8), 0.35);
  batikHanging(cr, -6, 768, 70, 430, Rgb::hex(0x7a3f8a), Rgb::hex(0xf2c6e0));
  batikHanging(cr, 236, 768, 56, 380, Rgb::hex(0x7a3f8a), Rgb::hex(0xf2c6e0));
  oilLamp(cr, {600, 560}, 18, true);
  woodFloor(cr, 230, Rgb::hex(0xc48a50), 560);
  // A woven mat under the bed.
  cairo_move_to(cr, 380, 30);
  cairo_line_to(cr, 1030, 30);
  cairo_line_to(cr, 1030, 190);
  cairo_line_to(cr, 470, 190);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xd9b77a), 1.6);
}

// A hanging oil lamp on its chain from the ceiling.
void hangingLamp(cairo_t* cr, double x, double top, double drop) {
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x, top - drop);
  line(cr, Rgb::hex(0x6b4420), 1.6);
  oilLamp(cr, {x, top - drop - 8}, 14, true);
}

// The ceiling of a joglo hall seen from inside: stepped beams (tumpang sari) over the room.
void hallCeiling(cairo_t* cr, double bottom, const Rgb& wood) {
  for (int i = 0; i < 4; ++i) {
    const double y = bottom + i * 26, inset = i * 60;
    cairo_rectangle(cr, -2 + inset, y, 1028 - 2 * inset, 26);
    shade(cr, wood.darker(0.06 * i), 1.8);
    for (double x = 20 + inset; x < 1010 - inset; x += 48) {
      cairo_move_to(cr, x, y + 6);
      cairo_line_to(cr, x + 20, y + 20);
    }
    line(cr, Rgb::hex(0xf2c14e), 1.6, 0.8);
  }
  cairo_rectangle(cr, -2, bottom + 104, 1028, 772 - bottom - 104);
  shade(cr, wood.darker(0.3), 0);
}

// The palace's audience hall by day: carved teak walls, great pillars, a red carpet running to
// the open door at the back through which the queen is taken out.
void palaceHall(cairo_t* cr) {
  const Rgb teak = Rgb::hex(0xa0683a);
  teakWall(cr, 318, teak, 150);
  // The open door at the back, bright with the day outside.
  cairo_rectangle(cr, 852, 318, 120, 250);
  setColour(cr, Rgb::hex(0xbfe6f2));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 852, 318, 120, 250);
  cairo_clip(cr);
  const Layer far{Depth::Far, Rgb::hex(0xe3f3f8)};
  groundBand(cr, 360, 6, 9, Rgb::hex(0x9ccf7a), Rgb::hex(0x86c06a), far);
  coconutPalm(cr, 930, 350, 190, 0.2, far);
  cairo_restore(cr);
  cairo_rectangle(cr, 840, 318, 144, 264);
  cairo_rectangle(cr, 852, 318, 120, 250);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  shade(cr, teak.darker(0.2), 1.8);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  lightPool(cr, {900, 300}, 200, 60, Rgb::hex(0xfff6d8), 0.5);
  hallCeiling(cr, 610, teak.darker(0.1));
  for (double x : {70.0, 330.0, 690.0}) carvedPillar(cr, x, 318, 612, 17, teak.darker(0.05));
  hangingLamp(cr, 200, 610, 60);
  hangingLamp(cr, 520, 610, 40);
  tiledFloor(cr, 318, Rgb::hex(0xe8d8bc), 520);
  // The red carpet with a gold border, narrowing to the back.
  cairo_move_to(cr, 392, -4);
  cairo_line_to(cr, 640, -4);
  cairo_line_to(cr, 566, 318);
  cairo_line_to(cr, 492, 318);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xb8282e), 1.8);
  for (double side : {0.0, 1.0}) {
    cairo_move_to(cr, side ? 624 : 408, -4);
    cairo_line_to(cr, side ? 560 : 498, 318);
  }
  line(cr, Rgb::hex(0xf2c14e), 4);
  // Great pillars in the front, cut by the screen's edges.
  carvedPillar(cr, 14, -20, 800, 30, teak);
  carvedPillar(cr, 1010, -20, 800, 30, teak);
  lightPool(cr, {520, 160}, 520, 200, Rgb::hex(0x2a1a3a), 0.12);
}

}  // namespace

void addStoryBackdrops(SceneryTable& table) {
  table["palace_garden"] = inDesign(palaceGarden);
  table["bedroom"] = inDesign(bedroom);
  table["palace_hall"] = inDesign(palaceHall);
}

}  // namespace assetgen
