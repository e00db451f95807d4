#pragma once

#include <cairo.h>

#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct DrawArgs;

// A point of a page (design points, y up) or of a picture.
struct Pt {
  double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
Pt lerp(Pt a, Pt b, double t);
double length(Pt v);
// The unit vector along v, and the one a quarter turn anticlockwise of it.
Pt unit(Pt v);
inline Pt normal(Pt v) { return {-v.y, v.x}; }

// While it lives, the drawing space of a picture is its page's design space (y up): a shape drawn
// at a design point lands where the page shows that point. Used for story parts, which the page
// places by their "at" and "anchor".
class PageSpace {
 public:
  explicit PageSpace(const DrawArgs& args);
  // For a part the page turns by rotation degrees (clockwise) when it makes it: shapes drawn at
  // design points land there once the part is turned.
  PageSpace(const DrawArgs& args, double rotation);
  ~PageSpace();
  PageSpace(const PageSpace&) = delete;
  PageSpace& operator=(const PageSpace&) = delete;

 private:
  cairo_t* cr_;
};

// Fills the current path lit from the upper left of the screen (lighter there, darker at the
// lower right) and outlines it in ink; clears the path. A line width of 0 leaves no outline.
void shade(cairo_t* cr, const Rgb& colour, double lw);
// The lit gradient shade() fills the current path with, as a pattern (the caller destroys it);
// the path is kept.
cairo_pattern_t* litSource(cairo_t* cr, const Rgb& colour);
// Fills the current path with a flat colour; clears the path.
void flat(cairo_t* cr, const Rgb& colour, double alpha = 1.0);
// A limb-like stroke through the points with round ends and joins: an ink outline, then the
// colour, lit like shade(). The round end at the first point is what lets a part turn about it.
void tube(cairo_t* cr, std::initializer_list<Pt> pts, double width, const Rgb& colour, double lw);
void tube(cairo_t* cr, const std::vector<Pt>& pts, double width, const Rgb& colour, double lw);
// A smooth closed outline through the points (a Catmull-Rom loop).
void smoothLoop(cairo_t* cr, const std::vector<Pt>& points);
// An open smooth line through the points.
void smoothLine(cairo_t* cr, const std::vector<Pt>& points);
// Strokes the current path in a colour and width; clears the path.
void line(cairo_t* cr, const Rgb& colour, double width, double alpha = 1.0);
// A soft shadow: the current path filled in ink at a low alpha.
void shadow(cairo_t* cr, double alpha = 0.18);

}  // namespace assetgen
