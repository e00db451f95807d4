// The story's places, each drawn for the page that tells of it, in the page's design space (so
// that a branch meets the fruit hanging from it and a house stands where its wind wheel turns).
// Pictures of another size (the games' boards) show them scaled to cover, centred.
#include <algorithm>
#include <cmath>

#include "cast.h"
#include "figure.h"
#include "landscape.h"
#include "props.h"
#include "rooster.h"
#include "scenery.h"

namespace assetgen {

namespace {

const Rgb kLeaf = Rgb::hex(0x4f9d47);
const Rgb kDeepLeaf = Rgb::hex(0x3f8a45);
const Rgb kGilt = Rgb::hex(0xe8b64a);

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
  for (bool side : {false, true}) {
    cairo_move_to(cr, side ? 624 : 408, -4);
    cairo_line_to(cr, side ? 560 : 498, 318);
  }
  line(cr, Rgb::hex(0xf2c14e), 4);
  // Great pillars in the front, cut by the screen's edges.
  carvedPillar(cr, 14, -20, 800, 30, teak);
  carvedPillar(cr, 1010, -20, 800, 30, teak);
  lightPool(cr, {520, 160}, 520, 200, Rgb::hex(0x2a1a3a), 0.12);
}

// A shaft of light through the canopy, from the upper right.
void sunbeam(cairo_t* cr, double x, double width, double alpha) {
  cairo_move_to(cr, x, 780);
  cairo_line_to(cr, x + width, 780);
  cairo_line_to(cr, x - 260 + width * 2.2, -10);
  cairo_line_to(cr, x - 260, -10);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 780, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.8, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.98, 0.8, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A forest tree trunk from the ground up out of the picture, with buttress roots.
void forestTrunk(cairo_t* cr, double x, double base, double width, const Layer& layer,
                 const Rgb& bark) {
  cairo_move_to(cr, x - width * 1.4, base);
  cairo_curve_to(cr, x - width * 0.7, base + 10, x - width * 0.55, base + 40, x - width * 0.5,
                 base + 90);
  cairo_line_to(cr, x - width * 0.42, 790);
  cairo_line_to(cr, x + width * 0.42, 790);
  cairo_line_to(cr, x + width * 0.5, base + 90);
  cairo_curve_to(cr, x + width * 0.55, base + 40, x + width * 0.7, base + 10, x + width * 1.4,
                 base);
  cairo_close_path(cr);
  layer.fill(cr, bark);
  if (layer.depth != Depth::Far) {
    for (double y = base + 40; y < 760; y += 34) {
      cairo_move_to(cr, x - width * 0.3, y);
      cairo_curve_to(cr, x - width * 0.1, y + 8, x + width * 0.1, y - 6, x + width * 0.3, y + 4);
    }
    line(cr, layer.tint(bark).darker(0.25), 1.4 * layer.scale, 0.7);
  }
}

// A liana hanging in a loop from the canopy.
void liana(cairo_t* cr, double x0, double x1, double low, const Rgb& colour) {
  cairo_move_to(cr, x0, 790);
  cairo_curve_to(cr, x0, low, x1, low, x1, 790);
  line(cr, colour, 4);
  for (double t = 0.2; t < 0.85; t += 0.15) {
    const double x = x0 + (x1 - x0) * t, y = low + (790 - low) * std::pow(2 * t - 1, 2) * 0.75;
    ellipse(cr, x + 6, y - 4, 7, 3.5);
    flat(cr, colour.lighter(0.2));
  }
}

// Deep in the forest: a clearing under the canopy, shafts of light, far trunks in the green haze.
void forestDepths(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xcfe6c4);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze};
  skyGradient(cr, Rgb::hex(0x7fb877), Rgb::hex(0xd5ecc8));
  for (int i = 0; i < 12; ++i)
    forestTrunk(cr, 30 + i * 92 + (i % 3) * 17, 250, 16 + (i % 4) * 5, far, Rgb::hex(0x6a7a5a));
  for (int i = 0; i < 7; ++i) {
    ellipse(cr, i * 170 + 40, 720, 150, 90);
    far.fill(cr, Rgb::hex(0x3f7a3a));
  }
  sunbeam(cr, 760, 90, 0.35);
  sunbeam(cr, 560, 50, 0.25);
  groundBand(cr, 262, 10, 44, Rgb::hex(0x8db65a), Rgb::hex(0x6b8f3a), middle);
  forestTrunk(cr, 120, 240, 56, middle, Rgb::hex(0x7a5a3a));
  forestTrunk(cr, 520, 262, 40, middle, Rgb::hex(0x6f5235));
  forestTrunk(cr, 850, 248, 62, middle, Rgb::hex(0x7a5a3a));
  liana(cr, 150, 330, 520, Rgb::hex(0x4f7a2a));
  liana(cr, 600, 820, 560, Rgb::hex(0x4f7a2a));
  for (const auto& [x, size] :
       {std::pair{40.0, 60.0}, {250.0, 50.0}, {420.0, 44.0}, {760.0, 56.0}, {980.0, 60.0}})
    fernTuft(cr, x, 236, size, middle);
  // The forest floor: a trodden path into the trees.
  cairo_move_to(cr, 300, -4);
  cairo_curve_to(cr, 420, 80, 480, 180, 500, 250);
  cairo_line_to(cr, 560, 250);
  cairo_curve_to(cr, 580, 180, 640, 80, 720, -4);
  cairo_close_path(cr);
  middle.fill(cr, Rgb::hex(0xb59a6a));
  grassBlades(cr, 0, 1024, -2, 22, Rgb::hex(0x4f7a2a), 77);
  lightPool(cr, {640, 150}, 320, 90, Rgb::hex(0xfff6c8), 0.3);
}

