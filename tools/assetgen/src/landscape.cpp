/*
 * Paints the scenery and room parts of illustrated pages with cairo, on a page 1024 wide and 768
 * high whose y axis points up. Outdoor pieces take a Layer, which turns one base colour into a
 * hazed, outlined or shaded look by depth, while indoor pieces use fixed sizes and line widths.
 * Scattered detail comes from Dice, seeded by the caller or from the position, so a picture
 * repeats exactly. Nothing is sorted between calls: each function paints over what is already
 * there, so callers must work from back to front.
 */
#include "landscape.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

const Rgb kWhite = Rgb::hex(0xffffff);
const Rgb kGold = Rgb::hex(0xf2c14e);
const Rgb kBark = Rgb::hex(0x7a5230);

double rad(double degrees) { return degrees * M_PI / 180; }

}  // namespace

// Sets the source only; the caller still has to fill its path. Beyond the two end points cairo
// extends the end colours. The context holds its own reference to the pattern, so the local one
// can be dropped at once.
void linear(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& a, const Rgb& b) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Haze is strong for Far and slight for Middle, while Near leaves the switch and returns the
// colour unchanged. Detail drawn with flat or line gets no haze by itself, so its colour has to
// pass through here first.
Rgb Layer::tint(const Rgb& colour) const {
  switch (depth) {
    case Depth::Far:
      return colour.mix(haze, 0.55);
    case Depth::Middle:
      return colour.mix(haze, 0.12);
    case Depth::Near:
      break;
  }
  return colour;
}

// Outline width for the depth. Zero means no outline at all, and groundBand tests for exactly
// that.
double Layer::ink() const {
  switch (depth) {
    case Depth::Far:
      return 0;
    case Depth::Middle:
      return 1.6 * scale;
    case Depth::Near:
      break;
  }
  return 2.2 * scale;
}

// Paints the current path in the style of the layer's depth. Pass the raw colour: it is tinted
// here, and a colour tinted beforehand would be hazed twice.
void Layer::fill(cairo_t* cr, const Rgb& colour) const {
  const Rgb c = tint(colour);
  if (depth == Depth::Far) {
    flat(cr, c);
    return;
  }
  if (depth == Depth::Middle) {
    // The outline is kept aside and put back after the shading, so that line has a path to stroke.
    // A path from cairo_copy_path belongs to the caller and must be destroyed.
    cairo_path_t* path = cairo_copy_path(cr);
    shade(cr, c, 0);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    line(cr, c.darker(0.35), ink());
    return;
  }
  shade(cr, c, ink());
}

// A linear congruential step. The low bits of such a generator repeat quickly, so the lowest 8 are
// dropped, and for a 32-bit state the remaining 24 divided by 2^24 give a value from 0 up to but
// not including 1. From state 0 the next state is 1013904223 and the result 3960563 / 16777216,
// about 0.236. Adding or removing one draw shifts all later ones.
double Dice::next() {
  state_ = state_ * 1664525u + 1013904223u;
  return (state_ >> 8) / 16777216.0;
}

// The rectangle runs 2 units over each page edge so that no unpainted border can show. Below y =
// 250 the horizon colour simply continues.
void skyGradient(cairo_t* cr, const Rgb& top, const Rgb& horizon) {
  cairo_rectangle(cr, -2, -2, 1028, 772);
  linear(cr, 0, 768, 0, 250, top, horizon);
  cairo_fill(cr);
}

// The glow goes down first and the disc over it. Its gradient begins at 0.8 r, inside the disc, so
// the halo is already fading at the rim: its opacity there is 0.5625, down from 0.6.
void sunDisc(cairo_t* cr, Pt c, double r, const Rgb& colour) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, r * 0.8, c.x, c.y, r * 4);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.9, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.9, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, c.x, c.y, r * 4, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  ellipse(cr, c.x, c.y, r, r);
  shade(cr, colour, 0);
}

void moonDisc(cairo_t* cr, Pt c, double r) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, r, c.x, c.y, r * 3.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.98, 0.85, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.98, 0.85, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, c.x, c.y, r * 3.5, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  ellipse(cr, c.x, c.y, r, r);
  flat(cr, Rgb::hex(0xfff4c8));
  // Each row holds x offset, y offset and radius as fractions of r. All three craters stay inside
  // the disc; the first reaches about 0.58 r from the centre.
  const double craters[3][3] = {{-0.3, 0.2, 0.22}, {0.25, -0.3, 0.15}, {0.1, 0.35, 0.1}};
  for (const auto& k : craters) {
    ellipse(cr, c.x + k[0] * r, c.y + k[1] * r, k[2] * r, k[2] * r);
    flat(cr, Rgb::hex(0xe8dcae));
  }
}

// The four puffs are collected in one path and filled once. Filling them one by one would make a
// translucent cloud denser wherever two puffs overlap. The new path at the start keeps a leftover
// path of the caller out of that fill.
void softCloud(cairo_t* cr, Pt c, double s, const Rgb& colour, double alpha) {
  cairo_new_path(cr);
  ellipse(cr, c.x, c.y + s * 0.12, s, s * 0.42);
  ellipse(cr, c.x - s * 0.45, c.y + s * 0.3, s * 0.45, s * 0.36);
  ellipse(cr, c.x + s * 0.2, c.y + s * 0.45, s * 0.55, s * 0.45);
  ellipse(cr, c.x + s * 0.7, c.y + s * 0.2, s * 0.42, s * 0.32);
  setColour(cr, colour, alpha);
  cairo_fill(cr);
  // A shaded underside.
  ellipse(cr, c.x + s * 0.1, c.y - s * 0.12, s * 0.9, s * 0.14);
  setColour(cr, colour.darker(0.08), alpha * 0.6);
  cairo_fill(cr);
}

// Scatters the stars between the height above and the top of the page. Position, size and opacity
// come from the same dice in a fixed order, so a larger count keeps the earlier stars and adds new
// ones.
void stars(cairo_t* cr, double above, int count, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const double x = dice.range(0, 1024), y = dice.range(above, 768), r = dice.range(0.8, 2.2);
    ellipse(cr, x, y, r, r);
    flat(cr, Rgb::hex(0xfff8d0), dice.range(0.5, 1));
  }
}

