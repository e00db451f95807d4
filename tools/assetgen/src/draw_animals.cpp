/*
 * Registers the drawings of a bird, a skunk and an iguana under their manifest names. Each one
 * places its shapes as fractions of the picture's width and height, so it scales with the picture,
 * and takes its colours from the style. Shapes are painted from back to front, and later ones hide
 * the joints of earlier ones.
 */
#include <algorithm>
#include <cmath>

#include "draw.h"

namespace assetgen {

namespace {

// The pupil sits 0.2 r to the right and has half the radius, so it reaches 0.7 r and stays inside
// the white.
void eye(cairo_t* cr, double x, double y, double r) {
  blob(cr, x, y, r, r, Rgb::hex(0xffffff), std::max(0.8, r * 0.3));
  blob(cr, x + r * 0.2, y, r * 0.5, r * 0.5, kInk, 0.3);
}

}  // namespace

void addAnimalDrawers(DrawerTable& table) {
  table["bird_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    blob(a.cr, a.w * 0.45, a.h * 0.55, a.w * 0.32, a.h * 0.3, s.cloth, a.lw);
    blob(a.cr, a.w * 0.45, a.h * 0.62, a.w * 0.18, a.h * 0.17, s.trim, a.lw * 0.6);
    cairo_move_to(a.cr, a.w * 0.15, a.h * 0.5);
    // The tail's tip corners stay one line width in from the edge, so that the picture's border
    // does not cut the outline.
    cairo_line_to(a.cr, a.lw, a.h * 0.35);
    cairo_line_to(a.cr, a.lw, a.h * 0.7);
    cairo_close_path(a.cr);
    fillInk(a.cr, s.hair, a.lw);
    blob(a.cr, a.w * 0.75, a.h * 0.32, a.h * 0.22, a.h * 0.22, s.cloth, a.lw);
    cairo_move_to(a.cr, a.w * 0.85, a.h * 0.25);
    cairo_line_to(a.cr, a.w - a.lw, a.h * 0.36);
    cairo_line_to(a.cr, a.w * 0.86, a.h * 0.42);
    cairo_close_path(a.cr);
    fillInk(a.cr, s.accent, a.lw * 0.7);
    eye(a.cr, a.w * 0.78, a.h * 0.28, a.h * 0.06);
  };
  table["skunk_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    // The legs come before the body, which covers their upper ends.
    for (double x : {0.35, 0.7})
      box(a.cr, a.w * x, a.h * 0.6, a.w * 0.08, a.h * 0.38, 3, s.cloth, a.lw);
    blob(a.cr, a.w * 0.55, a.h * 0.5, a.w * 0.36, a.h * 0.3, s.cloth, a.lw);
    blob(a.cr, a.w * 0.55, a.h * 0.3, a.w * 0.3, a.h * 0.08, s.trim, a.lw * 0.7);
    blob(a.cr, a.w * 0.18, a.h * 0.45, a.w * 0.15, a.h * 0.2, s.cloth, a.lw);
    blob(a.cr, a.w * 0.06, a.h * 0.5, a.w * 0.04, a.w * 0.04, s.accent, a.lw * 0.5);
    eye(a.cr, a.w * 0.15, a.h * 0.4, a.h * 0.05);
  };
  table["iguana"] = [](const DrawArgs& a) {
    const auto s = a.style;
    setColour(a.cr, kInk);
    // The tail is one curve stroked twice: first in ink, then narrower in the body colour. With w
    // = 100 and lw = 2 the widths are 16 and 12, which leaves an outline of 2 on each side. The
    // path must survive the first stroke for this.
    cairo_set_line_width(a.cr, a.w * 0.12 + 2 * a.lw);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(a.cr, a.w * 0.5, a.h * 0.55);
    cairo_curve_to(a.cr, a.w * 0.7, a.h * 0.75, a.w * 0.3, a.h * 0.85, a.w * 0.55, a.h * 0.95);
    cairo_stroke_preserve(a.cr);
    setColour(a.cr, s.cloth);
    cairo_set_line_width(a.cr, a.w * 0.12);
    cairo_stroke(a.cr);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_BUTT);
    // Two pairs of legs, reaching out to 0.12 w and 0.88 w; the body drawn next hides where they
    // meet.
    for (int i = 0; i < 2; ++i)
      for (int side : {-1, 1})
        band(a.cr, a.w * 0.5, a.h * (0.3 + i * 0.25), a.w * (0.5 + side * 0.38),
             a.h * (0.25 + i * 0.25), a.w * 0.07, s.cloth, a.lw * 0.7);
    blob(a.cr, a.w * 0.5, a.h * 0.4, a.w * 0.2, a.h * 0.22, s.cloth, a.lw);
    blob(a.cr, a.w * 0.5, a.h * 0.13, a.w * 0.15, a.h * 0.11, s.cloth, a.lw);
    for (double t : {0.28, 0.38, 0.48})
      blob(a.cr, a.w * 0.5, a.h * t, a.w * 0.05, a.w * 0.05, s.trim, a.lw * 0.4);
    eye(a.cr, a.w * 0.42, a.h * 0.1, a.w * 0.05);
    eye(a.cr, a.w * 0.58, a.h * 0.1, a.w * 0.05);
  };
}

}  // namespace assetgen