// Page 4's clearing: the forest, a flat rock where the guards leave the queen's bundle, and the
// standing guard's neck, which shows between the pictures of his body and of his head.
void forestClearing(cairo_t* cr) {
  forestDepths(cr);
  const Layer near{Depth::Near, Rgb::hex(0xcfe6c4)};
  rock(cr, {600, 112}, 170, 64, Rgb::hex(0x9a9a8e), near);
  const Style& guard = styleFor("pengawal");
  tube(cr, {{292, 486}, {291, 510}}, 16.5, guard.skin, figureInk(33));
}

// A village at the forest's edge in the afternoon: rice terraces on the hills, a bamboo house
// under palms and bananas.
void village(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xf3ecd8);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze}, near{Depth::Near, haze};
  skyGradient(cr, Rgb::hex(0x86c9ee), Rgb::hex(0xfbeed6));
  sunDisc(cr, {160, 660}, 30, Rgb::hex(0xffe9a0));
  softCloud(cr, {420, 700}, 50, Rgb::hex(0xffffff));
  softCloud(cr, {860, 660}, 40, Rgb::hex(0xfffaf0), 0.9);
  mountain(cr, {760, 520}, 330, 300, far, Rgb::hex(0x7d8fa8));
  mountain(cr, {300, 470}, 330, 260, far, Rgb::hex(0x8aa0b0));
  groundBand(cr, 350, 16, 61, Rgb::hex(0x9fcf6a), Rgb::hex(0x8cc060), far);
  riceTerraces(cr, 600, 1030, 300, 350, 3, Layer{Depth::Far, haze, 0.8});
  for (const auto& [x, h, lean] :
       {std::tuple{40.0, 230.0, 0.2}, {780.0, 260.0, -0.3}, {960.0, 240.0, 0.25}})
    coconutPalm(cr, x, 300, h, lean, middle);
  groundBand(cr, 300, 6, 62, Rgb::hex(0xa8d26a), Rgb::hex(0x7cb84a), near);
  villageHouse(cr, 560, 150, 130, 190, middle);
  bambooClump(cr, 980, 150, 260, middle);
  bananaPlant(cr, 870, 150, 200, middle);
  bananaPlant(cr, 110, 170, 190, middle);
  // A bare yard in front of the house.
  cairo_move_to(cr, 160, -4);
  cairo_curve_to(cr, 300, 80, 420, 140, 470, 152);
  cairo_line_to(cr, 680, 152);
  cairo_curve_to(cr, 760, 120, 880, 60, 960, -4);
  cairo_close_path(cr);
  near.fill(cr, Rgb::hex(0xd9c08a));
}

// Page 5's own view of the village: the cassava stalk whose top the boy cuts, the wind wheel's
// pole on the house, and the boy's upper arm.
void villageChores(cairo_t* cr) {
  village(cr);
  const Layer near{Depth::Near, Rgb::hex(0xf3ecd8)};
  tube(cr, {{588, 150}, {582, 244}}, 5, Rgb::hex(0xc9a45a), 1.6);
  const Rgb stem = Rgb::hex(0x8a9a4a), leaf = Rgb::hex(0x5daa3c);
  tube(cr, {{284, 150}, {286, 320}, {287, 486}}, 9, stem, 2);
  for (int i = 0; i < 5; ++i) {
    const double y = 250 + i * 45, dir = i % 2 ? 1 : -1;
    for (int k = 0; k < 5; ++k) {
      const double a = (dir > 0 ? 20 : 160) + (k - 2) * 22;
      const Pt tip{286 + std::cos(a * M_PI / 180) * 44, y + std::sin(a * M_PI / 180) * 30 - 12};
      cairo_move_to(cr, 286, y);
      cairo_curve_to(cr, 286 + dir * 10, y + 10, tip.x, tip.y + 6, tip.x, tip.y);
      cairo_curve_to(cr, tip.x - dir * 6, tip.y - 6, 286, y - 4, 286, y);
      near.fill(cr, leaf.darker(0.05 * k));
    }
  }
  drawPage05Bridges(cr);
}

// A waterfall in the forest in the morning: it falls from a mossy cliff into a pool whose spray
// holds a little rainbow; the egg lies on the rocky bank in front.
void waterfall(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xdff1f8);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze}, near{Depth::Near, haze};
  skyGradient(cr, Rgb::hex(0x8fd0f2), Rgb::hex(0xeaf7f4));
  for (int i = 0; i < 6; ++i) {
    ellipse(cr, i * 200 + 20, 560, 160, 140);
    far.fill(cr, Rgb::hex(0x4f8f4a));
  }
  // The cliff, its face in ledges with moss and ferns.
  cairo_move_to(cr, 200, 200);
  cairo_curve_to(cr, 230, 420, 260, 620, 300, 790);
  cairo_line_to(cr, 760, 790);
  cairo_curve_to(cr, 780, 600, 800, 400, 840, 200);
  cairo_close_path(cr);
  middle.fill(cr, Rgb::hex(0x8a8a80));
  Dice dice(17);
  for (int i = 0; i < 14; ++i) {
    const Pt p{dice.range(240, 800), dice.range(260, 740)};
    if (p.x > 380 && p.x < 560) continue;
    ellipse(cr, p.x, p.y, dice.range(20, 44), dice.range(10, 18));
    middle.fill(cr, Rgb::hex(0x6f9a4a));
  }
  // The falling water: bright streaks over a pale blue sheet.
  cairo_move_to(cr, 400, 790);
  cairo_curve_to(cr, 396, 600, 390, 400, 380, 214);
  cairo_line_to(cr, 560, 214);
  cairo_curve_to(cr, 552, 400, 548, 600, 548, 790);
  cairo_close_path(cr);
  flat(cr, Rgb::hex(0xc6ecf8));
  for (double x = 404; x < 548; x += 14) {
    cairo_move_to(cr, x, 780);
    cairo_curve_to(cr, x - 2, 600, x - 4, 400, x - 10 + (x - 404) * 0.05, 220);
  }
  line(cr, Rgb::hex(0xffffff), 3, 0.8);
  // The pool, the foam at the foot of the fall and the rainbow in its spray.
  ellipse(cr, 470, 190, 330, 48);
  flat(cr, Rgb::hex(0x6fb8d8));
  ellipse(cr, 470, 205, 120, 24);
  flat(cr, Rgb::hex(0xffffff), 0.85);
  for (int i = 0; i < 7; ++i) {
    const Rgb bands[7] = {Rgb::hex(0xff6b6b), Rgb::hex(0xffa94d), Rgb::hex(0xffe066),
                          Rgb::hex(0x8ce99a), Rgb::hex(0x74c0fc), Rgb::hex(0x91a7ff),
                          Rgb::hex(0xd0bfff)};
    cairo_new_path(cr);
    cairo_arc(cr, 470, 200, 90 - i * 4, M_PI * 0.1, M_PI * 0.9);
    line(cr, bands[i], 4, 0.35);
  }
  lightPool(cr, {470, 230}, 180, 60, Rgb::hex(0xffffff), 0.5);
  // Banks of forest on either side, the rocky bank in front.
  broadleafTree(cr, 90, 170, 360, kDeepLeaf, middle, 31);
  broadleafTree(cr, 930, 160, 380, kLeaf, middle, 32);
  bananaPlant(cr, 200, 150, 200, middle);
  bambooClump(cr, 820, 150, 260, middle);
  groundBand(cr, 150, 8, 71, Rgb::hex(0xa6a08a), Rgb::hex(0x8a8470), near);
  for (double x : {120.0, 330.0, 690.0, 880.0}) fernTuft(cr, x, 140, 50, middle);
}