// The slopes meet a small rounded cap that is 0.16 of half wide. Its control points sit 0.03 h
// above the peak, and a cubic curve reaches three quarters of that, so the summit ends about
// 0.0225 h over peak.y.
void mountain(cairo_t* cr, Pt peak, double baseY, double half, const Layer& layer,
              const Rgb& colour) {
  const double h = peak.y - baseY;
  cairo_move_to(cr, peak.x - half, baseY);
  cairo_curve_to(cr, peak.x - half * 0.55, baseY + h * 0.2, peak.x - half * 0.2, baseY + h * 0.8,
                 peak.x - half * 0.08, peak.y);
  cairo_curve_to(cr, peak.x - half * 0.03, peak.y + h * 0.03, peak.x + half * 0.03,
                 peak.y + h * 0.03, peak.x + half * 0.08, peak.y);
  cairo_curve_to(cr, peak.x + half * 0.2, baseY + h * 0.8, peak.x + half * 0.55, baseY + h * 0.2,
                 peak.x + half, baseY);
  cairo_close_path(cr);
  layer.fill(cr, colour);
  // The lit side is a little paler.
  cairo_move_to(cr, peak.x - half * 0.08, peak.y);
  // This retraces the left slope with its control points in reverse order, so the pale strip
  // follows the silhouette exactly before it turns back along an inner curve.
  cairo_curve_to(cr, peak.x - half * 0.2, baseY + h * 0.8, peak.x - half * 0.55, baseY + h * 0.2,
                 peak.x - half, baseY);
  cairo_line_to(cr, peak.x - half * 0.35, baseY);
  cairo_curve_to(cr, peak.x - half * 0.15, baseY + h * 0.5, peak.x - half * 0.05, baseY + h * 0.85,
                 peak.x - half * 0.08, peak.y);
  flat(cr, layer.tint(colour).lighter(0.12), 0.7);
}

// A strip of land from a wavy crest down past the bottom of the page. The sides and floor of the
// shape lie 4 units outside the page, so the outline stroked around the whole shape is seen only
// along the crest.
void groundBand(cairo_t* cr, double crestY, double wave, uint32_t seed, const Rgb& top,
                const Rgb& bottom, const Layer& layer) {
  Dice dice(seed);
  cairo_move_to(cr, -4, -4);
  cairo_line_to(cr, -4, crestY + dice.range(-wave, wave));
  for (int i = 1; i <= 6; ++i) {
    // Six curves of 172 units each lead from -4 to 1028. The first ends at x = 168 with control
    // points at 48 and 118.
    const double x = i * 1032.0 / 6 - 4;
    cairo_curve_to(cr, x - 120, crestY + dice.range(0, wave), x - 50, crestY + dice.range(0, wave),
                   x, crestY + dice.range(-wave, wave));
  }
  cairo_line_to(cr, 1028, -4);
  cairo_close_path(cr);
  // cairo_fill clears the path, so a copy is kept for the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  linear(cr, 0, crestY + wave, 0, 0, layer.tint(top), layer.tint(bottom));
  cairo_fill(cr);
  if (layer.ink() > 0) {
    cairo_append_path(cr, path);
    line(cr, layer.tint(top).darker(layer.depth == Depth::Near ? 0.5 : 0.25), layer.ink() * 0.8);
  }
  cairo_path_destroy(path);
}

// Steps are painted from the top downwards, so a lower step covers the one above where their
// curved edges overlap. Each edge is an S curve whose direction alternates with i. With y0 = 0, y1
// = 100 and 4 steps, the first spans 100 to 75 and its control points are moved by 8.75.
void riceTerraces(cairo_t* cr, double x0, double x1, double y0, double y1, int steps,
                  const Layer& layer) {
  const Rgb rice = Rgb::hex(0x9bcf53), water = Rgb::hex(0xbfe6f2);
  for (int i = 0; i < steps; ++i) {
    const double top = y1 - (y1 - y0) * i / steps, bottom = y1 - (y1 - y0) * (i + 1) / steps;
    const double bow = (top - bottom) * 0.35 * (i % 2 ? 1 : -1);
    cairo_move_to(cr, x0, top);
    cairo_curve_to(cr, (x0 * 2 + x1) / 3, top + bow, (x0 + x1 * 2) / 3, top - bow, x1, top);
    cairo_line_to(cr, x1, bottom);
    cairo_curve_to(cr, (x0 + x1 * 2) / 3, bottom - bow, (x0 * 2 + x1) / 3, bottom + bow, x0,
                   bottom);
    cairo_close_path(cr);
    layer.fill(cr, rice.darker(i * 0.03));
    // The water of the paddy shines along the step's edge.
    cairo_move_to(cr, x0, top - 3);
    cairo_curve_to(cr, (x0 * 2 + x1) / 3, top + bow - 3, (x0 + x1 * 2) / 3, top - bow - 3, x1,
                   top - 3);
    line(cr, layer.tint(water), 2.2 * layer.scale, 0.9);
    // Rows of young rice.
    Dice dice(static_cast<uint32_t>(i * 97 + 13));
    for (double x = x0 + 8; x < x1; x += 14 * layer.scale) {
      const double y = bottom + (top - bottom) * dice.range(0.25, 0.7);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 2, y + 5 * layer.scale);
    }
    line(cr, layer.tint(rice.darker(0.3)), 1.2 * layer.scale, 0.7);
  }
}

// Builds the tree from back to front: trunk, boughs, crown, leaf marks. The boughs end at 0.71 of
// the height, inside the crown centred at 0.74, so the foliage hides their ends.
void broadleafTree(cairo_t* cr, double x, double base, double height, const Rgb& leaf,
                   const Layer& layer, uint32_t seed) {
  Dice dice(seed);
  const double trunkTop = base + height * 0.55, w = height * 0.07;
  // Trunk and two boughs.
  cairo_move_to(cr, x - w * 1.4, base);
  cairo_curve_to(cr, x - w * 0.6, base + height * 0.15, x - w, base + height * 0.4, x - w * 0.7,
                 trunkTop);
  cairo_line_to(cr, x + w * 0.7, trunkTop);
  cairo_curve_to(cr, x + w, base + height * 0.4, x + w * 0.6, base + height * 0.15, x + w * 1.4,
                 base);
  cairo_close_path(cr);
  layer.fill(cr, kBark);
  for (int k : {-1, 1}) {
    cairo_move_to(cr, x, trunkTop - height * 0.08);
    cairo_curve_to(cr, x + k * height * 0.1, trunkTop + height * 0.05, x + k * height * 0.18,
                   trunkTop + height * 0.12, x + k * height * 0.26, trunkTop + height * 0.16);
    line(cr, layer.tint(kBark).darker(0.1), w * 0.7);
  }
  // The crown: overlapping clumps, darker behind and lower, lit on top.
  const Pt c{x, base + height * 0.74};
  const double rx = height * 0.42, ry = height * 0.28;
  struct Clump {
    Pt p;
    double r;
  };
  std::vector<Clump> clumps;
  for (int i = 0; i < 11; ++i) {
    const double t = dice.range(0, 2 * M_PI), d = dice.range(0.2, 0.8);
    clumps.push_back(
        {{c.x + std::cos(t) * rx * d, c.y + std::sin(t) * ry * d}, height * dice.range(0.13, 0.2)});
  }
  // Clumps are painted from the lowest to the highest, so the paler upper ones lie over the darker
  // lower ones.
  std::sort(clumps.begin(), clumps.end(),
            [](const Clump& a, const Clump& b) { return a.p.y < b.p.y; });
  for (const Clump& k : clumps) {
    ellipse(cr, k.p.x, k.p.y, k.r * 1.15, k.r);
    // Height within the crown, 0 at its bottom and 1 at its top. Centres lie at most 0.8 of the
    // way out, so the value stays between 0.1 and 0.9 and the shade never reaches either extreme.
    const double lift = (k.p.y - (c.y - ry)) / (2 * ry);
    layer.fill(cr, leaf.darker(0.18 * (1 - lift)).lighter(0.08 * lift));
  }
  // A few bright leaf marks.
  for (int i = 0; i < 14; ++i) {
    // Braced values are evaluated from left to right, so x is drawn before y whatever the
    // compiler.
    const Pt p{c.x + dice.range(-rx, rx) * 0.8, c.y + dice.range(-ry, ry) * 0.8};
    cairo_move_to(cr, p.x, p.y);
    cairo_curve_to(cr, p.x + 3 * layer.scale, p.y + 4 * layer.scale, p.x + 7 * layer.scale,
                   p.y + 4 * layer.scale, p.x + 9 * layer.scale, p.y + 1 * layer.scale);
    line(cr, layer.tint(leaf).lighter(0.3), 1.6 * layer.scale, 0.8);
  }
}

