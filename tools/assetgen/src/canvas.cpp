/*
 * Builds outlined shapes from cairo calls. The path builders append a closed shape to the current
 * path, and fillInk then paints that path and consumes it; blob and box chain the two steps, while
 * band strokes one line twice. The cairo context is the shared state: colour, line width and join
 * stay as the last call left them.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Set by a runtime call, so globals in other files must not read it in their own initialisers.
const Rgb kInk = Rgb::hex(0x3b2a22);

Rgb Rgb::hex(unsigned value) {
  // 0x3b2a22 splits into 59, 42 and 34, giving about 0.23, 0.16 and 0.13; bits above the lowest 24
  // are ignored.
  return {((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}

Rgb Rgb::mix(const Rgb& other, double t) const {
  // t is not clamped: 0 gives this colour, 1 the other, and values outside that range overshoot.
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
}

void setColour(cairo_t* cr, const Rgb& colour, double alpha) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capped so that opposite corners cannot overlap: a 40 by 10 box asked for radius 8 gets 5,
  // which makes its short ends half circles.
  radius = std::min({radius, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the cairo context into an error state, and nothing later would draw.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore, but the scale does not, so a later stroke has even width all
  // round.
  cairo_restore(cr);
}

void fillInk(cairo_t* cr, const Rgb& fill, double lineWidth) {
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void blob(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& fill,
          double lineWidth) {
  ellipse(cr, cx, cy, rx, ry);
  fillInk(cr, fill, lineWidth);
}

void box(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& fill,
         double lineWidth) {
  roundedRect(cr, x, y, w, h, radius);
  fillInk(cr, fill, lineWidth);
}

void band(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& fill,
          double lineWidth) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColour(cr, kInk);
  // With width 10 and lineWidth 2, ink 14 wide under colour 10 wide leaves 2 of ink on each side.
  cairo_set_line_width(cr, width + 2 * lineWidth);
  cairo_stroke_preserve(cr);
  setColour(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A 56 by 200 picture gets 2; shorter sides below 33.6 get 1.2 and those above 112 get 4.
double inkWidth(double w, double h) { return std::clamp(std::min(w, h) / 28.0, 1.2, 4.0); }

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double radius = i % 2 == 0 ? outer : inner;
    // Five points give ten corners 36 degrees apart, starting with an outer tip towards negative
    // y.
    const double angle = -M_PI / 2 + i * M_PI / points;
    const double x = cx + radius * std::cos(angle);
    const double y = cy + radius * std::sin(angle);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

}  // namespace assetgen
