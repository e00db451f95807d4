/*
 * Paints story props and a small kite as stacks of cairo paths, working from back to front so that
 * later shapes cover the joints and loose ends of earlier ones. The drawing functions build a path
 * in a y-up space and hand it to shade(), flat() or line(), which paint it and leave the path
 * empty for the next shape. An outline needed both as a fill and as a clip must therefore be
 * copied or built again. Clips and scaling are held between cairo_save and cairo_restore, so they
 * end with the detail they serve. The fence covers its wall ends with the gate halves, and the
 * kite borrows the separate wing routine for its far wing.
 */
#include "props.h"

#include <algorithm>
#include <cmath>

#include "figure.h"

namespace assetgen {

namespace {

const Rgb kGold = Rgb::hex(0xf2c14e);
const Rgb kWhite = Rgb::hex(0xffffff);

double rad(double degrees) { return degrees * M_PI / 180; }

// A pale, half-transparent spot up and to the left of the centre, matching the light direction of
// shade(). The positive y offset means "up" only in a y-up space. Call it after the body is
// filled, or the body will cover it.
void highlight(cairo_t* cr, Pt c, double r) {
  ellipse(cr, c.x - r * 0.35, c.y + r * 0.4, r * 0.22, r * 0.14);
  flat(cr, kWhite, 0.55);
}

void birdEye(cairo_t* cr, Pt c, double r) {
  ellipse(cr, c.x, c.y, r, r);
  setColour(cr, kWhite);
  // Keeps the circle as the current path, so that line() can ink the same circle without building
  // it again.
  cairo_fill_preserve(cr);
  line(cr, kInk, std::max(0.8, r * 0.3));
  ellipse(cr, c.x - r * 0.2, c.y, r * 0.6, r * 0.6);
  flat(cr, kInk);
  ellipse(cr, c.x - r * 0.4, c.y + r * 0.25, r * 0.2, r * 0.2);
  flat(cr, kWhite);
}

}  // namespace

void drawFan(cairo_t* cr, Pt h, double radius, double lw) {
  // The two angles lie 34 degrees either side of straight up (90), which makes the fan symmetrical
  // about its handle. The paper starts at 26% of the radius; bare ribs fill the space below it.
  const double a0 = rad(56), a1 = rad(124), inner = radius * 0.26;
  const Rgb paper = Rgb::hex(0xf7b8d0), rib = Rgb::hex(0x8a5a2b);
  cairo_new_path(cr);
  cairo_arc(cr, h.x, h.y, radius, a0, a1);
  // The inner arc runs backwards, from a1 to a0, so that the two arcs and the closing line bound a
  // band. Running it forwards would make the outline cross itself.
  cairo_arc_negative(cr, h.x, h.y, inner, a1, a0);
  cairo_close_path(cr);
  shade(cr, paper, lw);
  // Folds: alternate panels a little darker.
  for (int i = 0; i < 10; i += 2) {
    // Ten panels share the 68 degrees, 6.8 each, and i takes the even ones: panel 0 spans 56 to
    // 62.8 degrees, panel 2 spans 69.6 to 76.4.
    const double t0 = a0 + (a1 - a0) * i / 10, t1 = a0 + (a1 - a0) * (i + 1) / 10;
    cairo_new_path(cr);
    // Stops a little short of the outer edge, so that the flat fill doesn't cover the ink outline
    // already there.
    cairo_arc(cr, h.x, h.y, radius - lw * 0.6, t0, t1);
    cairo_arc_negative(cr, h.x, h.y, inner, t1, t0);
    cairo_close_path(cr);
    flat(cr, paper.darker(0.12));
  }
  // A painted flower and a gold border.
  const Pt f{h.x + radius * 0.1, h.y + radius * 0.68};
  for (int k = 0; k < 5; ++k) {
    // Petals stand 72 degrees apart, the first pointing straight up. The gold centre comes after
    // the loop because the petals overlap in the middle.
    const double t = rad(90 + k * 72);
    ellipse(cr, f.x + std::cos(t) * radius * 0.1, f.y + std::sin(t) * radius * 0.1, radius * 0.08,
            radius * 0.08);
    flat(cr, Rgb::hex(0xc8323c));
  }
  ellipse(cr, f.x, f.y, radius * 0.05, radius * 0.05);
  flat(cr, kGold);
  cairo_new_path(cr);
  cairo_arc(cr, h.x, h.y, radius - lw * 1.5, a0, a1);
  line(cr, kGold.darker(0.2), lw);
  // Eleven ribs for ten panels, one on each panel boundary, both ends included. They are collected
  // as separate segments and stroked by one line() call; the gold disc drawn last covers the point
  // where they gather.
  for (int i = 0; i <= 10; ++i) {
    const double t = a0 + (a1 - a0) * i / 10;
    cairo_move_to(cr, h.x + std::cos(t) * lw * 2, h.y + std::sin(t) * lw * 2);
    cairo_line_to(cr, h.x + std::cos(t) * inner, h.y + std::sin(t) * inner);
  }
  line(cr, rib, lw * 0.9);
  ellipse(cr, h.x, h.y + lw * 0.5, lw * 1.4, lw * 1.4);
  shade(cr, kGold, lw * 0.5);
}

void drawBasket(cairo_t* cr, Pt rim, double w, double h, double lw) {
  const Rgb bamboo = Rgb::hex(0xd9a85a);
  cairo_move_to(cr, rim.x - w / 2, rim.y);
  cairo_curve_to(cr, rim.x - w / 2, rim.y - h * 0.6, rim.x - w * 0.38, rim.y - h, rim.x - w * 0.3,
                 rim.y - h);
  cairo_line_to(cr, rim.x + w * 0.3, rim.y - h);
  cairo_curve_to(cr, rim.x + w * 0.38, rim.y - h, rim.x + w / 2, rim.y - h * 0.6, rim.x + w / 2,
                 rim.y);
  cairo_close_path(cr);
  // shade() clears the path, but the weave needs the same outline as its clip, so a copy is taken
  // first. The copy belongs to this function and has to be released with cairo_path_destroy.
  cairo_path_t* path = cairo_copy_path(cr);
  shade(cr, bamboo, lw);
  // The weave: rows of short slanted strokes.
  cairo_save(cr);
  cairo_append_path(cr, path);
  cairo_clip(cr);
  int row = 0;
  // Rows lie 0.17 h apart and strokes 0.08 w apart. Odd rows start 0.04 w further right, half a
  // stroke distance, which staggers the weave. The rows run the full rim width although the basket
  // narrows below, so the clip has to trim them.
  for (double y = rim.y - h * 0.15; y > rim.y - h; y -= h * 0.17, ++row)
    for (double x = rim.x - w / 2 + (row % 2) * w * 0.04; x < rim.x + w / 2; x += w * 0.08) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + w * 0.04, y - h * 0.1);
    }
  // Must be stroked before the restore, while the clip is still in force.
  line(cr, bamboo.darker(0.3), lw * 0.6);
  cairo_restore(cr);
  cairo_path_destroy(path);
  // The rim goes on last, hiding the straight top edge of the body and the upper ends of the
  // weave.
  tube(cr, {{rim.x - w / 2, rim.y}, {rim.x + w / 2, rim.y}}, h * 0.14, bamboo.darker(0.1), lw);
}

