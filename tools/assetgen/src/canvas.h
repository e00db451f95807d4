#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

struct Rgb {
  double r = 0, g = 0, b = 0;
  static Rgb hex(unsigned value);
  Rgb mix(const Rgb& other, double t) const;
  Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
  Rgb darker(double t) const { return mix({0, 0, 0}, t); }
};

// The one outline colour of the house style.
extern const Rgb kInk;

void setColour(cairo_t* cr, const Rgb& colour, double alpha = 1.0);

// Path builders (they only add to the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Fills the current path and outlines it with the house ink; clears the path.
void fillInk(cairo_t* cr, const Rgb& fill, double lineWidth);
// Outlined ellipse / rounded rectangle in one call.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& fill,
          double lineWidth);
void box(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& fill,
         double lineWidth);
// A thick stroke with round caps, drawn as an outlined band: ink first, colour inside.
void band(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Rgb& fill,
          double lineWidth);
// Line width that suits a picture of this size.
double inkWidth(double w, double h);

// Regular star path centred at (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

}  // namespace assetgen