// The sign of lean picks the side the palm bends to, and 0 gives a straight trunk. The coconuts
// are painted before the fronds, which then hang over them.
void coconutPalm(cairo_t* cr, double x, double base, double height, double lean,
                 const Layer& layer) {
  const Pt top{x + lean * height * 0.35, base + height};
  const Rgb trunk = Rgb::hex(0x9a7650), frond = Rgb::hex(0x4f9d3c);
  // A curved ringed trunk.
  std::vector<Pt> spine;
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0;
    // The sideways shift grows with t squared, so the trunk leaves the ground upright and bends
    // towards the crown. At t = 1 it equals the shift of top, which keeps the fronds attached.
    spine.push_back({x + lean * height * 0.35 * t * t, base + height * t});
  }
  tube(cr, spine, height * 0.045, layer.tint(trunk), layer.ink());
  // The rings skip both ends of the spine and are collected into one path for a single stroke.
  for (int i = 1; i < 10; ++i) {
    const Pt p = spine[static_cast<size_t>(i)];
    cairo_move_to(cr, p.x - height * 0.02, p.y);
    cairo_line_to(cr, p.x + height * 0.02, p.y + height * 0.006);
  }
  line(cr, layer.tint(trunk).darker(0.3), 1.2 * layer.scale);
  // Coconuts under the fronds.
  for (int k = -1; k <= 1; ++k) {
    ellipse(cr, top.x + k * height * 0.03, top.y - height * 0.03, height * 0.028, height * 0.028);
    layer.fill(cr, Rgb::hex(0x8a6a2a));
  }
  // Fronds: long drooping leaves with leaflets.
  for (int i = 0; i < 7; ++i) {
    // Seven fronds fan from -10 to 190 degrees. The fixed drop of 0.35 len makes them hang: the
    // upright middle one ends only 0.1 len above the crown, while the outer ones end about 0.43
    // len below it.
    const double a = rad(-10 + i * 200.0 / 6);
    const double len = height * (0.42 + 0.05 * (i % 2));
    const Pt tip{top.x + std::cos(a) * len, top.y + std::sin(a) * len * 0.45 - len * 0.35};
    const Pt mid{top.x + std::cos(a) * len * 0.5, top.y + std::sin(a) * len * 0.35 + len * 0.08};
    cairo_move_to(cr, top.x, top.y);
    cairo_curve_to(cr, mid.x, mid.y + len * 0.1, mid.x, mid.y + len * 0.1, tip.x, tip.y);
    cairo_curve_to(cr, mid.x, mid.y - len * 0.12, mid.x, mid.y - len * 0.12, top.x, top.y);
    cairo_close_path(cr);
    layer.fill(cr, frond.darker(0.05 * (i % 3)));
    for (int k = 1; k < 8; ++k) {
      const double t = k / 8.0;
      // The leaflets start on the straight line from crown to tip, raised by a sine arch so that
      // they follow the bend of the frond.
      const Pt p{top.x + (tip.x - top.x) * t,
                 top.y + (tip.y - top.y) * t + std::sin(t * M_PI) * len * 0.12};
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, p.x + std::cos(a + 1.2) * len * 0.1, p.y - len * 0.12);
    }
    line(cr, layer.tint(frond).darker(0.25), 1.4 * layer.scale);
  }
}

// Six leaves fan from 15 to 165 degrees out of the top of a short stem. They are painted in order,
// so later leaves cover earlier ones, with every third a shade apart.
void bananaPlant(cairo_t* cr, double x, double base, double height, const Layer& layer) {
  const Rgb stem = Rgb::hex(0x8fb552), leaf = Rgb::hex(0x6cbf45);
  tube(cr, {{x, base}, {x + height * 0.02, base + height * 0.55}}, height * 0.07, stem,
       layer.ink());
  const Pt top{x + height * 0.02, base + height * 0.55};
  for (int i = 0; i < 6; ++i) {
    const double a = rad(15 + i * 30);
    const double len = height * (0.45 + 0.06 * (i % 2));
    const Pt tip{top.x + std::cos(a) * len, top.y + std::sin(a) * len * 0.8 - len * 0.2};
    // Points across the leaf with a length of 0.14 len. The outline uses more of it on the
    // positive side than on the other, which makes the leaf lopsided, and the tears are cut on
    // that broader side.
    const Pt n = normal(unit(tip - top)) * (len * 0.14);
    cairo_move_to(cr, top.x, top.y);
    cairo_curve_to(cr, top.x + (tip.x - top.x) * 0.3 + n.x, top.y + (tip.y - top.y) * 0.3 + n.y,
                   tip.x + n.x * 0.8, tip.y + n.y * 0.8, tip.x, tip.y);
    cairo_curve_to(cr, tip.x - n.x * 0.5, tip.y - n.y * 0.5,
                   top.x + (tip.x - top.x) * 0.3 - n.x * 0.6,
                   top.y + (tip.y - top.y) * 0.3 - n.y * 0.6, top.x, top.y);
    cairo_close_path(cr);
    layer.fill(cr, leaf.darker(0.06 * (i % 3)));
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, tip.x, tip.y);
    line(cr, layer.tint(leaf).lighter(0.25), 1.5 * layer.scale);
    // The tears a banana leaf gets in the wind.
    for (double t : {0.45, 0.7}) {
      const Pt p = lerp(top, tip, t);
      cairo_move_to(cr, p.x, p.y);
      cairo_line_to(cr, p.x + n.x * 0.9, p.y + n.y * 0.9);
    }
    line(cr, layer.tint(leaf).darker(0.3), 1.1 * layer.scale);
  }
}

