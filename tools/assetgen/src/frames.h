#pragma once

#include <cairo.h>

#include <string>

#include "canvas.h"

namespace assetgen {

// The pieces the interface pictures are built from: wooden frames, raised plates, studs and the
// small batik flowers that decorate them. Coordinates are those of the picture (y grows down).

// The colours of the interface: warm wood around cream paper, navy lettering.
namespace ui {
extern const Rgb kWood;
extern const Rgb kWoodLight;
extern const Rgb kWoodDark;
extern const Rgb kPaper;
extern const Rgb kPaperShade;
extern const Rgb kLetter;
extern const Rgb kGold;
extern const Rgb kWhite;
// The colours the manifest names (orange, green, blue, red, purple, grey, navy, cream, gold);
// unknown names are orange.
Rgb named(const std::string& name);
}  // namespace ui

// Sets a top-to-bottom gradient as the source.
void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom);

// A raised, glossy plate: the look every button shares.
void plate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& colour,
           double lw);

// A wooden frame of the given rim width around a paper field, with a shadow under it; the box is
// the outside of the shadow. Returns nothing; the paper field is the box inset by rim (less the
// shadow at the bottom).
void woodFrame(cairo_t* cr, double x, double y, double w, double h, double radius, double rim,
               const Rgb& paper, double lw);

// A pill of paper in a wooden rim over a darker shadow, for panels that hold a number or a row
// of stars; the paper is the box inset by four lines.
void woodPill(cairo_t* cr, double x, double y, double w, double h, double lw);

// Round brass studs along a straight run of a rim, from (x0, y) to (x1, y), about every gap.
void studs(cairo_t* cr, double x0, double x1, double y, double gap, double r, double lw);

// A four-petalled batik flower (kawung) centred on (cx, cy), r across its petals.
void kawung(cairo_t* cr, double cx, double cy, double r, const Rgb& colour, double lw);

}  // namespace assetgen