void drawOrange(cairo_t* cr, Pt c, double r, double lw) {
  ellipse(cr, c.x, c.y, r, r * 0.95);
  shade(cr, Rgb::hex(0xf28c28), lw);
  highlight(cr, c, r);
  ellipse(cr, c.x + r * 0.05, c.y + r * 0.82, r * 0.1, r * 0.07);
  flat(cr, Rgb::hex(0x6b4420));
  // The two curves end where they began, so the leaf is a closed outline without cairo_close_path.
  // It is drawn after the stem spot and grows out of it.
  cairo_move_to(cr, c.x + r * 0.05, c.y + r * 0.85);
  cairo_curve_to(cr, c.x + r * 0.3, c.y + r * 1.15, c.x + r * 0.7, c.y + r * 1.1, c.x + r * 0.8,
                 c.y + r * 0.9);
  cairo_curve_to(cr, c.x + r * 0.55, c.y + r * 0.75, c.x + r * 0.3, c.y + r * 0.75, c.x + r * 0.05,
                 c.y + r * 0.85);
  shade(cr, Rgb::hex(0x4caf50), lw * 0.7);
}

void drawRambutanBunch(cairo_t* cr, Pt top, double lw) {
  const Rgb stalk = Rgb::hex(0x7a5a2a), leaf = Rgb::hex(0x4f9d57);
  // The sizes from here on are fixed design points and don't follow a scale argument; only the
  // line widths vary. The lowest fruit's centre is 59 below top, and with its spines the bunch
  // reaches about 71 below.
  const Pt fork{top.x, top.y - 24};
  // Leaves at the top of the stalk.
  for (int k : {-1, 1}) {
    cairo_move_to(cr, top.x, top.y - 4);
    cairo_curve_to(cr, top.x + k * 6, top.y + 2, top.x + k * 20, top.y - 2, top.x + k * 24,
                   top.y - 10);
    cairo_curve_to(cr, top.x + k * 16, top.y - 14, top.x + k * 6, top.y - 12, top.x, top.y - 4);
    shade(cr, leaf, lw * 0.8);
  }
  tube(cr, {top, fork}, 3, stalk, lw * 0.6);
  const Pt fruits[4] = {{fork.x - 14, fork.y - 20},
                        {fork.x + 13, fork.y - 18},
                        {fork.x - 3, fork.y - 35},
                        {fork.x + 6, fork.y - 8}};
  // The twigs come before the fruits, so that each twig's end at a fruit's centre is hidden by
  // that fruit.
  for (const Pt& f : fruits) tube(cr, {fork, f}, 1.8, stalk, lw * 0.4);
  for (const Pt& f : fruits) {
    const double r = 9;
    // The soft spines first, then the fruit.
    for (int k = 0; k < 14; ++k) {
      // Fourteen spines, about 25.7 degrees apart. Each starts at 0.8 r, where the fruit will
      // cover its root, and bends 0.45 radians onwards to end at 1.3 r: with r = 9, from 7.2 to
      // 11.7.
      const double t = rad(k * 360.0 / 14 + 8);
      cairo_move_to(cr, f.x + std::cos(t) * r * 0.8, f.y + std::sin(t) * r * 0.8);
      cairo_curve_to(cr, f.x + std::cos(t) * r * 1.2, f.y + std::sin(t) * r * 1.2,
                     f.x + std::cos(t + 0.3) * r * 1.28, f.y + std::sin(t + 0.3) * r * 1.28,
                     f.x + std::cos(t + 0.45) * r * 1.3, f.y + std::sin(t + 0.45) * r * 1.3);
    }
    line(cr, Rgb::hex(0x7cb342), 1.6);
    ellipse(cr, f.x, f.y, r, r * 1.05);
    shade(cr, Rgb::hex(0xd9382f), lw);
    highlight(cr, f, r);
  }
}

