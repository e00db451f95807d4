#pragma once

#include <cairo.h>

#include "paint.h"
#include "style.h"

namespace assetgen {

// Things and animals of the story drawn where a page places them, in a space whose y grows
// upwards (a page's design space, see PageSpace).

// An open folding fan whose handle ends at handle, fanning up to radius.
void drawFan(cairo_t* cr, Pt handle, double radius, double lw);
// A woven bamboo basket of width w and height h, its rim's centre at rim.
void drawBasket(cairo_t* cr, Pt rim, double w, double h, double lw);
void drawOrange(cairo_t* cr, Pt c, double r, double lw);
// A bunch of rambutans hanging from its stalk's top at top.
void drawRambutanBunch(cairo_t* cr, Pt top, double lw);
// The palace's low white wall with brick posts from x0 to x1 (the first post's centre at x0),
// standing on base, open between the two halves of a split brick gate at gate0 and gate1.
void drawPalaceFence(cairo_t* cr, double x0, double x1, double base, double gate0, double gate1,
                     double lw);
// A carved teak cabinet from x0 to x1 and bottom to top: open shelves on its left (their tops
// at the heights the page's jewel box, vase and mirrors stand on), carved doors on its right.
void drawCabinet(cairo_t* cr, double x0, double x1, double bottom, double top, double lw);
// A straight sword from its tip to its pommel, its blade halfWidth wide on each side: blade, gold
// crossguard, wrapped grip.
void drawSword(cairo_t* cr, Pt tip, Pt pommel, double w, double lw);
// A small brahminy kite flying to the left, its body centred at c (the near wing is separate).
void drawSmallEagle(cairo_t* cr, Pt at, double scale, const Style& s, double lw);
// A bird's wing from its root (the joint, a disc of radius joint) to its tip.
void drawEagleWing(cairo_t* cr, Pt root, Pt tip, double joint, const Style& s, double lw);

}  // namespace assetgen
