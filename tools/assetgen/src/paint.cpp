/*
 * Cairo painting helpers: shaded and flat fills, outlined tubes, smooth curves and a y-up
 * coordinate space. Most painters work on the context's current path and use it up, so the caller
 * builds a path, perhaps with smoothLoop() or smoothLine(), and then calls one of them; tube()
 * builds its own. Shaded painters measure the path to lay out their gradient, so that has to
 * happen before the fill or stroke clears it.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "draw.h"

namespace assetgen {

Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

double length(Pt v) { return std::hypot(v.x, v.y); }

Pt unit(Pt v) {
  // A zero vector has no direction, so it gives (1, 0) instead of dividing by zero.
  const double l = length(v);
  return l > 0 ? Pt{v.x / l, v.y / l} : Pt{1, 0};
}

PageSpace::PageSpace(const DrawArgs& a) : cr_(a.cr) {
  cairo_save(cr_);
  double left, top;
  a.local(0, 0, left, top);
  // local() maps a design point to the picture: x - left0 and top0 - y, so (0, 0) gives
  // (-left0, top0).
  cairo_matrix_t m;
  // Flips y: with left = -10 and top = 100, the point (3, 5) lands at (-7, 95).
  cairo_matrix_init(&m, 1, 0, 0, -1, left, top);
  cairo_transform(cr_, &m);
}

// Turns the space about the entry's "at" point, with the angle in degrees. The other constructor
// has finished by the time this body runs, so if "at" is absent and the lookup throws, the
// destructor still restores the context.
PageSpace::PageSpace(const DrawArgs& a, double rotation) : PageSpace(a) {
  const double px = a.data.at("at")[0].get<double>(), py = a.data.at("at")[1].get<double>();
  // Cairo applies the last transform to a point first: "at" moves to the origin, the turn happens
  // there, and the point moves back.
  cairo_translate(cr_, px, py);
  cairo_rotate(cr_, rotation * M_PI / 180);
  cairo_translate(cr_, -px, -py);
}

PageSpace::~PageSpace() { cairo_restore(cr_); }

namespace {

// The lit gradient of a shape, laid out in device space so that "upper left" is the screen's.
cairo_pattern_t* litPattern(cairo_t* cr, const Rgb& colour, bool forStroke, double width) {
  double x0, y0, x1, y1;
  if (forStroke) {
    // The width is needed only for measuring; the restore puts the old one back, and the path is
    // not affected by it.
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    cairo_restore(cr);
  } else {
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  }
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  double dx0 = 1e9, dy0 = 1e9, dx1 = -1e9, dy1 = -1e9;
  // All four corners are mapped because a flip swaps top and bottom and a rotation can make any
  // corner the extreme one.
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    dx0 = std::min(dx0, xs[i]);
    dy0 = std::min(dy0, ys[i]);
    dx1 = std::max(dx1, xs[i]);
    dy1 = std::max(dy1, ys[i]);
  }
  // Mostly top to bottom, a little left to right.
  const double span = dy1 - dy0, run = (dx1 - dx0) * 0.35;
  // For a box 200 wide and 100 high on the device, the gradient runs from its upper left corner to
  // 70 right and 100 down.
  cairo_pattern_t* p = cairo_pattern_create_linear(dx0, dy0, dx0 + run, dy0 + span);
  const Rgb light = colour.lighter(0.14), dark = colour.darker(0.16);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // A pattern matrix maps user space to pattern space, so the current transform makes the
  // gradient's coordinates device ones. The pattern must be set as source before that transform
  // changes.
  cairo_pattern_set_matrix(p, &m);
  return p;
}

}  // namespace

// Measures the current path without using it up; the caller owns the returned pattern and must
// destroy it.
cairo_pattern_t* litSource(cairo_t* cr, const Rgb& colour) {
  return litPattern(cr, colour, false, 0);
}

void shade(cairo_t* cr, const Rgb& colour, double lw) {
  cairo_pattern_t* p = litPattern(cr, colour, false, 0);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so this one can go.
  cairo_pattern_destroy(p);
  if (lw <= 0) {
    cairo_fill(cr);
    return;
  }
  // The path is kept for the ink outline, which is centred on the edge, so half of lw falls inside
  // the shape.
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void flat(cairo_t* cr, const Rgb& colour, double alpha) {
  setColour(cr, colour, alpha);
  cairo_fill(cr);
}

void tube(cairo_t* cr, const std::vector<Pt>& pts, double width, const Rgb& colour, double lw) {
  if (pts.empty()) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  // A zero-length segment with round caps paints a dot, where a lone move would paint nothing.
  if (pts.size() == 1) cairo_line_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  if (lw > 0) {
    setColour(cr, kInk);
    // The ink goes underneath and wider: with width 10 and lw 2 it is 14 across, and the body then
    // covers all but 2 on each side.
    cairo_set_line_width(cr, width + 2 * lw);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* p = litPattern(cr, colour, true, width);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void tube(cairo_t* cr, std::initializer_list<Pt> pts, double width, const Rgb& colour, double lw) {
  tube(cr, std::vector<Pt>(pts), width, colour, lw);
}

namespace {

// Passes a curve through each point, as Catmull-Rom segments turned into Bezier ones. Fewer than
// two points add nothing to the path.
void catmull(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
  const size_t n = p.size();
  if (n < 2) return;
  // Neighbours past the ends wrap round on a closed curve (with four points, -1 is point 3) and
  // repeat the end point on an open one.
  auto at = [&](long i) {
    if (closed) return p[static_cast<size_t>((i % static_cast<long>(n) + n) % n)];
    return p[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
  };
  cairo_move_to(cr, p[0].x, p[0].y);
  const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // For (0,0), (6,0), (12,6), (18,6) the middle segment gets the control points (8,1) and
    // (10,5).
    const Pt c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

}  // namespace

void smoothLoop(cairo_t* cr, const std::vector<Pt>& points) {
  cairo_new_sub_path(cr);
  catmull(cr, points, true);
}

void smoothLine(cairo_t* cr, const std::vector<Pt>& points) { catmull(cr, points, false); }

void line(cairo_t* cr, const Rgb& colour, double width, double alpha) {
  setColour(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // The cap goes back to butt so that later strokes do not inherit round ends; the round join
  // stays set.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void shadow(cairo_t* cr, double alpha) {
  setColour(cr, kInk, alpha);
  cairo_fill(cr);
}

}  // namespace assetgen