namespace {

// A brick post with a plaster cap and a gold finial, from base up to top.
void fencePost(cairo_t* cr, double x, double base, double top, double half, double lw) {
  const Rgb plaster = Rgb::hex(0xf5ecd7), brick = Rgb::hex(0xb5523b);
  cairo_rectangle(cr, x - half, base, half * 2, top - base);
  shade(cr, brick, lw);
  // Mortar lines every 12 points, ending at least 5 below the cap. The fence's posts are 64 high,
  // which gives lines at 12, 24, 36 and 48; 60 is too near the top.
  for (double y = base + 12; y < top - 5; y += 12) {
    cairo_move_to(cr, x - half + 2, y);
    cairo_line_to(cr, x + half - 2, y);
  }
  line(cr, brick.darker(0.25), lw * 0.5);
  // The cap overhangs the post by 4 on both sides and is 7 high; the finial stands on it and ends
  // 21 above top.
  cairo_move_to(cr, x - half - 4, top);
  cairo_line_to(cr, x + half + 4, top);
  cairo_line_to(cr, x + half, top + 7);
  cairo_line_to(cr, x - half, top + 7);
  cairo_close_path(cr);
  shade(cr, plaster, lw * 0.8);
  cairo_move_to(cr, x - 7, top + 7);
  cairo_curve_to(cr, x - 7, top + 14, x - 3, top + 16, x, top + 21);
  cairo_curve_to(cr, x + 3, top + 16, x + 7, top + 14, x + 7, top + 7);
  cairo_close_path(cr);
  shade(cr, kGold, lw * 0.8);
}

// One half of a split gate (candi bentar): a stepped brick tower, its inner side straight.
void gateHalf(cairo_t* cr, double x, double base, double height, double side, double lw) {
  const Rgb brick = Rgb::hex(0xb5523b);
  const double w = 34;
  std::vector<Pt> steps;
  // side is 1 when the opening lies to the right and -1 when it lies to the left. It mirrors the x
  // offsets, so one outline serves both halves. x is the tower's centre, not its inner edge.
  const double outer = x - side * w / 2, inner = x + side * w / 2;
  steps.push_back({outer, base});
  // The plain lower part takes 45% of the height and four steps add 14% each, 101% together. For a
  // height of 95 the steps begin at 42.75 and the top is at 95.95, under the finial.
  double y = base + height * 0.45, width = w;
  for (int i = 0; i < 4; ++i) {
    // Measured back from the inner edge, which therefore stays straight while the widths shrink:
    // 34, 27, 20, 13. A ledge is 5 deep and the next step lies 7 further in, so the risers lean by
    // 2.
    const double o = inner - side * width;
    steps.push_back({o, y});
    steps.push_back({o + side * 5, y});
    width -= 7;
    y += height * 0.14;
  }
  steps.push_back({inner, y});
  steps.push_back({inner, base});
  cairo_move_to(cr, steps[0].x, steps[0].y);
  for (const Pt& p : steps) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  shade(cr, brick, lw);
  // Brick lines stop where the steps begin, since above that the tower is narrower than these
  // full-width strokes.
  for (double yy = base + 12; yy < base + height * 0.45; yy += 12) {
    cairo_move_to(cr, outer + side * 2, yy);
    cairo_line_to(cr, inner - side * 2, yy);
  }
  line(cr, brick.darker(0.25), lw * 0.5);
  cairo_move_to(cr, inner - side * 6, y);
  cairo_line_to(cr, inner - side * 3, y + 10);
  cairo_line_to(cr, inner, y);
  cairo_close_path(cr);
  shade(cr, kGold, lw * 0.7);
}

}  // namespace