// The family's yard on an early morning: the sun just over the hills, the house, a clothesline
// of washing between bamboo poles, the chicken coop.
void yard(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xfbeed6);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze}, near{Depth::Near, haze};
  skyGradient(cr, Rgb::hex(0x9fd8f4), Rgb::hex(0xffe3b8));
  sunDisc(cr, {110, 430}, 34, Rgb::hex(0xffd98a));
  softCloud(cr, {340, 690}, 46, Rgb::hex(0xfff6e6));
  softCloud(cr, {800, 720}, 56, Rgb::hex(0xfff6e6));
  mountain(cr, {560, 500}, 360, 320, far, Rgb::hex(0x8a92b0));
  groundBand(cr, 380, 14, 81, Rgb::hex(0xaad070), Rgb::hex(0x94c25a), far);
  riceTerraces(cr, -4, 420, 330, 380, 3, Layer{Depth::Far, haze, 0.8});
  coconutPalm(cr, 980, 330, 280, -0.2, middle);
  groundBand(cr, 330, 6, 82, Rgb::hex(0xc9b07a), Rgb::hex(0xb8985e), near);
  villageHouse(cr, 880, 230, 150, 210, middle);
  // The coop: a bamboo cage on legs.
  const Rgb bamboo = Rgb::hex(0xc9a45a);
  box(cr, 36, 160, 150, 110, 12, bamboo.lighter(0.1), 2);
  for (double x = 48; x < 186; x += 14) tube(cr, {{x, 166}, {x, 266}}, 4, bamboo, 1.4);
  cairo_move_to(cr, 26, 270);
  cairo_line_to(cr, 111, 318);
  cairo_line_to(cr, 196, 270);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xb58a4a), 2);
  // The clothesline with a sarong and a cloth already hung.
  for (double x : {690.0, 1000.0}) tube(cr, {{x, 120}, {x, 330}}, 8, bamboo, 1.8);
  cairo_move_to(cr, 690, 318);
  cairo_curve_to(cr, 780, 296, 900, 296, 1000, 318);
  line(cr, Rgb::hex(0x6b5a4a), 2);
  cairo_move_to(cr, 850, 300);
  cairo_line_to(cr, 902, 301);
  cairo_line_to(cr, 900, 230);
  cairo_line_to(cr, 852, 232);
  cairo_close_path(cr);
  Style sarong = styleFor("penontongendut");
  shade(cr, sarong.lowerColour, 2);
  cairo_move_to(cr, 930, 304);
  cairo_line_to(cr, 968, 309);
  cairo_line_to(cr, 962, 262);
  cairo_line_to(cr, 934, 260);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xf2dcae), 2);
  // Long morning shadows across the yard.
  for (double x : {200.0, 600.0}) {
    ellipse(cr, x + 80, 90, 160, 14);
    shadow(cr, 0.12);
  }
  lightPool(cr, {110, 420}, 320, 220, Rgb::hex(0xfff0c8), 0.35);
}

// A crowd of villagers seen from behind a fence: heads and shoulders in a row, hats and scarves.
void crowdRow(cairo_t* cr, double y, double size, const Layer& layer, uint32_t seed) {
  Dice dice(seed);
  const char* folk[] = {"rakyat1", "rakyat2", "rakyat3", "rakyat4", "rakyat5", "penontongendut"};
  for (double x = -10; x < 1040; x += size * dice.range(1.3, 1.7)) {
    const Style& s = styleFor(folk[static_cast<int>(dice.range(0, 5.99))]);
    const double h = y + dice.range(-size * 0.2, size * 0.2);
    roundedRect(cr, x - size * 0.6, h - size * 1.6, size * 1.2, size * 1.5, size * 0.4);
    layer.fill(cr, s.cloth);
    Face face;
    face.mood = dice.next() < 0.5 ? Mood::Joy : Mood::Surprise;
    face.facing = dice.range(-0.5, 0.5);
    drawPersonHead(cr, {x, h}, size * 0.5, s, face, layer.ink() * 0.7);
  }
}

