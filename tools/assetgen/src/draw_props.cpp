/*
 * Draws small props such as jewel dishes, mirrors, fruit, a fan and a crown as layered cairo
 * shapes, placed mostly by fractions of the picture's width and height. addPropDrawers collects
 * the drawers in a table of its own, then enters them in the caller's table wrapped by withMargin,
 * which shrinks the drawing towards the centre. Within a drawer the order of calls matters, since
 * later shapes cover the ends and edges of earlier ones.
 */
#include <algorithm>
#include <cmath>

#include "draw.h"
#include "fonts.h"
#include "paint.h"

namespace assetgen {

namespace {

const Rgb kWood = Rgb::hex(0xa8703a);
const Rgb kGold = Rgb::hex(0xf2c14e);
const Rgb kGlass = Rgb::hex(0xbfe3ff);
const Rgb kWhite = Rgb::hex(0xffffff);

// squash flattens only the body, not the highlight, stalk or leaf. At height 100 the body's top is
// at y 18 for squash 1.0 and 22 for 0.9, just where the stalk starts; a smaller squash would leave
// a gap.
void fruit(const DrawArgs& a, const Rgb& skin, const Rgb& leaf, double squash) {
  blob(a.cr, a.w / 2, a.h * 0.58, a.w / 2 - a.lw, a.h * 0.4 * squash, skin, a.lw);
  setColour(a.cr, kWhite, 0.45);
  ellipse(a.cr, a.w * 0.38, a.h * 0.48, a.w * 0.1, a.h * 0.08);
  cairo_fill(a.cr);
  band(a.cr, a.w / 2, a.h * 0.22, a.w / 2, a.lw * 1.5, std::max(2.0, a.w * 0.06), kWood,
       a.lw * 0.5);
  blob(a.cr, a.w * 0.66, a.h * 0.14, a.w * 0.16, a.h * 0.07, leaf, a.lw * 0.6);
}

// A thing drawn to fill its picture, shrunk a little about the centre so that its outline keeps
// clear of the picture's edge.
Drawer withMargin(const Drawer& draw) {
  // The drawer is captured by copy, because the wrapper outlives the local table it came from.
  return [draw](const DrawArgs& a) {
    // With lw 4 the margin is 4.4, so a width of 100 is scaled by 0.912 and runs from 4.4 to 95.6.
    // Both sides must be longer than 2 * m, or the scale drops to zero or turns negative.
    const double m = 2 + a.lw * 0.6;
    cairo_save(a.cr);
    cairo_translate(a.cr, m, m);
    cairo_scale(a.cr, (a.w - 2 * m) / a.w, (a.h - 2 * m) / a.h);
    draw(a);
    cairo_restore(a.cr);
  };
}

}  // namespace

void addPropDrawers(DrawerTable& shared) {
  // A separate table keeps the margin off entries that the caller's table already holds.
  DrawerTable table;
  table["jewel_bowl"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.h * 0.2);
    cairo_line_to(a.cr, a.w - a.lw, a.h * 0.2);
    cairo_curve_to(a.cr, a.w * 0.9, a.h * 0.9, a.w * 0.1, a.h * 0.9, a.lw, a.h * 0.2);
    shade(a.cr, kGold, a.lw);
    for (double x : {0.3, 0.5, 0.7})
      blob(a.cr, a.w * x, a.h * 0.45, a.w * 0.06, a.w * 0.06, Rgb::hex(0xc8323c), a.lw * 0.5);
    box(a.cr, a.w * 0.35, a.h * 0.8, a.w * 0.3, a.h * 0.18, 3, kGold.darker(0.1), a.lw);
  };
  table["jewel_lid"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.h - a.lw);
    // A curve with both control points at one height goes three quarters of the way to them: at
    // height 100 and lw 4 the dome peaks at y 39, so the knob, from 7 to 43, overlaps it.
    cairo_curve_to(a.cr, a.w * 0.15, a.h * 0.2, a.w * 0.85, a.h * 0.2, a.w - a.lw, a.h - a.lw);
    cairo_close_path(a.cr);
    shade(a.cr, kGold, a.lw);
    blob(a.cr, a.w / 2, a.h * 0.25, a.w * 0.08, a.h * 0.18, Rgb::hex(0x2e9e8f), a.lw * 0.6);
  };
  table["mirror_wide"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw, a.h / 2 - a.lw, kGold, a.lw);
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw * 4, a.h / 2 - a.lw * 4, kGlass, a.lw * 0.6);
    setColour(a.cr, kWhite, 0.7);
    cairo_set_line_width(a.cr, a.lw * 1.5);
    cairo_move_to(a.cr, a.w * 0.3, a.h * 0.35);
    cairo_line_to(a.cr, a.w * 0.42, a.h * 0.25);
    cairo_stroke(a.cr);
  };
  table["mirror_stand"] = [](const DrawArgs& a) {
    box(a.cr, a.w * 0.25, a.h * 0.82, a.w * 0.5, a.h * 0.16, 3, kWood, a.lw);
    blob(a.cr, a.w / 2, a.h * 0.42, a.w / 2 - a.lw, a.h * 0.4, kGold, a.lw);
    // The gold ellipse is already one lw short in width but not in height, so taking off 3.5 and
    // 2.5 leaves a rim of 2.5 lw both ways.
    blob(a.cr, a.w / 2, a.h * 0.42, a.w / 2 - a.lw * 3.5, a.h * 0.4 - a.lw * 2.5, kGlass,
         a.lw * 0.6);
  };
  table["vase"] = [](const DrawArgs& a) {
    const Rgb blue = Rgb::hex(0x4a7fc1);
    cairo_move_to(a.cr, a.w * 0.35, a.lw);
    cairo_line_to(a.cr, a.w * 0.65, a.lw);
    cairo_curve_to(a.cr, a.w * 0.6, a.h * 0.25, a.w - a.lw, a.h * 0.35, a.w * 0.85, a.h * 0.75);
    cairo_curve_to(a.cr, a.w * 0.8, a.h - a.lw, a.w * 0.2, a.h - a.lw, a.w * 0.15, a.h * 0.75);
    cairo_curve_to(a.cr, a.lw, a.h * 0.35, a.w * 0.4, a.h * 0.25, a.w * 0.35, a.lw);
    shade(a.cr, kWhite, a.lw);
    setColour(a.cr, blue);
    cairo_set_line_width(a.cr, a.lw * 1.4);
    ellipse(a.cr, a.w / 2, a.h * 0.6, a.w * 0.18, a.h * 0.12);
    cairo_stroke(a.cr);
    cairo_move_to(a.cr, a.w * 0.2, a.h * 0.42);
    cairo_line_to(a.cr, a.w * 0.8, a.h * 0.42);
    cairo_stroke(a.cr);
  };
  table["bundle"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    // The stick goes first so that the cloth covers its lower end; its other end sits on the
    // pivot.
    band(a.cr, a.w * 0.3, a.h * 0.55, px, py, a.h * 0.07, kWood, a.lw * 0.7);
    blob(a.cr, a.w * 0.3, a.h * 0.55, a.w * 0.28, a.h * 0.38, Rgb::hex(0xd9534f), a.lw);
    // Integer arithmetic lays the dots in two rows of three: i = 4 gives column 1, row 1, at 0.3
    // of the width and 0.7 of the height.
    for (int i = 0; i < 6; ++i)
      blob(a.cr, a.w * (0.15 + (i % 3) * 0.15), a.h * (0.4 + (i / 3) * 0.3), a.w * 0.03, a.w * 0.03,
           kWhite, 0.5);
    cairo_move_to(a.cr, a.w * 0.3, a.h * 0.2);
    cairo_line_to(a.cr, a.w * 0.18, a.lw * 2);
    cairo_line_to(a.cr, a.w * 0.42, a.lw * 2);
    cairo_close_path(a.cr);
    shade(a.cr, Rgb::hex(0xd9534f), a.lw);
  };
  table["mango"] = [](const DrawArgs& a) { fruit(a, Rgb::hex(0xf2a83a), Rgb::hex(0x4caf50), 1.0); };
  table["guava"] = [](const DrawArgs& a) { fruit(a, Rgb::hex(0xa6d65a), Rgb::hex(0x4caf50), 0.9); };
  table["orange"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw, a.h / 2 - a.lw, Rgb::hex(0xf28c28), a.lw);
    blob(a.cr, a.w * 0.6, a.h * 0.2, a.w * 0.14, a.h * 0.08, Rgb::hex(0x4caf50), a.lw * 0.5);
  };
  table["rambutan"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    band(a.cr, px, py, a.w / 2, a.h * 0.4, std::max(2.0, a.w * 0.06), kWood, a.lw * 0.5);
    const Rgb red = Rgb::hex(0xd9382f);
    const double cx[3] = {0.32, 0.68, 0.5}, cy[3] = {0.55, 0.58, 0.76};
    for (int i = 0; i < 3; ++i) {
      const double x = a.w * cx[i], y = a.h * cy[i], r = a.w * 0.2;
      for (int k = 0; k < 10; ++k) {
        // Ten hairs, 36 degrees apart, start at the fruit's centre; the blob drawn afterwards
        // hides all but their tips. At width 100 r is 20 and the hairs are 27 long, so about 7
        // shows.
        const double t = k * M_PI / 5;
        band(a.cr, x, y, x + std::cos(t) * r * 1.35, y + std::sin(t) * r * 1.35, 1.5,
             Rgb::hex(0x6b8e3a), 0.3);
      }
      blob(a.cr, x, y, r, r, red, a.lw);
    }
  };
  table["fan"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    const Rgb paper = a.style.trim;
    const double r = std::min(a.w / 2, a.h) - a.lw * 1.5;
    cairo_move_to(a.cr, px, py);
    // With y growing down, these angles open the fan upwards, from 207 to 333 degrees. cairo_arc
    // joins the pivot to the arc's start by itself, and closing the path adds the other straight
    // side.
    cairo_arc(a.cr, px, py, r, M_PI * 1.15, M_PI * 1.85);
    cairo_close_path(a.cr);
    shade(a.cr, paper, a.lw);
    setColour(a.cr, kInk, 0.6);
    cairo_set_line_width(a.cr, a.lw * 0.6);
    for (int i = 0; i <= 6; ++i) {
      const double t = M_PI * (1.15 + 0.7 * i / 6);
      cairo_move_to(a.cr, px, py);
      cairo_line_to(a.cr, px + r * std::cos(t), py + r * std::sin(t));
    }
    // One stroke for all seven ribs keeps the translucent ink even where they meet at the pivot;
    // separate strokes would darken there.
    cairo_stroke(a.cr);
    blob(a.cr, px, py - a.lw * 1.5, a.lw * 1.5, a.lw * 1.5, kGold, a.lw * 0.5);
  };
  table["crown"] = [](const DrawArgs& a) {
    // The colour comes from the fixed "raja" style, not from a.style as the fan's does, so the
    // entry's own style has no effect here.
    Style s = styleFor("raja");
    cairo_move_to(a.cr, a.lw, a.h - a.lw);
    cairo_line_to(a.cr, a.lw, a.h * 0.3);
    cairo_line_to(a.cr, a.w * 0.27, a.h * 0.6);
    cairo_line_to(a.cr, a.w * 0.5, a.lw);
    cairo_line_to(a.cr, a.w * 0.73, a.h * 0.6);
    cairo_line_to(a.cr, a.w - a.lw, a.h * 0.3);
    cairo_line_to(a.cr, a.w - a.lw, a.h - a.lw);
    cairo_close_path(a.cr);
    shade(a.cr, s.trim, a.lw);
    blob(a.cr, a.w / 2, a.h * 0.7, a.w * 0.08, a.w * 0.08, Rgb::hex(0xc8323c), a.lw * 0.6);
  };
  // An entry of the same name in the caller's table is replaced.
  for (auto& [name, draw] : table) shared[name] = withMargin(draw);
}

}  // namespace assetgen