void drawPalaceFence(cairo_t* cr, double x0, double x1, double base, double gate0, double gate1,
                     double lw) {
  const Rgb plaster = Rgb::hex(0xf5ecd7), brick = Rgb::hex(0xb5523b);
  const double wallTop = base + 50, step = 88;
  for (const auto& [from, to] : {std::pair{x0, gate0}, std::pair{gate1, x1}}) {
    // Leaves out a section with no length, as when the gate starts at or before x0.
    if (to <= from) continue;
    // The wall between the posts, with a band of carved lattice.
    cairo_rectangle(cr, from, base, to - from, wallTop - base);
    shade(cr, plaster, lw);
    cairo_rectangle(cr, from, wallTop - 8, to - from, 8);
    shade(cr, plaster.darker(0.08), lw * 0.8);
    cairo_save(cr);
    cairo_rectangle(cr, from, base, to - from, wallTop - base);
    // The lattice diamonds are 14 wide and the last may start just before the section's end, so
    // the clip keeps them from sticking out.
    cairo_clip(cr);
    for (double x = from + 10; x < to; x += 22) {
      const double y = base + 26;
      cairo_move_to(cr, x, y + 10);
      cairo_line_to(cr, x + 7, y);
      cairo_line_to(cr, x, y - 10);
      cairo_line_to(cr, x - 7, y);
      cairo_close_path(cr);
      shade(cr, plaster.darker(0.14), lw * 0.6);
    }
    cairo_restore(cr);
    cairo_rectangle(cr, from, base, to - from, 9);
    shade(cr, brick.darker(0.1), lw * 0.8);
    // Posts stand 88 apart, counted from the section's start. The one at the start is drawn only
    // for the section beginning at x0; at gate1 the gate half takes its place. With x0 = 0, gate0
    // = 200, gate1 = 300 and x1 = 500, posts stand at 0, 88, 176, 388 and 476. The exact
    // comparison works because from is a plain copy of x0.
    for (double x = from; x <= to + 1; x += step)
      if (x > from + 1 || from == x0) fencePost(cr, x, base, wallTop + 14, 12, lw);
  }
  if (gate1 > gate0) {
    // Each half is 34 wide and centred on its gate coordinate, so it reaches 17 into the opening:
    // a gap of 100 leaves 66 clear. They come after the walls to cover the cut ends.
    gateHalf(cr, gate0, base, 95, 1, lw);
    gateHalf(cr, gate1, base, 95, -1, lw);
  }
}