void bambooClump(cairo_t* cr, double x, double base, double height, const Layer& layer) {
  const Rgb cane = Rgb::hex(0x9fbf4a), leaf = Rgb::hex(0x6aa83e);
  // The seed comes from place and height, so a clump looks the same each time it is painted while
  // clumps elsewhere differ. The sum must not be negative, because converting a negative double to
  // an unsigned type is undefined.
  Dice dice(static_cast<uint32_t>(x * 7 + height));
  for (int i = 0; i < 7; ++i) {
    const double lean = dice.range(-0.25, 0.25), h = height * dice.range(0.7, 1.0);
    // Index 3 is the middle cane, so the seven feet spread evenly to both sides of x.
    const double bx = x + (i - 3) * height * 0.035;
    const Pt top{bx + lean * h, base + h};
    tube(cr, {{bx, base}, lerp({bx, base}, top, 0.5) + Pt{lean * h * 0.05, 0}, top}, height * 0.025,
         cane.darker(0.05 * (i % 2)), layer.ink());
    // Knot marks and leaves go into one path that is stroked once per cane, so they share one
    // colour and width. The leaves grow from knots 3 to 5.
    for (int k = 1; k < 6; ++k) {
      const Pt p = lerp({bx, base}, top, k / 6.0);
      cairo_move_to(cr, p.x - height * 0.014, p.y);
      cairo_line_to(cr, p.x + height * 0.014, p.y);
      // Leaves sprout from the upper knots.
      if (k >= 3)
        for (int s : {-1, 1}) {
          const Pt tip = p + Pt{s * height * 0.1, -height * 0.03};
          cairo_move_to(cr, p.x, p.y);
          cairo_curve_to(cr, p.x + s * height * 0.04, p.y + height * 0.015, tip.x, tip.y, tip.x,
                         tip.y);
        }
    }
    line(cr, layer.tint(leaf).darker(0.1), 2.2 * layer.scale);
  }
}

// All limbs are painted before any foliage, so that no branch crosses a leaf cluster finished
// earlier.
void frangipani(cairo_t* cr, double x, double base, double height, const Layer& layer) {
  const Rgb bark = Rgb::hex(0x8a7a6a), leaf = Rgb::hex(0x4f8f3c);
  // Crooked branching limbs with clusters of long leaves and white flowers.
  const Pt fork{x, base + height * 0.45};
  tube(cr, {{x, base}, fork}, height * 0.06, bark, layer.ink());
  const Pt ends[3] = {{x - height * 0.3, base + height * 0.8},
                      {x + height * 0.05, base + height * 0.95},
                      {x + height * 0.32, base + height * 0.75}};
  for (const Pt& e : ends)
    tube(cr, {fork, lerp(fork, e, 0.5) + Pt{0, height * 0.05}, e}, height * 0.035, bark,
         layer.ink());
  for (const Pt& e : ends) {
    for (int i = 0; i < 7; ++i) {
      const double a = rad(i * 360.0 / 7 + 10);
      // The cluster is wider than it is high, 0.14 against 0.08 of the height, so the ring of
      // leaves looks tilted.
      const Pt tip = e + Pt{std::cos(a) * height * 0.14, std::sin(a) * height * 0.08};
      const Pt n = normal(unit(tip - e)) * (height * 0.025);
      cairo_move_to(cr, e.x, e.y);
      cairo_curve_to(cr, e.x + n.x, e.y + n.y, tip.x + n.x, tip.y + n.y, tip.x, tip.y);
      cairo_curve_to(cr, tip.x - n.x, tip.y - n.y, e.x - n.x, e.y - n.y, e.x, e.y);
      layer.fill(cr, leaf.lighter(0.05 * (i % 2)));
    }
    for (int k = 0; k < 3; ++k) {
      // Three flowers side by side, the middle one raised by 0.02 of the height. Each is five
      // petals 72 degrees apart with a gold dot painted last to cover their meeting point.
      const Pt f = e + Pt{(k - 1) * height * 0.04, height * 0.02 + (k % 2) * height * 0.02};
      for (int p = 0; p < 5; ++p) {
        const double a = rad(p * 72 + 15);
        ellipse(cr, f.x + std::cos(a) * height * 0.013, f.y + std::sin(a) * height * 0.013,
                height * 0.014, height * 0.014);
        flat(cr, layer.tint(kWhite));
      }
      ellipse(cr, f.x, f.y, height * 0.008, height * 0.008);
      flat(cr, layer.tint(kGold));
    }
  }
}

// Five fronds fan upwards from one point at 30 to 150 degrees. Each is a stroked rib, then pairs
// of leaflets on a sine arch that roughly follows the rib.
void fernTuft(cairo_t* cr, double x, double base, double size, const Layer& layer) {
  const Rgb fern = Rgb::hex(0x4f9d3c);
  for (int i = 0; i < 5; ++i) {
    const double a = rad(30 + i * 30);
    const Pt tip{x + std::cos(a) * size, base + std::sin(a) * size * 0.9};
    const Pt mid = lerp({x, base}, tip, 0.5) + Pt{0, size * 0.15};
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, tip.x, tip.y);
    line(cr, layer.tint(fern).darker(0.2), 1.5 * layer.scale);
    for (int k = 1; k < 7; ++k) {
      const double t = k / 7.0;
      const Pt p{x + (tip.x - x) * t, base + (tip.y - base) * t + std::sin(t * M_PI) * size * 0.15};
      // Leaflets shrink towards the tip: the first pair keeps about 0.91 of the full length and
      // the last about 0.49. Their colour grows paler along the way.
      const double leafLen = size * 0.18 * (1 - t * 0.6);
      for (int s : {-1, 1}) {
        ellipse(cr, p.x + s * leafLen * 0.4 * std::sin(a),
                p.y - s * leafLen * 0.4 * std::cos(a) * -1, leafLen * 0.5, leafLen * 0.22);
        layer.fill(cr, fern.lighter(0.05 * k));
      }
    }
  }
}

// All leaf clumps are painted before the blooms, so no flower is buried. The clumps rise from c.y,
// which makes c the lower middle of the bush rather than its centre.
void flowerBush(cairo_t* cr, Pt c, double size, const Rgb& bloom, const Layer& layer,
                uint32_t seed) {
  Dice dice(seed);
  const Rgb leaf = Rgb::hex(0x4a9a42);
  for (int i = 0; i < 6; ++i) {
    ellipse(cr, c.x + dice.range(-0.6, 0.6) * size, c.y + dice.range(0, 0.5) * size,
            size * dice.range(0.35, 0.5), size * dice.range(0.28, 0.4));
    layer.fill(cr, leaf.darker(dice.range(0, 0.15)));
  }
  for (int i = 0; i < 7; ++i) {
    const Pt f{c.x + dice.range(-0.7, 0.7) * size, c.y + dice.range(0.05, 0.75) * size};
    for (int p = 0; p < 5; ++p) {
      const double a = rad(p * 72);
      // The petal radius of 0.08 is larger than the 0.07 offset, so the petals overlap in the
      // middle and leave no hole under the gold dot.
      ellipse(cr, f.x + std::cos(a) * size * 0.07, f.y + std::sin(a) * size * 0.07, size * 0.08,
              size * 0.08);
      flat(cr, layer.tint(bloom));
    }
    ellipse(cr, f.x, f.y, size * 0.04, size * 0.04);
    flat(cr, layer.tint(kGold));
  }
}