// The village cockfighting ring at midday: a sandy ring inside a low bamboo fence, the crowd
// crammed behind it, a great banyan tree for shade, the village roofs beyond.
void arena(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xeef6f4);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze}, near{Depth::Near, haze};
  skyGradient(cr, Rgb::hex(0x6ec3ee), Rgb::hex(0xe6f6fb));
  softCloud(cr, {260, 710}, 50, Rgb::hex(0xffffff));
  softCloud(cr, {700, 690}, 40, Rgb::hex(0xffffff));
  groundBand(cr, 470, 10, 91, Rgb::hex(0x9ccf7a), Rgb::hex(0x86c06a), far);
  for (double x : {120.0, 360.0, 640.0}) villageHouse(cr, x, 440, 70, 110, far);
  coconutPalm(cr, 520, 450, 240, 0.2, far);
  // The banyan: a huge dark crown with aerial roots hanging from its boughs.
  broadleafTree(cr, 900, 300, 470, kDeepLeaf, middle, 93);
  for (double x = 790; x < 1010; x += 22) {
    cairo_move_to(cr, x, 560);
    cairo_curve_to(cr, x + 4, 480, x - 4, 400, x + 2, 330);
    line(cr, Rgb::hex(0x7a5a3a), 2, 0.8);
  }
  groundBand(cr, 440, 4, 92, Rgb::hex(0xb8cf7a), Rgb::hex(0xa6c46a), middle);
  crowdRow(cr, 420, 26, middle, 94);
  crowdRow(cr, 380, 30, middle, 95);
  bambooFence(cr, -4, 1028, 300, 60, middle);
  groundBand(cr, 300, 2, 96, Rgb::hex(0xe2c99a), Rgb::hex(0xcfb07a), near);
  // The ring itself, trodden sand, and the bench the two spectators stand on.
  ellipse(cr, 560, 170, 380, 120);
  near.fill(cr, Rgb::hex(0xecd5a6));
  ellipse(cr, 560, 170, 330, 95);
  line(cr, Rgb::hex(0xd9b884), 3, 0.7);
  box(cr, 20, 150, 240, 44, 8, Rgb::hex(0x9a6a3a), 2.2);
  for (double x : {40.0, 230.0}) box(cr, x, 100, 14, 52, 3, Rgb::hex(0x7a5230), 2);
  lightPool(cr, {560, 190}, 360, 120, Rgb::hex(0xfff6d8), 0.35);
}

}  // namespace

// A royal parasol (songsong agung): a gilt dome with a fringed rim on a tall pole.
void royalParasol(cairo_t* cr, double x, double base, double top, double half) {
  const Rgb gilt = Rgb::hex(0xe8b64a);
  tube(cr, {{x, base}, {x, top}}, 6, Rgb::hex(0x7a4a22), 1.6);
  cairo_move_to(cr, x - half, top - 10);
  cairo_curve_to(cr, x - half * 0.9, top + half * 0.45, x + half * 0.9, top + half * 0.45, x + half,
                 top - 10);
  cairo_close_path(cr);
  shade(cr, gilt, 2);
  // Its three painted bands and the fringe.
  for (int i = 1; i <= 2; ++i) {
    const double k = i / 3.0;
    cairo_move_to(cr, x - half * (1 - k * 0.45), top - 10 + half * 0.2 * k);
    cairo_curve_to(cr, x - half * 0.5, top + half * 0.1 * k + 6, x + half * 0.5,
                   top + half * 0.1 * k + 6, x + half * (1 - k * 0.45), top - 10 + half * 0.2 * k);
  }
  line(cr, Rgb::hex(0xa8242c), 3);
  for (double fx = x - half + 6; fx < x + half - 2; fx += 11) {
    cairo_move_to(cr, fx - 5, top - 10);
    cairo_line_to(cr, fx, top - 24);
    cairo_line_to(cr, fx + 5, top - 10);
  }
  cairo_close_path(cr);
  shade(cr, gilt.darker(0.12), 1.2);
  ellipse(cr, x, top + half * 0.36, 6, 8);
  shade(cr, gilt.lighter(0.1), 1.4);
}

// The gunungan: the tree-of-life mountain of the shadow play, carved in the screen.
void gunungan(cairo_t* cr, Pt base, double w, double h, const Rgb& colour) {
  cairo_move_to(cr, base.x - w / 2, base.y);
  cairo_curve_to(cr, base.x - w * 0.55, base.y + h * 0.45, base.x - w * 0.18, base.y + h * 0.8,
                 base.x, base.y + h);
  cairo_curve_to(cr, base.x + w * 0.18, base.y + h * 0.8, base.x + w * 0.55, base.y + h * 0.45,
                 base.x + w / 2, base.y);
  cairo_close_path(cr);
  shade(cr, colour, 1.8);
  // The tree in it: a trunk and curling branches.
  cairo_move_to(cr, base.x, base.y + h * 0.12);
  cairo_line_to(cr, base.x, base.y + h * 0.86);
  for (int k = 1; k <= 4; ++k) {
    const double y = base.y + h * (0.2 + k * 0.14), s = w * (0.36 - k * 0.06);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, base.x, y - h * 0.06);
      cairo_curve_to(cr, base.x + side * s * 0.5, y, base.x + side * s, y + h * 0.02,
                     base.x + side * s * 0.9, y + h * 0.08);
    }
  }
  line(cr, colour.darker(0.35), 2.2);
  // The gate at its foot.
  cairo_rectangle(cr, base.x - w * 0.16, base.y + 4, w * 0.32, h * 0.14);
  shade(cr, colour.darker(0.2), 1.6);
}

