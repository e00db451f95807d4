#pragma once

#include <cairo.h>

#include "paint.h"
#include "style.h"

namespace assetgen {

// The roosters of the story, drawn in a page's design space (y up): the hero's jago (red and
// gold, a dark sickle tail) and the king's white rooster share these shapes. Each page places the
// pieces where its parts are, so that the tail tucks behind the body, the wing turns on its
// shoulder and the beak opens under the head.

struct RoosterLook {
  Rgb body;      // back and wing
  Rgb breast;    // breast and belly
  Rgb hackles;   // the long neck feathers
  Rgb tail;      // sickle feathers
  Rgb comb;      // comb, wattles and face
  Rgb beak;      // beak and legs
  Rgb speculum;  // the band across the wing
};

// The hero's rooster and the king's (its style's colours decide which).
RoosterLook roosterLook(const Style& s);

// facing: 1 to the screen's right, -1 to its left.
// The body from its rear (where the tail is tucked) to the breast, with the legs to the feet; the
// neck rises from the shoulders to neckTop.
void roosterBody(cairo_t* cr, const RoosterLook& l, Pt centre, double rx, double ry, int facing,
                 Pt neckTop, double feetY, double lw);
// A head with comb, eye, wattle and the upper beak; the neck hackles hang down to neckBottom.
// lowerBeak: draw the lower beak too (false where it is a part of its own).
// wattle: false where the wattles are a part of their own.
// tilt: degrees the head is thrown back (anticlockwise for a rooster facing right), as when it
// crows.
void roosterHead(cairo_t* cr, const RoosterLook& l, Pt c, double r, int facing, Pt neckBottom,
                 bool upperBeak, bool lowerBeak, double lw, double tilt = 0, bool wattle = true);
// A point of a head drawn by roosterHead, given in units of its radius (x towards the beak).
Pt roosterHeadPoint(Pt c, double r, int facing, double tilt, Pt local);
// The lower beak that roosterHead leaves out, drawn as its own part.
void roosterLowerBeak(cairo_t* cr, const RoosterLook& l, Pt c, double r, int facing, double tilt,
                      double lw);
// One half of the beak, from its root (inside the head) to its tip.
void roosterBeak(cairo_t* cr, const RoosterLook& l, Pt root, Pt tip, double thickness, bool upper,
                 double lw);
void roosterWattle(cairo_t* cr, const RoosterLook& l, Pt top, double size, double lw);
// Sickle feathers sweeping from root (tucked behind the body) towards direction (degrees,
// anticlockwise from the screen's right), about length long.
void roosterTail(cairo_t* cr, const RoosterLook& l, Pt root, double direction, double length,
                 double lw);
// A folded wing from its shoulder (a round joint) to its tip.
void roosterWing(cairo_t* cr, const RoosterLook& l, Pt shoulder, Pt tip, double width, double lw);
// A wing opened as the bird flaps: the flight feathers fan out from the wrist towards tip; side
// (1 or -1) picks which way the fan opens from the line shoulder-tip.
void roosterSpreadWing(cairo_t* cr, const RoosterLook& l, Pt shoulder, Pt tip, double width,
                       int side, double lw);

// A whole rooster standing in the box (y down), for pictures that are not page parts.
void drawRoosterWhole(cairo_t* cr, double x, double y, double w, double h, const Style& s,
                      double lw, bool facingRight);

// A whole hen standing in the box (y down): plump, a small comb and wattle, a short fan of a tail
// held up behind (no sickles), speckled brown feathers.
void drawHenWhole(cairo_t* cr, double x, double y, double w, double h, double lw, bool facingRight);

}  // namespace assetgen