void grassBlades(cairo_t* cr, double x0, double x1, double base, double height, const Rgb& colour,
                 uint32_t seed) {
  Dice dice(seed);
  // The random step of 3 to 7 units keeps the blades from forming a regular comb. The upper end x1
  // is exclusive, and an empty range draws nothing.
  for (double x = x0; x < x1; x += dice.range(3, 7)) {
    const double h = height * dice.range(0.5, 1.0), lean = dice.range(-0.4, 0.4);
    cairo_move_to(cr, x - 2, base);
    cairo_curve_to(cr, x, base + h * 0.5, x + lean * h * 0.5, base + h * 0.8, x + lean * h,
                   base + h);
    cairo_curve_to(cr, x + lean * h * 0.3, base + h * 0.6, x + 2, base + h * 0.3, x + 2, base);
    cairo_close_path(cr);
    flat(cr, colour.darker(dice.range(0, 0.2)));
  }
}

// Here c is the middle of the bottom edge, so the rock stands on c.y and rises h above it.
void rock(cairo_t* cr, Pt c, double w, double h, const Rgb& colour, const Layer& layer) {
  cairo_move_to(cr, c.x - w / 2, c.y);
  cairo_curve_to(cr, c.x - w * 0.5, c.y + h * 0.7, c.x - w * 0.2, c.y + h, c.x + w * 0.05, c.y + h);
  cairo_curve_to(cr, c.x + w * 0.35, c.y + h, c.x + w * 0.52, c.y + h * 0.5, c.x + w / 2, c.y);
  cairo_close_path(cr);
  layer.fill(cr, colour);
  cairo_move_to(cr, c.x - w * 0.3, c.y + h * 0.55);
  cairo_curve_to(cr, c.x - w * 0.15, c.y + h * 0.85, c.x + w * 0.05, c.y + h * 0.9, c.x + w * 0.15,
                 c.y + h * 0.88);
  line(cr, layer.tint(colour).lighter(0.3), 2 * layer.scale, 0.8);
}

// With half = 100, height = 100 and eave = 0, the skirt narrows from 100 at the eave to 52.5 at y
// = 38, and the upper roof from there to 20 at y = 100. Both parts use 1.25 times upperHalf where
// they meet, so a change to one needs the same change in the other.
void joglo(cairo_t* cr, double x, double eave, double half, double height, const Rgb& roof,
           const Layer& layer) {
  // The lower skirt, gently flared; the steep upper pyramid (brunjung) over it; a ridge with gold
  // ornaments at its ends and middle.
  const double skirtTop = eave + height * 0.38, ridge = eave + height;
  const double upperHalf = half * 0.42, ridgeHalf = half * 0.2;
  cairo_move_to(cr, x - half, eave);
  cairo_curve_to(cr, x - half * 0.85, eave + height * 0.08, x - half * 0.7,
                 skirtTop - height * 0.05, x - upperHalf * 1.25, skirtTop);
  cairo_line_to(cr, x + upperHalf * 1.25, skirtTop);
  cairo_curve_to(cr, x + half * 0.7, skirtTop - height * 0.05, x + half * 0.85,
                 eave + height * 0.08, x + half, eave);
  cairo_close_path(cr);
  layer.fill(cr, roof);
  cairo_move_to(cr, x - upperHalf * 1.25, skirtTop);
  cairo_curve_to(cr, x - upperHalf, skirtTop + height * 0.2, x - ridgeHalf * 1.1,
                 ridge - height * 0.1, x - ridgeHalf, ridge);
  cairo_line_to(cr, x + ridgeHalf, ridge);
  cairo_curve_to(cr, x + ridgeHalf * 1.1, ridge - height * 0.1, x + upperHalf,
                 skirtTop + height * 0.2, x + upperHalf * 1.25, skirtTop);
  cairo_close_path(cr);
  layer.fill(cr, roof.darker(0.08));
  // Shingle rows.
  for (int i = 1; i < 4; ++i) {
    const double y = eave + (skirtTop - eave) * i / 4;
    // The half width is interpolated linearly between eave and skirt top. In the example above,
    // the second row lies at y = 19 with a half width of 76.25, before the small inset that keeps
    // its ends off the edge.
    const double hw = half - (half - upperHalf * 1.25) * i / 4;
    cairo_move_to(cr, x - hw * 0.98, y);
    cairo_line_to(cr, x + hw * 0.98, y);
  }
  for (int i = 1; i < 5; ++i) {
    const double y = skirtTop + (ridge - skirtTop) * i / 5;
    const double hw = upperHalf * 1.25 - (upperHalf * 1.25 - ridgeHalf) * i / 5;
    cairo_move_to(cr, x - hw * 0.95, y);
    cairo_line_to(cr, x + hw * 0.95, y);
  }
  line(cr, layer.tint(roof).darker(0.3), 1.2 * layer.scale, 0.8);
  tube(cr, {{x - ridgeHalf, ridge}, {x + ridgeHalf, ridge}}, 5 * layer.scale, roof.darker(0.25),
       layer.ink());
  // One ornament at each end of the ridge and one in the middle, painted last so that they stand
  // in front of the ridge beam.
  for (double k : {-1.0, 0.0, 1.0}) {
    const double ox = x + k * ridgeHalf;
    cairo_move_to(cr, ox - 6 * layer.scale, ridge + 2);
    cairo_curve_to(cr, ox - 5 * layer.scale, ridge + 12 * layer.scale, ox, ridge + 16 * layer.scale,
                   ox, ridge + 22 * layer.scale);
    cairo_curve_to(cr, ox, ridge + 16 * layer.scale, ox + 5 * layer.scale, ridge + 12 * layer.scale,
                   ox + 6 * layer.scale, ridge + 2);
    cairo_close_path(cr);
    layer.fill(cr, kGold);
  }
}