void drawCabinet(cairo_t* cr, double x0, double x1, double bottom, double top, double lw) {
  const Rgb teak = Rgb::hex(0x8a5a2b), inside = Rgb::hex(0x5a3a22);
  const double split = x0 + (x1 - x0) * 0.44;
  // Feet, the body, and a carved crest on top.
  for (double x : {x0 + 14, x1 - 14}) box(cr, x - 9, bottom + 2, 18, 18, 4, teak.darker(0.2), lw);
  // Starts below the tops of the feet to hide them, and ends at top - 24, exactly where the crest
  // begins.
  cairo_rectangle(cr, x0, bottom + 16, x1 - x0, top - bottom - 40);
  shade(cr, teak, lw);
  cairo_move_to(cr, x0, top - 24);
  cairo_line_to(cr, x1, top - 24);
  cairo_line_to(cr, x1 - 10, top - 12);
  cairo_curve_to(cr, (x0 + x1) / 2 + 40, top - 10, (x0 + x1) / 2 + 20, top - 2, (x0 + x1) / 2,
                 top - 2);
  cairo_curve_to(cr, (x0 + x1) / 2 - 20, top - 2, (x0 + x1) / 2 - 40, top - 10, x0 + 10, top - 12);
  cairo_close_path(cr);
  shade(cr, teak.darker(0.1), lw);
  ellipse(cr, (x0 + x1) / 2, top - 14, 8, 6);
  shade(cr, kGold, lw * 0.6);
  // The open shelves: a dark inside and a board under each thing the page stands on it.
  cairo_rectangle(cr, x0 + 10, bottom + 30, split - x0 - 16, top - bottom - 64);
  shade(cr, inside, lw * 0.8);
  // These are heights on the page itself, not offsets from bottom or top. Moving or resizing the
  // cabinet leaves the boards where they are, so they must be changed together with the things
  // standing on them. A board hangs 8 below its height, keeping its upper face on it.
  for (double y : {482.0, 398.0, 313.0, 234.0}) {
    cairo_rectangle(cr, x0 + 4, y - 8, split - x0 - 6, 8);
    shade(cr, teak.lighter(0.1), lw * 0.8);
  }
  // Two doors with carved panels and gold pulls.
  for (int k = 0; k < 2; ++k) {
    // With x0 = 0 and x1 = 400, split is 176 and the doors share 212: each is 102 wide, from 182
    // to 284 and from 288 to 390, with a gap of 4 between them.
    const double dx0 = split + 6 + k * (x1 - split - 12) / 2, dw = (x1 - split - 12) / 2 - 4;
    box(cr, dx0, bottom + 34, dw, top - bottom - 72, 6, teak.lighter(0.06), lw * 0.9);
    box(cr, dx0 + 10, bottom + 60, dw - 20, (top - bottom) * 0.3, 20, teak.darker(0.08), lw * 0.7);
    // The upper panel sits 20 above the lower one. Both grow with the cabinet while the margins
    // are fixed, so the cabinet must be about 295 high or more for this panel to stay within its
    // door.
    box(cr, dx0 + 10, bottom + 80 + (top - bottom) * 0.3, dw - 20, (top - bottom) * 0.3, 20,
        teak.darker(0.08), lw * 0.7);
    // The pulls sit on the edges where the doors meet: the right edge of the first, the left edge
    // of the second.
    ellipse(cr, k == 0 ? dx0 + dw - 10 : dx0 + 10, (bottom + top) / 2, 4, 4);
    shade(cr, kGold, lw * 0.5);
  }
}