// The throne room in the late afternoon: red lacquer and gilt, the throne's carved screen with a
// gunungan, royal parasols, high lattice windows throwing the low sun across the floor, and the
// stepped dais the throne stands on.
void throneRoom(cairo_t* cr) {
  const Rgb lacquer = Rgb::hex(0x8e2f26), gilt = Rgb::hex(0xe8b64a);
  const double floorY = 300;
  cairo_rectangle(cr, -2, floorY, 1028, 770 - floorY);
  linear(cr, 0, 768, 0, floorY, lacquer.darker(0.25), lacquer);
  cairo_fill(cr);
  // Lacquered panels framed in gilt.
  for (double x = 12; x < 1024; x += 125) {
    box(cr, x, floorY + 24, 101, 250, 4, lacquer.darker(0.08), 1.4);
    cairo_rectangle(cr, x + 8, floorY + 32, 85, 234);
    line(cr, gilt, 1.4, 0.7);
    // A gilt lozenge with a flower.
    const Pt c{x + 50.5, floorY + 150};
    cairo_move_to(cr, c.x, c.y + 30);
    cairo_line_to(cr, c.x + 22, c.y);
    cairo_line_to(cr, c.x, c.y - 30);
    cairo_line_to(cr, c.x - 22, c.y);
    cairo_close_path(cr);
    shade(cr, gilt.darker(0.1), 1.2);
    ellipse(cr, c.x, c.y, 7, 7);
    shade(cr, lacquer, 1);
  }
  // High lattice windows with the low sun behind them.
  for (const double x : {220.0, 740.0}) {
    archWindow(cr, x, 600, 84, 110, Rgb::hex(0xffe2a6), Rgb::hex(0x6b2a1e));
    lightPool(cr, {x + 42, 650}, 90, 70, Rgb::hex(0xffe7b0), 0.35);
  }
  hallCeiling(cr, 700, lacquer.darker(0.12));
  // The carved screen behind the throne, with its gunungan, and the parasols.
  cairo_rectangle(cr, 382, floorY, 260, 360);
  shade(cr, Rgb::hex(0x6b2a1e), 2);
  cairo_rectangle(cr, 394, floorY + 10, 236, 338);
  shade(cr, lacquer.darker(0.15), 1.4);
  gunungan(cr, {512, 470}, 150, 176, gilt);
  tiledFloor(cr, floorY, Rgb::hex(0xdcc9a4), 512);
  // The dais and its two steps.
  const Rgb stone = Rgb::hex(0xe9dcc0);
  cairo_rectangle(cr, 318, 132, 388, 168);
  linear(cr, 0, 300, 0, 132, stone.darker(0.1), stone);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    const double y = 132 - i * 22, inset = -i * 26;
    cairo_rectangle(cr, 318 + inset, y - 22, 388 - 2 * inset, 22);
    shade(cr, stone.darker(0.06 + i * 0.03), 1.6);
    cairo_move_to(cr, 318 + inset, y - 2);
    cairo_line_to(cr, 706 - inset, y - 2);
    line(cr, gilt, 2, 0.8);
  }
  for (const double x : {334.0, 690.0}) royalParasol(cr, x, 132, 540, 54);
  // The sun's shafts from the windows falling across the room.
  for (const double x : {220.0, 740.0}) {
    cairo_move_to(cr, x + 10, 610);
    cairo_line_to(cr, x + 74, 610);
    cairo_line_to(cr, x + 250, 40);
    cairo_line_to(cr, x + 90, 40);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 610, 0, 40);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.8, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.8, 0.04);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Great pillars in front, cut by the screen's edges.
  carvedPillar(cr, 22, -20, 800, 26, lacquer.lighter(0.05));
  carvedPillar(cr, 1002, -20, 800, 26, lacquer.lighter(0.05));
  // Lamps on stands by the dais.
  for (const double x : {290.0, 734.0}) oilLamp(cr, {x, 150}, 16, true);
}

// A torch (obor) on a bamboo pole, with its glow.
void torch(cairo_t* cr, double x, double base, double height, const Layer& layer) {
  lightPool(cr, {x, base + height + 8}, 60 * layer.scale, 60 * layer.scale, Rgb::hex(0xffc46a),
            0.5);
  tube(cr, {{x, base}, {x, base + height}}, 5 * layer.scale, layer.tint(Rgb::hex(0x6b5030)),
       1.2 * layer.scale);
  cairo_move_to(cr, x, base + height + 22 * layer.scale);
  cairo_curve_to(cr, x - 8 * layer.scale, base + height + 10 * layer.scale, x - 5 * layer.scale,
                 base + height, x, base + height);
  cairo_curve_to(cr, x + 5 * layer.scale, base + height, x + 8 * layer.scale,
                 base + height + 10 * layer.scale, x, base + height + 22 * layer.scale);
  shade(cr, Rgb::hex(0xffb340), 0);
}

// A gong hanging in its carved stand.
void gongStand(cairo_t* cr, double x, double base, double size) {
  const Rgb wood = Rgb::hex(0x7a2a1e), gilt = Rgb::hex(0xe8b64a);
  for (const double side : {-1.0, 1.0}) {
    cairo_rectangle(cr, x + side * size * 1.2 - 5, base, 10, size * 2.6);
    shade(cr, wood, 1.6);
  }
  cairo_move_to(cr, x - size * 1.45, base + size * 2.6);
  cairo_curve_to(cr, x - size * 0.6, base + size * 2.9, x + size * 0.6, base + size * 2.9,
                 x + size * 1.45, base + size * 2.6);
  cairo_line_to(cr, x + size * 1.45, base + size * 2.45);
  cairo_line_to(cr, x - size * 1.45, base + size * 2.45);
  cairo_close_path(cr);
  shade(cr, gilt, 1.6);
  cairo_move_to(cr, x, base + size * 2.45);
  cairo_line_to(cr, x, base + size * 2.1);
  line(cr, Rgb::hex(0x3a2a20), 2);
  ellipse(cr, x, base + size * 1.25, size * 0.9, size * 0.9);
  shade(cr, Rgb::hex(0xc9952f), 1.8);
  ellipse(cr, x, base + size * 1.25, size * 0.28, size * 0.28);
  shade(cr, Rgb::hex(0xe8b64a), 1.4);
}