// An open pavilion painted from back to front: platform, hall, wall panels, pillars, beam, roof.
// The eave at 0.45 and a roof of 0.55 add up to the full height, so the ridge lands exactly at
// base + height.
void pendopo(cairo_t* cr, double x, double base, double half, double height, const Layer& layer) {
  const Rgb plaster = Rgb::hex(0xf5ecd7), wood = Rgb::hex(0x8a5a2b), roof = Rgb::hex(0x9c4a32);
  const double floor = base + height * 0.08, eave = base + height * 0.45;
  // Stepped platform.
  for (int i = 0; i < 2; ++i) {
    cairo_rectangle(cr, x - half * (0.95 - i * 0.04), base + i * height * 0.04,
                    half * 2 * (0.95 - i * 0.04), height * 0.04);
    layer.fill(cr, plaster.darker(0.08 * (1 - i)));
  }
  // The dark open hall behind the pillars, with a carved wall (gebyok) at its back.
  cairo_rectangle(cr, x - half * 0.82, floor, half * 1.64, eave - floor);
  layer.fill(cr, Rgb::hex(0x5a3a22));
  // The limit of 0.71 leaves room for rounding in the repeated 0.2 steps, so the last panel at 0.7
  // is not lost. The eight panels sit midway between the nine pillars at multiples of 0.2.
  for (double t = -0.7; t <= 0.71; t += 0.2) {
    cairo_rectangle(cr, x + t * half - half * 0.07, floor + (eave - floor) * 0.15, half * 0.14,
                    (eave - floor) * 0.65);
    layer.fill(cr, Rgb::hex(0x7a5230));
  }
  for (int i = -4; i <= 4; ++i) {
    const double px = x + i * half * 0.2;
    cairo_rectangle(cr, px - half * 0.025, floor, half * 0.05, eave - floor);
    layer.fill(cr, wood.lighter(0.1));
    cairo_rectangle(cr, px - half * 0.04, eave - height * 0.03, half * 0.08, height * 0.03);
    layer.fill(cr, kGold);
  }
  cairo_rectangle(cr, x - half * 0.86, eave - height * 0.02, half * 1.72, height * 0.03);
  layer.fill(cr, wood);
  joglo(cr, x, eave, half, height * 0.55, roof, layer);
}

void villageHouse(cairo_t* cr, double x, double base, double half, double height,
                  const Layer& layer) {
  const Rgb bamboo = Rgb::hex(0xd9b77a), post = Rgb::hex(0x7a5230), thatch = Rgb::hex(0xb58a4a);
  const double floor = base + height * 0.12, eave = base + height * 0.58;
  for (double t : {-0.85, -0.3, 0.3, 0.85}) {
    cairo_rectangle(cr, x + t * half - 4 * layer.scale, base, 8 * layer.scale, floor - base);
    layer.fill(cr, post);
  }
  cairo_rectangle(cr, x - half * 0.92, floor - 6 * layer.scale, half * 1.84, 8 * layer.scale);
  layer.fill(cr, post.lighter(0.1));
  cairo_rectangle(cr, x - half * 0.88, floor, half * 1.76, eave - floor);
  layer.fill(cr, bamboo);
  // Woven wall (gedek): a chequer of short strokes.
  cairo_save(cr);
  cairo_rectangle(cr, x - half * 0.88, floor, half * 1.76, eave - floor);
  cairo_clip(cr);
  const double cell = 9 * layer.scale;
  for (double yy = floor; yy < eave; yy += cell)
    for (double xx = x - half + (static_cast<int>((yy - floor) / cell) % 2) * cell; xx < x + half;
         xx += cell * 2) {
      cairo_rectangle(cr, xx, yy, cell, cell);
    }
  flat(cr, layer.tint(bamboo).darker(0.1));
  cairo_restore(cr);
  // Door and a window with a shutter.
  cairo_rectangle(cr, x - half * 0.2, floor, half * 0.3, (eave - floor) * 0.78);
  layer.fill(cr, Rgb::hex(0x6b4420));
  cairo_rectangle(cr, x + half * 0.3, floor + (eave - floor) * 0.35, half * 0.35,
                  (eave - floor) * 0.38);
  layer.fill(cr, Rgb::hex(0x3a2a20));
  // The shutter is painted over the left half of the opening, 0.17 of its 0.35 width, and the dark
  // rest reads as the open side.
  cairo_rectangle(cr, x + half * 0.3, floor + (eave - floor) * 0.35, half * 0.17,
                  (eave - floor) * 0.38);
  layer.fill(cr, Rgb::hex(0x8a5a2b));
  // Steps to the door.
  cairo_rectangle(cr, x - half * 0.24, base, half * 0.38, floor - base - 2 * layer.scale);
  layer.fill(cr, post.lighter(0.2));
  // A thatched hip roof.
  const double ridgeY = base + height;
  cairo_move_to(cr, x - half * 1.18, eave - height * 0.04);
  cairo_curve_to(cr, x - half * 0.9, eave + height * 0.15, x - half * 0.55, ridgeY - height * 0.05,
                 x - half * 0.4, ridgeY);
  cairo_line_to(cr, x + half * 0.4, ridgeY);
  cairo_curve_to(cr, x + half * 0.55, ridgeY - height * 0.05, x + half * 0.9, eave + height * 0.15,
                 x + half * 1.18, eave - height * 0.04);
  cairo_close_path(cr);
  layer.fill(cr, thatch);
  cairo_save(cr);
  // The clip is a straight-sided version of the roof. The curved slopes bulge slightly beyond it,
  // so the straw strokes stay clear of the outline.
  cairo_move_to(cr, x - half * 1.18, eave - height * 0.04);
  cairo_line_to(cr, x - half * 0.4, ridgeY);
  cairo_line_to(cr, x + half * 0.4, ridgeY);
  cairo_line_to(cr, x + half * 1.18, eave - height * 0.04);
  cairo_close_path(cr);
  cairo_clip(cr);
  // As for the bamboo, the seed follows from the position, and the sum must not be negative.
  Dice dice(static_cast<uint32_t>(x + base));
  for (double xx = x - half * 1.2; xx < x + half * 1.2; xx += 5 * layer.scale) {
    cairo_move_to(cr, xx, ridgeY + 2);
    // The lower ends spread a quarter further from the centre than the upper ones, so the straw
    // fans out with the slopes, and the dice make the bottom uneven.
    cairo_line_to(cr, xx + (xx - x) * 0.25, eave - height * 0.05 + dice.range(0, 6));
  }
  line(cr, layer.tint(thatch).darker(0.22), 1.1 * layer.scale, 0.8);
  cairo_restore(cr);
}

// The rails go first so that the posts stand in front of them. Post spacing and thickness both
// follow the layer's scale, so a distant fence keeps its proportions.
void bambooFence(cairo_t* cr, double x0, double x1, double base, double height,
                 const Layer& layer) {
  const Rgb cane = Rgb::hex(0xc9a45a);
  for (double y : {base + height * 0.35, base + height * 0.75}) {
    tube(cr, {{x0, y}, {x1, y}}, 5 * layer.scale, cane.darker(0.1), layer.ink());
  }
  for (double x = x0 + 6; x < x1; x += 16 * layer.scale) {
    tube(cr, {{x, base}, {x, base + height}}, 7 * layer.scale, cane, layer.ink());
    cairo_move_to(cr, x - 3 * layer.scale, base + height * 0.55);
    cairo_line_to(cr, x + 3 * layer.scale, base + height * 0.55);
    line(cr, layer.tint(cane).darker(0.3), 1 * layer.scale);
  }
}