void drawSword(cairo_t* cr, Pt tip, Pt pommel, double w, double lw) {
  // along keeps its full length, so its factors are fractions of the sword, while side is a unit
  // vector, so its factors are design points. The two ends must differ, as they give the
  // direction. For a sword 100 long with w = 4, the guard is 70 from the tip and the blade is 8
  // wide.
  const Pt along = pommel - tip, side = normal(unit(along));
  const Pt guard = tip + along * 0.7;
  const Rgb steel = Rgb::hex(0xd6dee6);
  cairo_move_to(cr, tip.x, tip.y);
  const Pt b0 = tip + along * 0.12 + side * w, b1 = guard + side * w, b2 = guard - side * w,
           b3 = tip + along * 0.12 - side * w;
  cairo_line_to(cr, b0.x, b0.y);
  cairo_line_to(cr, b1.x, b1.y);
  cairo_line_to(cr, b2.x, b2.y);
  cairo_line_to(cr, b3.x, b3.y);
  cairo_close_path(cr);
  shade(cr, steel, lw);
  const Pt ridge0 = tip + along * 0.14, ridge1 = guard;
  cairo_move_to(cr, ridge0.x, ridge0.y);
  cairo_line_to(cr, ridge1.x, ridge1.y);
  line(cr, Rgb::hex(0xffffff), lw * 0.8, 0.8);
  tube(cr, {guard + side * (w * 2.3), guard - side * (w * 2.3)}, w * 1.1, kGold, lw);
  // The grip runs from 73% to 96% of the length; its ends are tucked near the guard and under the
  // pommel's ball, which is drawn last.
  tube(cr, {guard + along * 0.03, pommel - along * 0.04}, w * 1.5, Rgb::hex(0x6b4420), lw);
  // Four wrapping strokes, at 76, 81, 86 and 91%, each slanted by 2% of the length.
  for (double t = 0.76; t < 0.95; t += 0.05) {
    const Pt p = tip + along * t;
    cairo_move_to(cr, (p + side * (w * 0.7)).x, (p + side * (w * 0.7)).y);
    cairo_line_to(cr, (p - side * (w * 0.7) + along * 0.02).x,
                  (p - side * (w * 0.7) + along * 0.02).y);
  }
  line(cr, Rgb::hex(0x3a2a20), lw * 0.5);
  ellipse(cr, pommel.x, pommel.y, w * 1.2, w * 1.2);
  shade(cr, kGold, lw);
}