// The palace's pendopo at night, where the king receives Bayuseta: the open pavilion's stepped
// ceiling and its pillars lit by hanging lamps, a gong at the back, and beyond the open sides the
// courtyard under the moon with torches and the dark roofs of the palace.
void pendopoNight(cairo_t* cr) {
  skyGradient(cr, Rgb::hex(0x141d3a), Rgb::hex(0x33466e));
  stars(cr, 420, 60, 1010);
  moonDisc(cr, {868, 600}, 34);
  const Layer far{Depth::Far, Rgb::hex(0x33466e)};
  const Layer middle{Depth::Middle, Rgb::hex(0x33466e)};
  // The palace roofs and trees across the courtyard, dark against the sky.
  for (const double x : {140.0, 512.0, 884.0})
    joglo(cr, x, 372, 150, 80, far.tint(Rgb::hex(0x4a3a3a)), far);
  uint32_t seed = 31;
  for (const double x : {40.0, 330.0, 700.0, 1000.0})
    broadleafTree(cr, x, 330, 120, Rgb::hex(0x2f4a3a), far, seed++);
  groundBand(cr, 340, 4, 10, Rgb::hex(0x3a4a3a), Rgb::hex(0x344232), middle);
  for (const double x : {60.0, 300.0, 720.0, 960.0}) torch(cr, x, 320, 40, middle);
  // The pavilion's floor, raised above the courtyard, and its edge.
  tiledFloor(cr, 300, Rgb::hex(0xb08e68), 512);
  cairo_rectangle(cr, -2, 292, 1028, 12);
  shade(cr, Rgb::hex(0x6b4a30), 1.6);
  // Reflections of the lamps on the polished floor.
  for (const double x : {200.0, 512.0, 824.0})
    lightPool(cr, {x, 200}, 170, 70, Rgb::hex(0xffd98a), 0.3);
  gongStand(cr, 600, 300, 26);
  // The stepped ceiling (tumpang sari) over the pavilion and its four great pillars.
  hallCeiling(cr, 640, Rgb::hex(0x6b3a22));
  const Rgb pillar = Rgb::hex(0x8a2f22);
  for (const double x : {430.0, 594.0}) carvedPillar(cr, x, 298, 646, 12, pillar);
  for (const double x : {200.0, 512.0, 824.0}) {
    lightPool(cr, {x, 560}, 120, 110, Rgb::hex(0xffd98a), 0.35);
    cairo_move_to(cr, x, 640);
    cairo_line_to(cr, x, 590);
    line(cr, Rgb::hex(0x6b4420), 1.6);
    oilLamp(cr, {x, 572}, 24, true);
  }
  carvedPillar(cr, 20, -20, 660, 26, pillar.lighter(0.05));
  carvedPillar(cr, 1004, -20, 660, 26, pillar.lighter(0.05));
  // Warm lamplight in the pavilion, the night's blue at the edges.
  lightPool(cr, {512, 420}, 600, 360, Rgb::hex(0xffc46a), 0.12);
}