void banner(cairo_t* cr, double x, double base, double height, const Rgb& colour,
            const Layer& layer) {
  const Rgb pole = Rgb::hex(0xc9a45a);
  std::vector<Pt> spine;
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    // The cube of t keeps the lower pole almost straight and bends the top: halfway up the shift
    // is 0.0275 of the height, at the tip 0.22.
    spine.push_back({x + std::pow(t, 3) * height * 0.22, base + height * t});
  }
  tube(cr, spine, 5 * layer.scale, pole, layer.ink());
  // The long pennant hanging from the bent top, in bands.
  const Pt top = spine.back();
  const Rgb bands[3] = {colour, Rgb::hex(0xf2c14e), colour.darker(0.15)};
  for (int b = 0; b < 3; ++b) {
    const double w = 16 * layer.scale;
    // The bands hang beside spine point 5, from 0.55 of the height above it to about 0.12 below,
    // each a third of w further right. A band's right edge curves 2 units beyond the next band's
    // left edge, so neighbours overlap instead of leaving a gap.
    const double x0 = spine[5].x + 3 + b * w / 3;
    cairo_move_to(cr, x0, spine[5].y + height * 0.55);
    cairo_curve_to(cr, x0 + 6, spine[5].y + height * 0.3, x0 - 4, spine[5].y + height * 0.1, x0 + 4,
                   spine[5].y - height * 0.12);
    cairo_line_to(cr, x0 + 4 + w / 3, spine[5].y - height * 0.1);
    cairo_curve_to(cr, x0 + w / 3 - 2, spine[5].y + height * 0.1, x0 + w / 3 + 8,
                   spine[5].y + height * 0.3, x0 + w / 3, spine[5].y + height * 0.55);
    cairo_close_path(cr);
    layer.fill(cr, bands[b]);
  }
  (void)top;
}

// The outline needs at least one point, since the first is read unchecked, and it is closed here.
// The slab joints are drawn across the whole page and cut to shape by a clip on the saved path.
void paving(cairo_t* cr, const std::vector<Pt>& outline, const Rgb& stone, const Layer& layer) {
  cairo_move_to(cr, outline[0].x, outline[0].y);
  for (const Pt& p : outline) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  layer.fill(cr, stone);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  double y0 = 1e9, y1 = -1e9;
  for (const Pt& p : outline) {
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Rows of slabs, smaller towards the back.
  int row = 0;
  // The shrinking steps add up to at most 26 / 0.07, about 371 units, so on a taller outline y
  // would never reach y1. The test on step ends the loop after 30 rows, about 329 units up, before
  // the joints crowd together.
  for (double y = y0, step = 26; y < y1 && step > 3; y += step, step *= 0.93, ++row) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 1024, y);
    // Odd rows shift by half a slab, like bricks, since slabs are two steps wide.
    for (double x = (row % 2) * step; x < 1024; x += step * 2) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + step * 0.86);
    }
  }
  line(cr, layer.tint(stone).darker(0.2), 1.2 * layer.scale);
  cairo_restore(cr);
  cairo_path_destroy(path);
}

// Covers the page from floorY upwards. The panelWidth includes the gap of 20 between panels and
// must be positive, or the loop would not advance.
void teakWall(cairo_t* cr, double floorY, const Rgb& wood, double panelWidth) {
  cairo_rectangle(cr, -2, floorY, 1028, 772 - floorY);
  linear(cr, 0, 768, 0, floorY, wood.lighter(0.08), wood.darker(0.08));
  cairo_fill(cr);
  for (double x = 10; x < 1024; x += panelWidth) {
    const double h = 768 - floorY;
    box(cr, x, floorY + h * 0.06, panelWidth - 20, h * 0.42, 6, wood.darker(0.06), 1.4);
    box(cr, x, floorY + h * 0.54, panelWidth - 20, h * 0.3, 6, wood.darker(0.06), 1.4);
    // Carved flower scrolls in the panels.
    const Pt c{x + (panelWidth - 20) / 2, floorY + h * 0.27};
    for (int k = 0; k < 4; ++k) {
      const double a = rad(45 + k * 90);
      cairo_move_to(cr, c.x, c.y);
      cairo_curve_to(cr, c.x + std::cos(a) * 18, c.y + std::sin(a) * 18,
                     c.x + std::cos(a + 0.8) * 30, c.y + std::sin(a + 0.8) * 30,
                     c.x + std::cos(a + 0.4) * 34, c.y + std::sin(a + 0.4) * 34);
    }
    line(cr, wood.darker(0.3), 2.2);
    ellipse(cr, c.x, c.y, 7, 7);
    shade(cr, kGold, 1.2);
  }
  // A skirting painted last, from 4 below floorY to 10 above it, hides the seam between wall and
  // floor.
  cairo_rectangle(cr, -2, floorY - 4, 1028, 14);
  shade(cr, wood.darker(0.25), 1.6);
}

void woodFloor(cairo_t* cr, double floorY, const Rgb& wood, double vanishX) {
  cairo_rectangle(cr, -2, -2, 1028, floorY + 2);
  linear(cr, 0, floorY, 0, 0, wood.darker(0.1), wood.lighter(0.06));
  cairo_fill(cr);
  // The seams are 70 apart at the bottom and squeezed to 0.35 of their distance from vanishX at
  // the back. The range is far wider than the page so that the back edge is still covered: with
  // vanishX = 512 the seam from -1200 meets floorY at about -87.
  for (double x = -1200; x < 2400; x += 70) {
    cairo_move_to(cr, vanishX + (x - vanishX) * 0.35, floorY);
    cairo_line_to(cr, x, -2);
  }
  line(cr, wood.darker(0.22), 1.3, 0.8);
  // The gaps between cross seams grow by a quarter towards the viewer. With floorY = 200 the seams
  // fall at 164, 119 and 62.75.
  for (double y = floorY * 0.82, step = floorY * 0.18; y > 0; step *= 1.25, y -= step) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 1024, y);
  }
  line(cr, wood.darker(0.16), 1, 0.6);
}

void tiledFloor(cairo_t* cr, double floorY, const Rgb& tile, double vanishX) {
  cairo_rectangle(cr, -2, -2, 1028, floorY + 2);
  linear(cr, 0, floorY, 0, 0, tile.darker(0.08), tile.lighter(0.08));
  cairo_fill(cr);
  // Chequered tiles in perspective: columns converge towards vanishX at the back.
  auto at = [&](double y, int k) { return vanishX + (k * 80 - vanishX) * (1 - 0.65 * y / floorY); };
  std::vector<double> rows;
  // The condition lets through the first row line at or below 0, so the last row of tiles reaches
  // the bottom of the page. With floorY = 200 the lines end at about 30 and then -29.
  for (double y = floorY, step = floorY * 0.09; y > -step; step *= 1.22, y -= step)
    rows.push_back(y);
  for (size_t r = 0; r + 1 < rows.size(); ++r)
    for (int i = -24; i < 40; ++i) {
      // For negative i the remainder may be -1, which still counts as odd here, so the pattern
      // runs on unbroken across zero.
      if ((i + static_cast<int>(r)) % 2) continue;
      const double y0 = rows[r], y1 = rows[r + 1];
      cairo_move_to(cr, at(y0, i), y0);
      cairo_line_to(cr, at(y0, i + 1), y0);
      cairo_line_to(cr, at(y1, i + 1), y1);
      cairo_line_to(cr, at(y1, i), y1);
      cairo_close_path(cr);
    }
  flat(cr, tile.darker(0.12));
}