void drawEagleWing(cairo_t* cr, Pt root, Pt tip, double joint, const Style& s, double lw) {
  // side lies a quarter turn anticlockwise of root to tip, and the long feathers go on the
  // opposite side. A wing pointing right therefore has them below, one pointing left has them
  // above.
  const Pt along = tip - root, side = normal(unit(along));
  const double len = length(along);
  // The covert feathers in the body colour, the long flight feathers darker at the tip.
  std::vector<Pt> outline = {root + side * (len * 0.16),
                             root + along * 0.5 + side * (len * 0.2),
                             tip + side * (len * 0.06),
                             tip - side * (len * 0.05),
                             root + along * 0.55 - side * (len * 0.16),
                             root - side * (len * 0.14)};
  for (int i = 0; i < 4; ++i) {
    // The feathers start further out and nearer the middle line as i grows, and their ends close
    // in on the tip: the last one ends 6% of the length past it. They precede the coverts, which
    // hide their roots.
    const Pt base = root + along * (0.55 + i * 0.1) - side * (len * (0.12 - i * 0.03));
    const Pt end = tip - side * (len * (0.18 - i * 0.06)) + along * (0.02 * i);
    tube(cr, {base, end}, len * 0.09, s.hair, lw * 0.8);
  }
  smoothLoop(cr, outline);
  shade(cr, s.cloth, lw);
  for (int i = 1; i < 4; ++i) {
    const Pt a = root + along * (0.2 + i * 0.15) + side * (len * 0.1),
             b = root + along * (0.3 + i * 0.15) - side * (len * 0.06);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  line(cr, s.cloth.darker(0.3), lw * 0.6);
  // A disc in the body colour without an outline covers the ink at the root, so the wing has no
  // hard edge where it joins the body and looks the same there at different angles.
  ellipse(cr, root.x, root.y, joint, joint);
  shade(cr, s.cloth, 0);
}

void drawSmallEagle(cairo_t* cr, Pt at, double scale, const Style& s, double lw) {
  const Rgb chestnut = s.cloth, white = s.trim, beak = s.skin;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, scale, scale);
  const Pt c{0, 0};
  // Line widths are scaled along with the drawing, so this cancels it: at scale 2, an lw of 3
  // becomes 1.5 here and comes out as 3. The scale must not be zero.
  lw /= scale;
  // The far wing, raised behind the body.
  drawEagleWing(cr, {c.x + 2, c.y + 6}, {c.x + 34, c.y + 28}, 6, s, lw);
  // Tail fan.
  cairo_move_to(cr, c.x + 20, c.y - 2);
  cairo_line_to(cr, c.x + 42, c.y - 12);
  cairo_curve_to(cr, c.x + 44, c.y - 6, c.x + 44, c.y + 2, c.x + 42, c.y + 6);
  cairo_close_path(cr);
  shade(cr, chestnut.darker(0.15), lw);
  // The body covers the roots of the far wing and of the tail, so it has to follow both.
  ellipse(cr, c.x + 2, c.y, 28, 14);
  shade(cr, chestnut, lw);
  // White head and breast.
  cairo_move_to(cr, c.x - 6, c.y + 12);
  cairo_curve_to(cr, c.x - 16, c.y + 6, c.x - 18, c.y - 6, c.x - 8, c.y - 12);
  cairo_curve_to(cr, c.x - 16, c.y - 2, c.x - 12, c.y + 6, c.x - 6, c.y + 12);
  shade(cr, white, lw * 0.6);
  const Pt head{c.x - 28, c.y + 10};
  ellipse(cr, head.x, head.y, 12, 11);
  shade(cr, white, lw);
  cairo_move_to(cr, head.x - 9, head.y + 4);
  cairo_curve_to(cr, head.x - 17, head.y + 4, head.x - 19, head.y - 2, head.x - 16, head.y - 6);
  cairo_curve_to(cr, head.x - 15, head.y - 2, head.x - 12, head.y - 1, head.x - 9, head.y - 2);
  cairo_close_path(cr);
  shade(cr, beak, lw * 0.7);
  birdEye(cr, {head.x - 3, head.y + 3}, 3.2);
  cairo_restore(cr);
}

}  // namespace assetgen