// The palace's fruit garden on a bright afternoon, where the fight was held: a mango tree and a
// guava tree whose crowns carry the page's fruit, the garden wall and its split gate, the king's
// garden throne under a parasol, and white feathers of the beaten rooster on the lawn.
void fruitGarden(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xf4ecd6);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze}, near{Depth::Near, haze};
  skyGradient(cr, Rgb::hex(0x7cc6ee), Rgb::hex(0xf8ecd0));
  sunDisc(cr, {640, 716}, 30, Rgb::hex(0xfff0b0));
  softCloud(cr, {430, 720}, 40, Rgb::hex(0xffffff));
  softCloud(cr, {860, 700}, 54, Rgb::hex(0xfffaf0), 0.9);
  mountain(cr, {700, 560}, 420, 300, far, Rgb::hex(0x8496b0));
  groundBand(cr, 430, 10, 111, Rgb::hex(0xa6d27a), Rgb::hex(0x94c46a), far);
  // The palace's roofs beyond the garden wall.
  joglo(cr, 420, 470, 120, 70, far.tint(Rgb::hex(0x9a4a34)), far);
  joglo(cr, 760, 480, 150, 90, far.tint(Rgb::hex(0x9a4a34)), far);
  // The garden wall of red brick with its split gate (candi bentar).
  const Rgb brick = Rgb::hex(0xc0643e);
  cairo_rectangle(cr, -4, 396, 1032, 44);
  middle.fill(cr, brick);
  for (double y = 406; y < 440; y += 11) {
    cairo_move_to(cr, -4, y);
    cairo_line_to(cr, 1028, y);
  }
  line(cr, brick.darker(0.2), 1, 0.6);
  for (const double side : {-1.0, 1.0}) {
    const double x = 435 + side * 34;
    cairo_move_to(cr, x, 396);
    cairo_line_to(cr, x, 500);
    cairo_line_to(cr, x + side * 14, 520);
    cairo_line_to(cr, x + side * 40, 506);
    cairo_line_to(cr, x + side * 52, 470);
    cairo_line_to(cr, x + side * 60, 396);
    cairo_close_path(cr);
    middle.fill(cr, brick.darker(0.04));
  }
  groundBand(cr, 396, 4, 112, Rgb::hex(0x9bd35a), Rgb::hex(0x6cb440), near);
  // The mango tree (dark, long leaves) and the guava tree (paler, its bark mottled).
  broadleafTree(cr, 190, 372, 430, Rgb::hex(0x3f8a45), near, 111);
  broadleafTree(cr, 540, 378, 360, Rgb::hex(0x6ab04a), near, 112);
  for (const Pt& p : {Pt{536, 430}, Pt{546, 470}, Pt{532, 500}}) {
    ellipse(cr, p.x, p.y, 5, 8);
    flat(cr, Rgb::hex(0xd9b48a), 0.8);
  }
  // The stalks the fruit hang from.
  for (const Pt& p : {Pt{200, 752}, Pt{100, 680}, Pt{300, 660}, Pt{433, 676}, Pt{513, 726},
                      Pt{500, 626}, Pt{622, 646}}) {
    cairo_move_to(cr, p.x, p.y);
    cairo_line_to(cr, p.x + 2, p.y + 18);
    line(cr, Rgb::hex(0x5a3a22), 2);
  }
  // A stone path across the lawn.
  paving(cr, {{300, -4}, {520, -4}, {470, 396}, {400, 396}}, Rgb::hex(0xe6dcc4), near);
  // The garden throne on its dais, under a parasol.
  royalParasol(cr, 866, 380, 712, 70);
  const Rgb stone = Rgb::hex(0xe9dcc0);
  cairo_rectangle(cr, 660, 150, 330, 30);
  shade(cr, stone.darker(0.06), 1.8);
  cairo_move_to(cr, 660, 176);
  cairo_line_to(cr, 990, 176);
  line(cr, kGilt, 2, 0.8);
  cairo_move_to(cr, 800, 390);
  cairo_line_to(cr, 800, 600);
  cairo_curve_to(cr, 800, 640, 830, 660, 866, 662);
  cairo_curve_to(cr, 902, 660, 932, 640, 932, 600);
  cairo_line_to(cr, 932, 390);
  cairo_close_path(cr);
  shade(cr, kGilt, 2.2);
  cairo_rectangle(cr, 814, 400, 104, 200);
  shade(cr, Rgb::hex(0xa8242c), 1.6);
  for (const double x : {806.0, 924.0}) {
    cairo_rectangle(cr, x - 6, 180, 12, 212);
    shade(cr, kGilt.darker(0.1), 1.8);
  }
  cairo_rectangle(cr, 790, 380, 152, 22);
  shade(cr, kGilt.darker(0.12), 2);
  cairo_rectangle(cr, 682, 160, 110, 16);
  shade(cr, Rgb::hex(0xa8242c), 1.6);
  // White feathers of the beaten rooster, and the ring's rope on its pegs.
  for (const auto& [x, y, a] : {std::tuple{420.0, 200.0, 0.4},
                                {470.0, 168.0, -0.6},
                                {560.0, 230.0, 1.2},
                                {380.0, 120.0, -1.1}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    cairo_move_to(cr, -12, 0);
    cairo_curve_to(cr, -6, 6, 6, 6, 12, 0);
    cairo_curve_to(cr, 6, -4, -6, -4, -12, 0);
    cairo_restore(cr);
    shade(cr, Rgb::hex(0xf7f4ea), 1.2);
  }
  drawPage11Bridges(cr);
  lightPool(cr, {640, 700}, 420, 260, Rgb::hex(0xfff4d0), 0.25);
}

// The palace courtyard on the day of rejoicing, in the golden light of late afternoon: the great
// pendopo behind the royal family, festival banners, a wooden stand at the upper left where the
// people cheer (its tiers are where they stand), garlands and petals on the paving, and the jago
// at its master's feet.
void courtyardFeast(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xfbe8c8);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze}, near{Depth::Near, haze};
  skyGradient(cr, Rgb::hex(0x86c6ec), Rgb::hex(0xfde3b4));
  sunDisc(cr, {960, 600}, 30, Rgb::hex(0xffe49a));
  softCloud(cr, {700, 716}, 50, Rgb::hex(0xfff8ec));
  mountain(cr, {860, 560}, 420, 260, far, Rgb::hex(0x8f98b4));
  groundBand(cr, 440, 8, 121, Rgb::hex(0xb2d27e), Rgb::hex(0xa0c46c), far);
  for (const double x : {560.0, 1000.0}) coconutPalm(cr, x, 430, 230, x < 800 ? 0.25 : -0.3, far);
  pendopo(cr, 780, 360, 260, 300, middle);
  // In the hall behind, a guard leads the wicked concubine and healer away, heads bowed.
  for (const auto& [who, x, mood] : {std::tuple{"pengawal2", 700.0, Mood::Calm},
                                     {"tabib", 676.0, Mood::Sorrow},
                                     {"selir", 652.0, Mood::Sorrow}}) {
    Figure f = standingFigure(styleFor(who), {x, 440}, 7, 384);
    Face face;
    face.mood = mood;
    face.facing = 0.6;
    f.face(face);
    f.drawWhole(cr);
  }
  groundBand(cr, 360, 3, 122, Rgb::hex(0xe8d6ae), Rgb::hex(0xd8c08e), near);
  paving(cr, {{500, -4}, {1028, -4}, {1028, 360}, {560, 360}}, Rgb::hex(0xeadfc6), near);
  uint32_t seed = 123;
  for (const double x : {540.0, 700.0, 1000.0})
    banner(cr, x, 340, 330, seed++ % 2 ? Rgb::hex(0xc8323c) : Rgb::hex(0xf2c14e), middle);
  // The people's stand: three tiers of planks on posts, a woven back wall and a roof of tiles.
  const Rgb wood = Rgb::hex(0x9a6a3a), bamboo = Rgb::hex(0xd9b46a);
  cairo_rectangle(cr, -4, 360, 500, 330);
  middle.fill(cr, bamboo);
  for (double x = 10; x < 496; x += 16) {
    cairo_move_to(cr, x, 360);
    cairo_line_to(cr, x, 690);
  }
  line(cr, bamboo.darker(0.2), 1.2, 0.7);
  struct Tier {
    double top, right;
  };
  for (const Tier& tier : {Tier{548, 492}, Tier{442, 262}, Tier{366, 200}}) {
    cairo_rectangle(cr, -4, tier.top - 60, tier.right + 4, 60);
    shade(cr, wood.darker(0.12), 1.8);
    cairo_rectangle(cr, -4, tier.top - 10, tier.right + 8, 12);
    shade(cr, wood.lighter(0.08), 1.8);
    for (double x = 30; x < tier.right; x += 90) {
      cairo_rectangle(cr, x, tier.top - 60, 10, 50);
      shade(cr, wood.darker(0.25), 1.2);
    }
  }
  for (const double x : {4.0, 250.0, 486.0}) {
    cairo_rectangle(cr, x - 6, 300, 12, 400);
    shade(cr, wood.darker(0.05), 1.8);
  }
  cairo_move_to(cr, -4, 690);
  cairo_line_to(cr, 530, 690);
  cairo_line_to(cr, 500, 740);
  cairo_line_to(cr, -4, 740);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xb8503a), 2);
  // Garlands of flowers along the stand's roof and a string of pennants across the courtyard.
  for (int i = 0; i < 10; ++i) {
    const double x0 = i * 52.0;
    cairo_move_to(cr, x0, 690);
    cairo_curve_to(cr, x0 + 14, 672, x0 + 38, 672, x0 + 52, 690);
    line(cr, Rgb::hex(0x5aa83c), 3);
    ellipse(cr, x0 + 26, 676, 5, 5);
    shade(cr, i % 2 ? Rgb::hex(0xf29bc8) : Rgb::hex(0xfdf2f6), 1);
  }
  for (int i = 0; i < 12; ++i) {
    const double x = 540 + i * 40, y = 640 - std::sin(i / 11.0 * M_PI) * 40;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 30, y - 2);
    cairo_line_to(cr, x + 15, y - 26);
    cairo_close_path(cr);
    shade(cr,
          i % 3 == 0   ? Rgb::hex(0xc8323c)
          : i % 3 == 1 ? Rgb::hex(0xf2c14e)
                       : Rgb::hex(0x2e9e8f),
          1.2);
  }
  // Petals thrown by the crowd, and the jago standing proud by its master.
  Dice dice(124);
  for (int i = 0; i < 40; ++i) {
    ellipse(cr, dice.range(20, 1000), dice.range(10, 340), 4, 2.5);
    flat(cr, i % 2 ? Rgb::hex(0xf29bc8) : Rgb::hex(0xfff4f8), 0.9);
  }
  const RoosterLook jago = roosterLook(styleFor("jago"));
  roosterTail(cr, jago, {338, 236}, 160, 54, 1.8);
  roosterBody(cr, jago, {364, 222}, 34, 24, 1, {380, 252}, 176, 1.8);
  roosterWing(cr, jago, {372, 230}, {342, 214}, 9, 1.8);
  roosterHead(cr, jago, {386, 262}, 9, 1, {380, 248}, true, true, 1.8);
  lightPool(cr, {900, 560}, 460, 300, Rgb::hex(0xffe6b0), 0.25);
}