void carvedPillar(cairo_t* cr, double x, double floorY, double topY, double half, const Rgb& wood) {
  box(cr, x - half * 1.5, floorY, half * 3, 18, 3, Rgb::hex(0xe8dcc0), 1.6);
  // The shaft starts on the 18 high plinth and ends at topY - 22, where the top slab begins. With
  // floorY = 100 and topY = 500 it spans 118 to 478, and the gold capital then covers its last 18
  // units.
  cairo_rectangle(cr, x - half, floorY + 18, half * 2, topY - floorY - 40);
  shade(cr, wood, 1.8);
  for (double y = floorY + 60; y < topY - 60; y += 90) {
    cairo_move_to(cr, x - half * 0.6, y);
    cairo_curve_to(cr, x, y + 20, x, y + 20, x + half * 0.6, y);
    line(cr, wood.darker(0.3), 1.6);
  }
  cairo_move_to(cr, x - half * 1.6, topY - 22);
  cairo_line_to(cr, x + half * 1.6, topY - 22);
  cairo_line_to(cr, x + half, topY - 40);
  cairo_line_to(cr, x - half, topY - 40);
  cairo_close_path(cr);
  shade(cr, kGold, 1.6);
  cairo_rectangle(cr, x - half * 1.8, topY - 22, half * 3.6, 22);
  shade(cr, wood.darker(0.15), 1.6);
}

void archWindow(cairo_t* cr, double x, double y, double w, double h, const Rgb& view,
                const Rgb& frame) {
  // Traces the window shape shrunk by inset on all sides. The radius shrinks with it, so the arc
  // still meets the straight sides, and the frame keeps an even width. The inset must stay below w
  // / 2. With y up, the negative direction from pi to 0 passes over the top.
  auto arch = [&](double inset) {
    cairo_move_to(cr, x + inset, y + inset);
    cairo_line_to(cr, x + inset, y + h - w / 2);
    cairo_arc_negative(cr, x + w / 2, y + h - w / 2, w / 2 - inset, M_PI, 0);
    cairo_line_to(cr, x + w - inset, y + inset);
    cairo_close_path(cr);
  };
  arch(0);
  shade(cr, frame, 1.8);
  arch(9);
  shade(cr, view, 1.2);
  // Carved lattice.
  cairo_save(cr);
  // The same inset as the view, so the lattice bars end at the frame instead of crossing it.
  arch(9);
  cairo_clip(cr);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h * 0.45);
  cairo_line_to(cr, x + w, y + h * 0.45);
  line(cr, frame, 5);
  cairo_restore(cr);
}

// The cloth hangs down from top, so its lower edge is at top - h.
void batikHanging(cairo_t* cr, double x, double top, double w, double h, const Rgb& cloth,
                  const Rgb& pattern) {
  cairo_move_to(cr, x, top);
  cairo_line_to(cr, x + w, top);
  cairo_line_to(cr, x + w, top - h);
  // Walks back from right to left and drops 12 units at each odd quarter, which gives the hem two
  // points.
  for (int i = 4; i >= 0; --i) cairo_line_to(cr, x + w * i / 4.0, top - h - (i % 2 ? 12 : 0));
  cairo_close_path(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  shade(cr, cloth, 1.6);
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  // The motifs run 20 units past the hem so that its points are patterned too, and the clip cuts
  // off the surplus.
  for (double yy = top - 20; yy > top - h - 20; yy -= 34)
    for (double xx = x + 14; xx < x + w; xx += 34) {
      for (int k = 0; k < 4; ++k) {
        const double a = rad(45 + k * 90);
        ellipse(cr, xx + std::cos(a) * 7, yy + std::sin(a) * 7, 6, 6);
      }
      flat(cr, pattern, 0.8);
    }
  cairo_restore(cr);
  cairo_path_destroy(path);
  // The rod comes last to cover the top edge of the cloth, with 8 units showing on each side.
  tube(cr, {{x - 8, top}, {x + w + 8, top}}, 7, Rgb::hex(0x7a5230), 1.6);
}

// The point c is the middle of the bowl's rim. The glow is painted first so that the lamp stands
// in front of it, and an unlit lamp has neither glow nor flame.
void oilLamp(cairo_t* cr, Pt c, double size, bool glowing) {
  if (glowing) lightPool(cr, c + Pt{0, size * 0.6}, size * 3, size * 3, Rgb::hex(0xffd98a), 0.45);
  cairo_move_to(cr, c.x - size * 0.5, c.y);
  cairo_curve_to(cr, c.x - size * 0.5, c.y - size * 0.4, c.x + size * 0.5, c.y - size * 0.4,
                 c.x + size * 0.5, c.y);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xc99a3a), 1.4);
  // The bowl's curve reaches three quarters of its 0.4 control depth, so its lowest point is at
  // 0.3 size, exactly where this stem begins.
  tube(cr, {c + Pt{0, -size * 0.3}, c + Pt{0, -size * 1.2}}, size * 0.15, Rgb::hex(0xc99a3a), 1.2);
  if (glowing) {
    cairo_move_to(cr, c.x, c.y + size * 0.9);
    cairo_curve_to(cr, c.x - size * 0.25, c.y + size * 0.4, c.x - size * 0.1, c.y + size * 0.1, c.x,
                   c.y);
    cairo_curve_to(cr, c.x + size * 0.1, c.y + size * 0.1, c.x + size * 0.25, c.y + size * 0.4, c.x,
                   c.y + size * 0.9);
    shade(cr, Rgb::hex(0xffb340), 0.8);
  }
}

// Draws a unit circle in a stretched space, which turns the round gradient into an ellipse.
// Neither radius may be 0, since cairo puts the context into an error state for a matrix that
// cannot be inverted. The outer stop keeps the same colour at zero opacity, so the edge fades
// without changing hue.
void lightPool(cairo_t* cr, Pt c, double rx, double ry, const Rgb& colour, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Washes colour over all that is painted so far, so it belongs after the things it should tint and
// before those it should leave alone.
void tintPage(cairo_t* cr, const Rgb& colour, double alpha) {
  cairo_rectangle(cr, -2, -2, 1028, 772);
  setColour(cr, colour, alpha);
  cairo_fill(cr);
}

}  // namespace assetgen