// The menu's view of the story's country: the palace among palms under the volcano, rice terraces
// beyond, a meadow in front where the hero stands; calm, so the title and buttons stay clear.
void menuView(cairo_t* cr) {
  const Rgb haze = Rgb::hex(0xe6f4f8);
  const Layer far{Depth::Far, haze}, middle{Depth::Middle, haze}, near{Depth::Near, haze};
  skyGradient(cr, Rgb::hex(0x74c2ec), Rgb::hex(0xeaf6f8));
  sunDisc(cr, {930, 650}, 36, Rgb::hex(0xfff1a8));
  softCloud(cr, {200, 680}, 56, Rgb::hex(0xffffff));
  softCloud(cr, {620, 720}, 40, Rgb::hex(0xffffff), 0.85);
  mountain(cr, {300, 560}, 400, 330, far, Rgb::hex(0x7391ae));
  mountain(cr, {900, 500}, 400, 240, far, Rgb::hex(0x819eb2));
  groundBand(cr, 420, 12, 131, Rgb::hex(0xa6d47e), Rgb::hex(0x90c66a), far);
  riceTerraces(cr, 420, 1030, 360, 420, 3, Layer{Depth::Far, haze, 0.8});
  for (const auto& [x, h, lean] :
       {std::tuple{60.0, 260.0, 0.25}, {380.0, 230.0, -0.2}, {990.0, 250.0, -0.3}})
    coconutPalm(cr, x, 360, h, lean, middle);
  pendopo(cr, 760, 360, 210, 200, middle);
  bananaPlant(cr, 560, 350, 150, middle);
  groundBand(cr, 350, 6, 132, Rgb::hex(0x9bd35a), Rgb::hex(0x62b040), near);
  paving(cr, {{640, -4}, {880, -4}, {800, 352}, {720, 352}}, Rgb::hex(0xe6dcc4), near);
  flowerBush(cr, {90, 340}, 34, Rgb::hex(0xf29bc8), middle, 133);
  flowerBush(cr, {960, 330}, 40, Rgb::hex(0xe0483c), middle, 134);
  grassBlades(cr, 0, 1024, -2, 24, Rgb::hex(0x4f9a36), 135);
}

void addStoryBackdrops(SceneryTable& table) {
  table["palace_garden"] = inDesign(palaceGarden);
  table["bedroom"] = inDesign(bedroom);
  table["palace_hall"] = inDesign(palaceHall);
  table["forest"] = inDesign(forestDepths);
  table["forest_clearing"] = inDesign(forestClearing);
  table["village"] = inDesign(village);
  table["village_chores"] = inDesign(villageChores);
  table["waterfall"] = inDesign(waterfall);
  table["yard"] = inDesign(yard);
  table["arena"] = inDesign(arena);
  table["throne_room"] = inDesign(throneRoom);
  table["pendopo_night"] = inDesign(pendopoNight);
  table["fruit_garden"] = inDesign(fruitGarden);
  table["courtyard"] = inDesign(courtyardFeast);
  table["menu"] = inDesign(menuView);
}

}  // namespace assetgen
