// Heads: face shape, hair, the features that show a mood, and the headwear that tells who it is.
#include <algorithm>
#include <cmath>

#include "figure.h"

namespace assetgen {

namespace {

const Rgb kWhite = Rgb::hex(0xffffff);
const Rgb kIris = Rgb::hex(0x3b2418);
const Rgb kMouth = Rgb::hex(0x8a2a2a);
const Rgb kTongue = Rgb::hex(0xe0706a);
const Rgb kGold = Rgb::hex(0xf2c14e);
const Rgb kRuby = Rgb::hex(0xc8323c);

double rad(double degrees) { return degrees * M_PI / 180; }

// The face outline, relative to the centre in units of the radius.
std::vector<Pt> faceOutline(Pt c, double r, const Style& s) {
  // Half the width of the jaw, in radii. The build test comes first, so a stout child gets 0.72
  // and not 0.66.
  const double jaw = s.build > 1.2 ? 0.72 : s.child ? 0.66 : 0.6;
  const double chin = s.child ? -0.94 : -1.0;
  // Ten points, clockwise from the crown with y up, mirrored left to right. With r 40 and an adult
  // of ordinary build, the right jaw corner lies 24 right of the centre and 32 below it. The jaw
  // and mouth-hole functions use this same outline, so a change here moves them along with the
  // head.
  const std::vector<Pt> unitPts = {{0, 1.0},     {0.72, 0.82}, {0.98, 0.2},  {0.9, -0.38},
                                   {jaw, -0.8},  {0, chin},    {-jaw, -0.8}, {-0.9, -0.38},
                                   {-0.98, 0.2}, {-0.72, 0.82}};
  std::vector<Pt> pts;
  pts.reserve(unitPts.size());
  for (const Pt& p : unitPts) pts.push_back({c.x + p.x * r, c.y + p.y * r});
  return pts;
}

Rgb browColour(const Style& s) { return s.old ? s.hair.darker(0.1) : s.hair; }

// dx is the sideways shift for the turn of the head. lift is in radii and raises both brows
// together, on top of the mood's own offsets.
void brows(cairo_t* cr, Pt c, double r, double dx, const Style& s, Mood mood, double lift,
           double lw) {
  for (int k : {-1, 1}) {
    const double ex = c.x + dx + k * 0.35 * r, ey = c.y + ((s.child ? 0.3 : 0.33) + lift) * r;
    // Heights of the two brow ends in radii, inner being the end by the nose. Inner above outer
    // gives a sad or worried slant, inner below outer an angry one. Calm keeps these starting
    // values.
    double inner = 0.02, outer = 0;
    switch (mood) {
      case Mood::Joy:
        inner = 0.05, outer = 0.02;
        break;
      case Mood::Surprise:
        inner = 0.1, outer = 0.08;
        break;
      case Mood::Sorrow:
        inner = 0.08, outer = -0.04;
        break;
      case Mood::Worry:
        inner = 0.06, outer = -0.02;
        break;
      case Mood::Anger:
        inner = -0.08, outer = 0.04;
        break;
      case Mood::Sly:
        // The one lopsided mood: the left brow goes up while the right one's inner end comes down.
        inner = k < 0 ? 0.07 : -0.03, outer = k < 0 ? 0.06 : 0.01;
        break;
      case Mood::Calm:
        break;
    }
    const Pt in{ex - k * 0.13 * r, ey + inner * r}, out{ex + k * 0.14 * r, ey + outer * r};
    cairo_move_to(cr, in.x, in.y);
    cairo_curve_to(cr, in.x + k * 0.08 * r, in.y + 0.05 * r, out.x - k * 0.06 * r, out.y + 0.05 * r,
                   out.x, out.y);
    line(cr, browColour(s), lw * (s.child ? 1.3 : 1.6));
  }
}

void eyeWhite(cairo_t* cr, Pt e, double rx, double ry, double lw) {
  ellipse(cr, e.x, e.y, rx, ry);
  setColour(cr, kWhite);
  // The path is kept so that the stroke below can ink the same ellipse.
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw * 0.45);
  cairo_stroke(cr);
}

// A lid: skin over the eye above a line through (x0, y0) and (x1, y1), with its edge in ink.
void lid(cairo_t* cr, Pt e, double rx, double ry, Pt a, Pt b, const Rgb& skin, double lw) {
  cairo_save(cr);
  // The clip is wider than the eye by one line width, so the skin also covers the inked rim of the
  // white above the lid.
  ellipse(cr, e.x, e.y, rx + lw, ry + lw);
  cairo_clip(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  // The patch runs up to twice ry, past the top of the eye, and the clip trims it to the eye's
  // shape.
  cairo_line_to(cr, b.x, e.y + ry * 2);
  cairo_line_to(cr, a.x, e.y + ry * 2);
  cairo_close_path(cr);
  flat(cr, skin);
  cairo_restore(cr);
  // Drawn after the restore, so the clip does not cut the ends of the lid's edge.
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  line(cr, kInk, lw * 1.1);
}

// The chin beard and the moustache are switched apart because the chin part has to move with a
// separate jaw while the moustache stays on the head. Callers test s.beard first; nothing here
// does.
void beard(cairo_t* cr, Pt c, double r, double dx, const Style& s, double lw, bool chin,
           bool moustache) {
  const Pt m{c.x + dx * 1.1, c.y - 0.48 * r};
  // Empty on purpose of the chain: without the chin it skips both beard shapes and goes on to the
  // moustache.
  if (!chin) {
  } else if (s.old) {
    // A white goatee under the chin and a thin moustache.
    cairo_move_to(cr, m.x - 0.34 * r, m.y - 0.12 * r);
    cairo_curve_to(cr, m.x - 0.3 * r, m.y - 0.45 * r, m.x - 0.1 * r, m.y - 0.56 * r, m.x,
                   m.y - 0.6 * r);
    cairo_curve_to(cr, m.x + 0.1 * r, m.y - 0.56 * r, m.x + 0.3 * r, m.y - 0.45 * r, m.x + 0.34 * r,
                   m.y - 0.12 * r);
    cairo_curve_to(cr, m.x + 0.15 * r, m.y - 0.3 * r, m.x - 0.15 * r, m.y - 0.3 * r, m.x - 0.34 * r,
                   m.y - 0.12 * r);
    shade(cr, s.hair, lw * 0.8);
  } else if (s.build > 1.2) {
    // The king: a short full beard along the jaw.
    cairo_move_to(cr, c.x - 0.86 * r, c.y - 0.3 * r);
    // The beard's ends are placed from the head's centre and its middle from m, so when the face
    // turns the middle follows the mouth while the ends stay on the jaw.
    cairo_curve_to(cr, c.x - 0.8 * r, c.y - 0.95 * r, c.x - 0.35 * r, c.y - 1.3 * r, m.x,
                   c.y - 1.3 * r);
    cairo_curve_to(cr, c.x + 0.35 * r, c.y - 1.3 * r, c.x + 0.8 * r, c.y - 0.95 * r, c.x + 0.86 * r,
                   c.y - 0.3 * r);
    cairo_curve_to(cr, c.x + 0.6 * r, c.y - 0.5 * r, m.x + 0.3 * r, m.y - 0.28 * r, m.x,
                   m.y - 0.26 * r);
    cairo_curve_to(cr, m.x - 0.3 * r, m.y - 0.28 * r, c.x - 0.6 * r, c.y - 0.5 * r, c.x - 0.86 * r,
                   c.y - 0.3 * r);
    shade(cr, s.hair, lw * 0.8);
  }
  // Moustache, curled up at the ends.
  if (!moustache) return;
  for (int k : {-1, 1}) {
    cairo_move_to(cr, m.x, m.y + 0.12 * r);
    cairo_curve_to(cr, m.x + k * 0.12 * r, m.y + 0.2 * r, m.x + k * 0.3 * r, m.y + 0.06 * r,
                   m.x + k * 0.36 * r, m.y + 0.16 * r);
    cairo_curve_to(cr, m.x + k * 0.3 * r, m.y - 0.02 * r, m.x + k * 0.12 * r, m.y + 0.02 * r, m.x,
                   m.y + 0.06 * r);
    cairo_close_path(cr);
    shade(cr, s.hair, lw * 0.6);
  }
}

// Hair and headwear drawn behind the face.
void backHair(cairo_t* cr, Pt c, double r, double f, const Style& s, double lw) {
  // This runs before the ears and the face are painted, so whatever lies inside the face outline
  // gets covered. Hats not named here have nothing behind the head.
  if (s.hat == "flower") {
    // Long hair falling behind the shoulders.
    cairo_move_to(cr, c.x - 0.95 * r, c.y + 0.4 * r);
    cairo_curve_to(cr, c.x - 1.25 * r, c.y - 0.6 * r, c.x - 1.2 * r, c.y - 1.4 * r, c.x - 0.95 * r,
                   c.y - 1.85 * r);
    cairo_line_to(cr, c.x + 0.95 * r, c.y - 1.85 * r);
    cairo_curve_to(cr, c.x + 1.2 * r, c.y - 1.4 * r, c.x + 1.25 * r, c.y - 0.6 * r, c.x + 0.95 * r,
                   c.y + 0.4 * r);
    cairo_close_path(cr);
    shade(cr, s.hair, lw);
  } else if (s.hat == "bun" || s.hat == "greybun") {
    const double size = s.hat == "bun" ? 0.52 : 0.42;
    // The bun shifts against the turn of the face. For "bun" its centre is 0.98 + 0.52 * 0.3 =
    // 1.136 radii up and its top about 1.66; its lower edge, at about 0.62, is hidden by the face
    // and front hair.
    ellipse(cr, c.x - f * 0.25 * r, c.y + (0.98 + size * 0.3) * r, size * 1.15 * r, size * r);
    shade(cr, s.hair, lw);
  } else if (s.hat == "blangkon") {
    // The knot at the back of the head cloth.
    ellipse(cr, c.x - (f >= 0 ? 0.78 : -0.78) * r, c.y + 0.25 * r, 0.32 * r, 0.38 * r);
    shade(cr, s.cloth.darker(0.2), lw);
  }
}

// The hair over the top of the face.
void frontHair(cairo_t* cr, Pt c, double r, double f, const Style& s, double lw) {
  // These hats take no hair over the forehead. A helmet and "none" get no front hair at all, while
  // the other two get only the temples. A hat name unknown here falls through to the combed hair
  // below.
  if (s.hat == "helmet" || s.hat == "caping" || s.hat == "none" || s.hat == "blangkon") {
    if (s.hat == "caping" || s.hat == "blangkon") {
      // Hair at the temples under the hat.
      for (int k : {-1, 1}) {
        ellipse(cr, c.x + k * 0.86 * r, c.y + 0.3 * r, 0.16 * r, 0.26 * r);
        shade(cr, s.hair, lw * 0.7);
      }
    }
    return;
  }
  const double part = c.x + f * 0.2 * r;
  const double brow = c.y + (s.child ? 0.5 : 0.48) * r;
  // The outline goes from the left temple over the crown to the right temple. Each branch below
  // must then bring it back along the forehead to this same starting point, or the shape closes
  // with a straight cut.
  cairo_move_to(cr, c.x - 0.99 * r, c.y + 0.05 * r);
  cairo_curve_to(cr, c.x - 1.05 * r, c.y + 0.9 * r, c.x - 0.5 * r, c.y + 1.12 * r, part,
                 c.y + 1.06 * r);
  cairo_curve_to(cr, c.x + 0.5 * r, c.y + 1.12 * r, c.x + 1.05 * r, c.y + 0.9 * r, c.x + 0.99 * r,
                 c.y + 0.05 * r);
  if (s.hat == "iket" || s.hat == "peci") {
    // Short hair: a straight fringe under the band or cap.
    cairo_curve_to(cr, c.x + 0.8 * r, brow, c.x + 0.4 * r, brow + 0.05 * r, part, brow);
    cairo_curve_to(cr, c.x - 0.4 * r, brow + 0.05 * r, c.x - 0.8 * r, brow, c.x - 0.99 * r,
                   c.y + 0.05 * r);
  } else {
    // Combed back from a parting: two sweeps over the forehead.
    cairo_curve_to(cr, c.x + 0.85 * r, c.y + 0.55 * r, part + 0.35 * r, brow + 0.08 * r, part,
                   brow + 0.2 * r);
    cairo_curve_to(cr, part - 0.35 * r, brow + 0.08 * r, c.x - 0.85 * r, c.y + 0.55 * r,
                   c.x - 0.99 * r, c.y + 0.05 * r);
  }
  cairo_close_path(cr);
  shade(cr, s.hair, lw);
  if (s.child && s.hat == "iket") {
    // A boy's tuft above the band.
    for (int i = -1; i <= 1; ++i) {
      // Three locks 0.3 radii apart. The outer two lean away from the middle through i, and the
      // middle one leans only by the fixed 0.05 at its tip.
      const double x = c.x + f * 0.15 * r + i * 0.3 * r;
      cairo_move_to(cr, x - 0.2 * r, c.y + 0.95 * r);
      cairo_curve_to(cr, x - 0.1 * r, c.y + 1.2 * r, x + i * 0.15 * r, c.y + 1.3 * r,
                     x + i * 0.25 * r + 0.05 * r, c.y + 1.32 * r);
      cairo_curve_to(cr, x + 0.1 * r, c.y + 1.15 * r, x + 0.2 * r, c.y + 1.05 * r, x + 0.2 * r,
                     c.y + 0.95 * r);
      cairo_close_path(cr);
      shade(cr, s.hair, lw * 0.8);
    }
  }
}

// size is the flower's outer radius: petals of radius 0.45 sit 0.55 from the centre. The first
// petal points straight up, the rest follow at 72 degrees, and the gold centre goes on last to
// cover where they meet.
void flowerAt(cairo_t* cr, Pt p, double size, const Rgb& petal, double lw) {
  for (int i = 0; i < 5; ++i) {
    const double t = rad(90 + i * 72);
    ellipse(cr, p.x + std::cos(t) * size * 0.55, p.y + std::sin(t) * size * 0.55, size * 0.45,
            size * 0.45);
    shade(cr, petal, lw * 0.5);
  }
  ellipse(cr, p.x, p.y, size * 0.28, size * 0.28);
  shade(cr, kGold, lw * 0.4);
}

// Draws only the parts in front of the face; the buns and the head cloth's knot come from
// backHair. A hat name that matches no branch draws nothing, which is how "none" works.
void headwear(cairo_t* cr, Pt c, double r, double f, const Style& s, double lw) {
  if (s.hat == "crown") {
    // A Javanese crown: a band over the brow and a tall tiered front.
    const double base = c.y + 0.55 * r, band = 0.3 * r, half = 0.95 * r;
    // The outline follows the lower edge to the right, then comes back over the points. The middle
    // point stands at 0.55 + 0.3 + 0.95 = 1.8 radii above the centre of the head.
    cairo_move_to(cr, c.x - half, base);
    cairo_curve_to(cr, c.x - half * 0.5, base - 0.08 * r, c.x + half * 0.5, base - 0.08 * r,
                   c.x + half, base);
    cairo_line_to(cr, c.x + half * 0.98, base + band);
    cairo_line_to(cr, c.x + half * 0.85, base + band + 0.55 * r);
    cairo_line_to(cr, c.x + half * 0.55, base + band + 0.25 * r);
    cairo_line_to(cr, c.x + half * 0.3, base + band + 0.68 * r);
    cairo_line_to(cr, c.x, base + band + 0.95 * r);
    cairo_line_to(cr, c.x - half * 0.3, base + band + 0.68 * r);
    cairo_line_to(cr, c.x - half * 0.55, base + band + 0.25 * r);
    cairo_line_to(cr, c.x - half * 0.85, base + band + 0.55 * r);
    cairo_line_to(cr, c.x - half * 0.98, base + band);
    cairo_close_path(cr);
    shade(cr, kGold, lw);
    cairo_move_to(cr, c.x - half * 0.97, base + band);
    cairo_curve_to(cr, c.x - half * 0.5, base + band - 0.06 * r, c.x + half * 0.5,
                   base + band - 0.06 * r, c.x + half * 0.97, base + band);
    line(cr, kGold.darker(0.35), lw * 0.7);
    for (int k = -2; k <= 2; ++k) {
      ellipse(cr, c.x + k * 0.34 * r, base + band * 0.45, 0.07 * r, 0.07 * r);
      shade(cr, k == 0 ? kRuby : Rgb::hex(0x2e9e8f), lw * 0.4);
    }
    ellipse(cr, c.x, base + band + 0.5 * r, 0.12 * r, 0.15 * r);
    shade(cr, kRuby, lw * 0.5);
  } else if (s.hat == "bun" || s.hat == "greybun") {
    // A "greybun" enters this branch but gets no pins, and stopping it here keeps it out of the
    // tests below.
    if (s.hat == "bun") {
      // Gold hairpins with little flowers on their stalks.
      const Pt top{c.x - f * 0.25 * r, c.y + 1.25 * r};
      for (int k : {-1, 0, 1}) {
        const Pt tip{top.x + k * 0.35 * r, top.y + (0.42 - std::abs(k) * 0.12) * r};
        // The stalks start together near the top of the bun and fan out. The middle tip rises 0.42
        // radii and the side tips 0.30. Each flower is drawn after its stalk, so it covers the
        // stalk's end.
        cairo_move_to(cr, top.x, top.y - 0.05 * r);
        cairo_line_to(cr, tip.x, tip.y);
        line(cr, kGold.darker(0.3), lw * 0.7);
        flowerAt(cr, tip, 0.14 * r, kGold, lw);
      }
    }
  } else if (s.hat == "flower") {
    // The flower sits on the side the face turns to, or on the right when it looks straight ahead,
    // the opposite rule to the head cloth's knot.
    flowerAt(cr, {c.x + (f >= 0 ? 0.78 : -0.78) * r, c.y + 0.62 * r}, 0.26 * r, Rgb::hex(0xfdf2f6),
             lw);
  } else if (s.hat == "blangkon") {
    cairo_move_to(cr, c.x - 1.02 * r, c.y + 0.2 * r);
    cairo_curve_to(cr, c.x - 1.08 * r, c.y + 1.05 * r, c.x - 0.45 * r, c.y + 1.22 * r, c.x,
                   c.y + 1.2 * r);
    cairo_curve_to(cr, c.x + 0.45 * r, c.y + 1.22 * r, c.x + 1.08 * r, c.y + 1.05 * r,
                   c.x + 1.02 * r, c.y + 0.2 * r);
    cairo_curve_to(cr, c.x + 0.7 * r, c.y + 0.5 * r, c.x - 0.7 * r, c.y + 0.5 * r, c.x - 1.02 * r,
                   c.y + 0.2 * r);
    cairo_close_path(cr);
    shade(cr, s.cloth.darker(0.1), lw);
    // The cloth's batik: a few slanted strokes.
    cairo_save(cr);
    // A simpler shape than the cap and lower at the top: the curve peaks near 0.89 radii against
    // about 0.95 for the cap, so the strokes stop inside its edge.
    cairo_move_to(cr, c.x - r, c.y + 0.25 * r);
    cairo_curve_to(cr, c.x - r, c.y + 1.1 * r, c.x + r, c.y + 1.1 * r, c.x + r, c.y + 0.25 * r);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Nine strokes, from -1.2 to 1.04 radii, each leaning 0.3 to the right. They gather in one
    // path and are inked together, which must happen before the restore drops the clip.
    for (double x = -1.2; x < 1.2; x += 0.28) {
      cairo_move_to(cr, c.x + x * r, c.y + 0.3 * r);
      cairo_line_to(cr, c.x + (x + 0.3) * r, c.y + 1.2 * r);
    }
    line(cr, s.trim, lw * 0.6);
    cairo_restore(cr);
  } else if (s.hat == "helmet") {
    cairo_move_to(cr, c.x - 1.04 * r, c.y + 0.32 * r);
    cairo_curve_to(cr, c.x - 1.1 * r, c.y + 1.35 * r, c.x + 1.1 * r, c.y + 1.35 * r, c.x + 1.04 * r,
                   c.y + 0.32 * r);
    cairo_close_path(cr);
    shade(cr, Rgb::hex(0xd9a84a), lw);
    // The rim spans 0.22 to 0.46 radii and so hides the dome's lower edge at 0.32. The studs that
    // follow sit at 0.34, the middle of the rim.
    box(cr, c.x - 1.12 * r, c.y + 0.22 * r, 2.24 * r, 0.24 * r, 0.1 * r, Rgb::hex(0xb8862e), lw);
    for (int k = -2; k <= 2; ++k) {
      ellipse(cr, c.x + k * 0.4 * r, c.y + 0.34 * r, 0.05 * r, 0.05 * r);
      flat(cr, Rgb::hex(0xfff0b0));
    }
    // The red plume.
    cairo_move_to(cr, c.x, c.y + 1.12 * r);
    cairo_curve_to(cr, c.x - 0.3 * r, c.y + 1.6 * r, c.x + 0.2 * r, c.y + 1.85 * r, c.x + 0.55 * r,
                   c.y + 1.7 * r);
    cairo_curve_to(cr, c.x + 0.25 * r, c.y + 1.55 * r, c.x + 0.2 * r, c.y + 1.3 * r, c.x + 0.15 * r,
                   c.y + 1.1 * r);
    cairo_close_path(cr);
    shade(cr, s.accent, lw * 0.8);
  } else if (s.hat == "iket") {
    // A headband round the brow, knotted at the back with two loose ends.
    const double dir = f > 0.1 ? -1 : 1;  // the knot sits away from where the face turns
    // A turn of up to 0.1 counts as facing front, and then the knot is on the right.
    const Pt knot{c.x + dir * 0.95 * r, c.y + 0.62 * r};
    // The ends hang 1.3 times drop below the knot, about 0.59 and 0.29 radii. They are drawn
    // before the band and the knot so that those cover their roots.
    for (int i = 0; i < 2; ++i) {
      const double drop = i == 0 ? 0.45 : 0.22;
      cairo_move_to(cr, knot.x, knot.y + 0.05 * r);
      cairo_curve_to(cr, knot.x + dir * 0.22 * r, knot.y - drop * 0.3 * r, knot.x + dir * 0.32 * r,
                     knot.y - drop * r, knot.x + dir * 0.42 * r, knot.y - drop * 1.3 * r);
      cairo_curve_to(cr, knot.x + dir * 0.28 * r, knot.y - drop * 1.1 * r, knot.x + dir * 0.18 * r,
                     knot.y - drop * 0.5 * r, knot.x, knot.y - 0.12 * r);
      cairo_close_path(cr);
      shade(cr, s.trim.darker(0.08 * i), lw * 0.8);
    }
    cairo_move_to(cr, c.x - 1.0 * r, c.y + 0.5 * r);
    cairo_curve_to(cr, c.x - 0.6 * r, c.y + 0.7 * r, c.x + 0.6 * r, c.y + 0.7 * r, c.x + 1.0 * r,
                   c.y + 0.5 * r);
    cairo_line_to(cr, c.x + 0.98 * r, c.y + 0.76 * r);
    cairo_curve_to(cr, c.x + 0.6 * r, c.y + 0.98 * r, c.x - 0.6 * r, c.y + 0.98 * r, c.x - 0.98 * r,
                   c.y + 0.76 * r);
    cairo_close_path(cr);
    shade(cr, s.trim, lw);
    ellipse(cr, knot.x, knot.y, 0.14 * r, 0.14 * r);
    shade(cr, s.trim.darker(0.1), lw * 0.7);
  } else if (s.hat == "peci") {
    cairo_move_to(cr, c.x - 0.82 * r, c.y + 0.55 * r);
    cairo_line_to(cr, c.x - 0.74 * r, c.y + 1.18 * r);
    cairo_curve_to(cr, c.x - 0.3 * r, c.y + 1.26 * r, c.x + 0.3 * r, c.y + 1.26 * r, c.x + 0.74 * r,
                   c.y + 1.18 * r);
    cairo_line_to(cr, c.x + 0.82 * r, c.y + 0.55 * r);
    cairo_curve_to(cr, c.x + 0.3 * r, c.y + 0.62 * r, c.x - 0.3 * r, c.y + 0.62 * r, c.x - 0.82 * r,
                   c.y + 0.55 * r);
    cairo_close_path(cr);
    shade(cr, s.accent, lw);
  } else if (s.hat == "caping") {
    cairo_move_to(cr, c.x - 1.65 * r, c.y + 0.45 * r);
    cairo_curve_to(cr, c.x - 0.9 * r, c.y + 0.75 * r, c.x - 0.2 * r, c.y + 1.5 * r, c.x,
                   c.y + 1.62 * r);
    cairo_curve_to(cr, c.x + 0.2 * r, c.y + 1.5 * r, c.x + 0.9 * r, c.y + 0.75 * r, c.x + 1.65 * r,
                   c.y + 0.45 * r);
    cairo_curve_to(cr, c.x + 0.8 * r, c.y + 0.3 * r, c.x - 0.8 * r, c.y + 0.3 * r, c.x - 1.65 * r,
                   c.y + 0.45 * r);
    cairo_close_path(cr);
    shade(cr, s.accent, lw);
    // Seven ribs spread from just under the tip to points up to 1.5 radii out, short of the brim's
    // ends at 1.65.
    for (int k = -3; k <= 3; ++k) {
      cairo_move_to(cr, c.x, c.y + 1.55 * r);
      cairo_line_to(cr, c.x + k * 0.5 * r, c.y + 0.45 * r);
    }
    line(cr, s.accent.darker(0.25), lw * 0.5);
  }
}

// Where a separate jaw shows: the middle of the face below the nose.
void jawWindow(cairo_t* cr, Pt c, double r, const Face& face) {
  // Only adds a rectangle to the current path; the caller decides how to clip with it. Its top
  // lies jawLine radii below the centre and its bottom at 1.4, beyond the chin. drawMouthHole
  // repeats these measures, so the two must change together.
  const double mx = c.x + face.facing * 0.18 * r * 1.1;
  cairo_rectangle(cr, mx - 0.42 * r, c.y - 1.4 * r, 0.84 * r, (1.4 - face.jawLine) * r);
}

}  // namespace

// Ink width grows with the head within limits: r 40 gives about 2.86, while anything under 21
// stays at 1.5 and anything over 49 at 3.5.
double figureInk(double r) { return std::clamp(r / 14, 1.5, 3.5); }

// side is -1 for the left eye and 1 for the right, and tells the lids where the nose is. skin must
// match the face, since the lids are painted over the white.
void drawEye(cairo_t* cr, Pt e, double r, const Face& face, int side, const Rgb& skin, double lw) {
  const double size = r * (face.mood == Mood::Surprise ? 1.2 : 1.0);
  const double rx = 0.15 * size, ry = 0.18 * size;
  if (face.eyes == Face::Eyes::None) return;
  // An explicit Closed wins over the mood. Joy turns only Open eyes into laughing arcs, so with
  // any other setting the white is still drawn.
  if (face.eyes == Face::Eyes::Closed ||
      (face.mood == Mood::Joy && face.eyes == Face::Eyes::Open)) {
    // Shut: an arc down for a blink, up for laughing eyes.
    const bool laugh = face.eyes != Face::Eyes::Closed;
    // cairo_arc joins a line from the current point if there is one, so leftover path would show
    // as a stray stroke.
    cairo_new_path(cr);
    if (laugh)
      cairo_arc(cr, e.x, e.y - 0.06 * r, 0.13 * r, rad(25), rad(155));
    else
      cairo_arc_negative(cr, e.x, e.y + 0.04 * r, 0.13 * r, rad(-25), rad(-155));
    line(cr, kInk, lw * 1.3);
    return;
  }
  eyeWhite(cr, e, rx, ry, lw);
  // Other settings that get this far show the white and the lids without an iris.
  if (face.eyes == Face::Eyes::Open) {
    Pt g = face.gaze;
    if (face.mood == Mood::Sorrow) g = {g.x, g.y - 0.6};
    // A sly face looks sideways by default, but a horizontal gaze set by the caller is kept. In
    // that default the vertical gaze is replaced too.
    if (face.mood == Mood::Sly && g.x == 0) g = {0.7, -0.1};
    // For surprise the iris shrinks while the white has grown by 1.2, so more white shows around
    // it.
    const double iris = (face.mood == Mood::Surprise ? 0.085 : 0.11) * r;
    // A gaze of 1 moves the iris 0.05 radii. Nothing clips it to the white, so the gaze has to
    // stay small: the sly 0.7 puts its edge at 0.035 + 0.11 = 0.145 on a face looking ahead, just
    // within the white's 0.15.
    const Pt i{e.x + (g.x * 0.05 + face.facing * 0.02) * r, e.y + g.y * 0.05 * r};
    ellipse(cr, i.x, i.y, iris, iris * 1.08);
    flat(cr, kIris);
    ellipse(cr, i.x - 0.035 * r, i.y + 0.045 * r, 0.04 * r, 0.04 * r);
    flat(cr, kWhite);
  }
  // Lids that carry the mood (inner is towards the nose).
  const double inner = -side, top = e.y + ry;
  switch (face.mood) {
    case Mood::Sorrow:
    case Mood::Worry:
      // The lid is high by the nose and falls to 0.7 ry below the top at the outer corner. Anger
      // swaps the slope, with the low end by the nose.
      lid(cr, e, rx, ry, {e.x + inner * rx, top + ry * 0.1}, {e.x - inner * rx, top - ry * 0.7},
          skin, lw);
      break;
    case Mood::Anger:
      lid(cr, e, rx, ry, {e.x + inner * rx, top - ry * 0.7}, {e.x - inner * rx, top - ry * 0.1},
          skin, lw);
      break;
    case Mood::Sly:
      // A level lid just above the middle of the eye, the same on both sides.
      lid(cr, e, rx, ry, {e.x - rx, e.y + ry * 0.1}, {e.x + rx, e.y + ry * 0.1}, skin, lw);
      break;
    default:
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, e.x, e.y);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, rad(15), rad(165));
      // The scale is undone before inking; otherwise the pen would be stretched with the ellipse
      // and the lash line would vary in thickness.
      cairo_restore(cr);
      line(cr, kInk, lw * 1.3);
      break;
  }
}

void drawMouth(cairo_t* cr, Pt m, double r, Mood mood, double open, double lw) {
  const double w = 0.2 * r;
  if (open > 0.01 || mood == Mood::Joy) {
    const double depth = std::max(open, mood == Mood::Joy ? 0.7 : 0.0) * 0.24 * r;
    const double frown = mood == Mood::Anger || mood == Mood::Sorrow ? 1 : 0;
    cairo_move_to(cr, m.x - w, m.y + 0.04 * r);
    cairo_curve_to(cr, m.x - w * 0.4, m.y + 0.04 * r + frown * 0.06 * r, m.x + w * 0.4,
                   m.y + 0.04 * r + frown * 0.06 * r, m.x + w, m.y + 0.04 * r);
    cairo_curve_to(cr, m.x + w * 0.9, m.y - depth, m.x - w * 0.9, m.y - depth, m.x - w,
                   m.y + 0.04 * r);
    cairo_close_path(cr);
    setColour(cr, kMouth);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Keeps the tongue inside the mouth. The path must then be cleared, or the tongue's fill would
    // take in the whole mouth.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    ellipse(cr, m.x, m.y - depth * 0.95, w * 0.55, depth * 0.45);
    flat(cr, kTongue);
    cairo_restore(cr);
    // The outline is built again because cairo's save and restore do not bring back a path. Its
    // numbers must match the first one, or the ink will leave the edge of the fill.
    cairo_move_to(cr, m.x - w, m.y + 0.04 * r);
    cairo_curve_to(cr, m.x - w * 0.4, m.y + 0.04 * r + frown * 0.06 * r, m.x + w * 0.4,
                   m.y + 0.04 * r + frown * 0.06 * r, m.x + w, m.y + 0.04 * r);
    cairo_curve_to(cr, m.x + w * 0.9, m.y - depth, m.x - w * 0.9, m.y - depth, m.x - w,
                   m.y + 0.04 * r);
    cairo_close_path(cr);
    line(cr, kInk, lw * 0.8);
    return;
  }
  // Closed mouths. Joy cannot get here, so the default is the calm smile, with its ends above its
  // middle.
  switch (mood) {
    case Mood::Surprise:
      ellipse(cr, m.x, m.y - 0.03 * r, 0.08 * r, 0.11 * r);
      setColour(cr, kMouth);
      cairo_fill_preserve(cr);
      line(cr, kInk, lw * 0.8);
      break;
    case Mood::Sorrow:
    case Mood::Anger:
      cairo_move_to(cr, m.x - w * 0.8, m.y - 0.06 * r);
      // Sorrow and anger share this downturned curve and differ only in the thickness of the line.
      cairo_curve_to(cr, m.x - w * 0.3, m.y + 0.06 * r, m.x + w * 0.3, m.y + 0.06 * r,
                     m.x + w * 0.8, m.y - 0.06 * r);
      line(cr, kInk, lw * (mood == Mood::Anger ? 1.2 : 0.9));
      break;
    case Mood::Worry:
      cairo_move_to(cr, m.x - w * 0.7, m.y - 0.02 * r);
      cairo_curve_to(cr, m.x - w * 0.3, m.y + 0.05 * r, m.x + w * 0.2, m.y - 0.07 * r,
                     m.x + w * 0.7, m.y);
      line(cr, kInk, lw * 0.9);
      break;
    case Mood::Sly:
      cairo_move_to(cr, m.x - w * 0.8, m.y);
      cairo_curve_to(cr, m.x - w * 0.2, m.y - 0.08 * r, m.x + w * 0.5, m.y - 0.04 * r,
                     m.x + w * 0.95, m.y + 0.09 * r);
      line(cr, kInk, lw);
      break;
    default:
      cairo_move_to(cr, m.x - w * 0.85, m.y + 0.03 * r);
      cairo_curve_to(cr, m.x - w * 0.3, m.y - 0.1 * r, m.x + w * 0.3, m.y - 0.1 * r, m.x + w * 0.85,
                     m.y + 0.03 * r);
      line(cr, kInk, lw);
      break;
  }
}

void drawFeatures(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw) {
  // A full turn shifts the eyes by 0.18 radii, the mouth by 1.1 times that and the nose by 1.3,
  // which makes the face look rounded. The jaw functions repeat the 0.18 and 1.1, so changing them
  // here alone would move the mouth off the jaw.
  const double dx = face.facing * 0.18 * r;
  const double eyeY = c.y + (s.child ? -0.02 : 0.04) * r;
  const double eyeR = r * (s.child ? 1.12 : 1.0);
  // Cheeks first, so the eyes sit over them.
  const bool angry = face.mood == Mood::Anger;
  for (int k : {-1, 1}) {
    ellipse(cr, c.x + dx + k * 0.56 * r, c.y - 0.26 * r, 0.16 * r, 0.1 * r);
    flat(cr, angry ? Rgb::hex(0xe05050) : Rgb::hex(0xf28c8c), angry ? 0.45 : 0.35);
  }
  for (int k : {-1, 1}) drawEye(cr, {c.x + dx + k * 0.35 * r, eyeY}, eyeR, face, k, s.skin, lw);
  brows(cr, c, r, dx, s, face.mood, face.browLift, lw);
  // Nose.
  const Pt n{c.x + dx * 1.3, c.y - 0.17 * r};
  cairo_move_to(cr, n.x - 0.06 * r, n.y + 0.03 * r);
  cairo_curve_to(cr, n.x - 0.02 * r, n.y - 0.05 * r, n.x + 0.04 * r, n.y - 0.05 * r, n.x + 0.07 * r,
                 n.y);
  line(cr, s.skin.darker(0.35), lw * 0.8);
  // With a separate jaw the mouth is left out, as drawPersonHead draws the line of the lips
  // itself. The opening passed is 0, so only joy shows an open mouth here.
  if (face.mouth && face.jaw) drawMouth(cr, {c.x + dx * 1.1, c.y - 0.5 * r}, r, face.mood, 0, lw);
  if (face.tear) {
    // A single tear under the left eye, pointed at the top and round below; it follows the turn of
    // the face.
    const Pt t{c.x + dx - 0.3 * r, eyeY - 0.28 * r};
    cairo_move_to(cr, t.x, t.y + 0.12 * r);
    cairo_curve_to(cr, t.x - 0.07 * r, t.y, t.x - 0.07 * r, t.y - 0.08 * r, t.x, t.y - 0.08 * r);
    cairo_curve_to(cr, t.x + 0.07 * r, t.y - 0.08 * r, t.x + 0.07 * r, t.y, t.x, t.y + 0.12 * r);
    shade(cr, Rgb::hex(0x9fd6f2), lw * 0.5);
  }
}

// Draws the chin as a part of its own, to lie behind a head drawn with face.jaw off. It needs the
// same centre, radius and face as that head, since the tilt, the turn and the jaw line have to
// agree for the edges to meet.
void drawJaw(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw) {
  cairo_save(cr);
  if (face.tilt != 0) {
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, rad(face.tilt));
    cairo_translate(cr, -c.x, -c.y);
  }
  const double dx = face.facing * 0.18 * r;
  // A little wider than the window in the face, so that no seam shows; the inside of the mouth
  // at its top is what shows when the jaw drops.
  cairo_save(cr);
  const double mx = c.x + dx * 1.1;
  const double j = face.jawLine;
  // 0.02 radii wider than the window on each side, and reaching jawOverlap above the jaw line.
  cairo_rectangle(cr, mx - 0.44 * r, c.y - 1.5 * r, 0.88 * r, (1.5 - j + face.jawOverlap) * r);
  cairo_clip(cr);
  cairo_save(cr);
  smoothLoop(cr, faceOutline(c, r, s));
  cairo_clip(cr);
  cairo_rectangle(cr, c.x - 2 * r, c.y - (j + 0.08) * r, 4 * r, 0.5 * r);
  flat(cr, Rgb::hex(0x5a1f1f));
  cairo_restore(cr);
  // Skin covers everything up to 0.06 radii below the jaw line. The dark inside begins at 0.08
  // below, so it tucks under the skin by 0.02 and shows only as the strip above.
  cairo_rectangle(cr, c.x - 2 * r, c.y - 2 * r, 4 * r, (1.94 - j) * r);
  cairo_clip(cr);
  // The whole face outline is drawn and the clips leave just the chin, so its edge continues the
  // head's.
  smoothLoop(cr, faceOutline(c, r, s));
  shade(cr, s.skin, lw);
  cairo_restore(cr);
  // The gap scales with the chin that is left: a jawLine of 0.38 puts the lip 0.22 lower, at 0.6
  // radii, and one of 0.69 only 0.11 lower.
  const double lip = c.y - (j + 0.22 * (1 - j) / 0.62) * r;  // the lower lip, below the line
  cairo_move_to(cr, mx - 0.16 * r, lip);
  cairo_curve_to(cr, mx - 0.05 * r, lip - 0.06 * r, mx + 0.05 * r, lip - 0.06 * r, mx + 0.16 * r,
                 lip);
  line(cr, s.skin.darker(0.3), lw * 0.7);
  if (s.beard) beard(cr, c, r, dx, s, lw, true, false);
  cairo_restore(cr);
}

// Paints the dark opening and the upper lip line over a finished face, for drawJawOver to cover.
// Neither function turns by face.tilt, so a tilted head needs the context turned beforehand.
void drawMouthHole(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw) {
  const double mx = c.x + face.facing * 0.18 * r * 1.1, j = face.jawLine;
  cairo_save(cr);
  smoothLoop(cr, faceOutline(c, r, s));
  // Without this the rectangle, which reaches 1.4 radii down, would show below the chin.
  cairo_clip(cr);
  cairo_rectangle(cr, mx - 0.42 * r, c.y - 1.4 * r, 0.84 * r, (1.4 - j) * r);
  flat(cr, Rgb::hex(0x5a1f1f));
  cairo_restore(cr);
  const double my = c.y - j * r;
  cairo_move_to(cr, mx - 0.2 * r, my + 0.03 * r);
  cairo_curve_to(cr, mx - 0.07 * r, my - 0.02 * r, mx + 0.07 * r, my - 0.02 * r, mx + 0.2 * r,
                 my + 0.03 * r);
  line(cr, kInk, lw * 0.9);
}

void drawJawOver(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw) {
  const double mx = c.x + face.facing * 0.18 * r * 1.1, j = face.jawLine;
  // Widens the chin piece on both sides so that it covers the edges of the hole. Its top stays
  // exactly on the jaw line, where the lips meet.
  const double grow = lw * 0.6;
  cairo_save(cr);
  cairo_rectangle(cr, mx - 0.42 * r - grow, c.y - 2 * r, 0.84 * r + 2 * grow, (2 - j) * r);
  cairo_clip(cr);
  smoothLoop(cr, faceOutline(c, r, s));
  shade(cr, s.skin, lw);
  cairo_restore(cr);
  const double lip = c.y - (j + 0.22 * (1 - j) / 0.62) * r;
  cairo_move_to(cr, mx - 0.14 * r, lip);
  cairo_curve_to(cr, mx - 0.05 * r, lip - 0.06 * r, mx + 0.05 * r, lip - 0.06 * r, mx + 0.14 * r,
                 lip);
  line(cr, s.skin.darker(0.3), lw * 0.7);
  if (s.beard) beard(cr, c, r, face.facing * 0.18 * r, s, lw, true, false);
}

// Paints from back to front, and the order matters: back hair, ears, face, front hair, features,
// beard, headwear. The features come after the fringe so that the brows stay visible.
void drawPersonHead(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw) {
  cairo_save(cr);
  if (face.tilt != 0) {
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, rad(face.tilt));
    cairo_translate(cr, -c.x, -c.y);
  }
  const double f = face.facing;
  backHair(cr, c, r, f, s, lw);
  for (int k : {-1, 1}) {
    // The ears shift against the turn, and the face painted next covers their inner halves.
    ellipse(cr, c.x + k * 0.96 * r - f * 0.1 * r, c.y, 0.17 * r, 0.24 * r);
    shade(cr, s.skin, lw);
  }
  if (face.jaw) {
    smoothLoop(cr, faceOutline(c, r, s));
    shade(cr, s.skin, lw);
  } else {
    // The chin is cut out of the face; a separate jaw part behind the head fills the gap.
    cairo_save(cr);
    // Under the even-odd rule the window, lying inside the big square, counts as outside, so the
    // clip admits everything but the window. The restore below also puts the fill rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, c.x - 3 * r, c.y - 3 * r, 6 * r, 6 * r);
    jawWindow(cr, c, r, face);
    cairo_clip(cr);
    smoothLoop(cr, faceOutline(c, r, s));
    shade(cr, s.skin, lw);
    cairo_restore(cr);
    // The lips meet where the face ends; the jaw part below opens the mouth when it drops.
    const double mx = c.x + face.facing * 0.18 * r * 1.1, my = c.y - face.jawLine * r;
    cairo_move_to(cr, mx - 0.2 * r, my + 0.03 * r);
    cairo_curve_to(cr, mx - 0.07 * r, my - 0.02 * r, mx + 0.07 * r, my - 0.02 * r, mx + 0.2 * r,
                   my + 0.03 * r);
    line(cr, kInk, lw * 0.9);
  }
  frontHair(cr, c, r, f, s, lw);
  drawFeatures(cr, c, r, s, face, lw);
  // The chin beard is left off when the jaw is separate, because drawJaw and drawJawOver add it
  // there; the moustache stays on the head either way.
  if (s.beard) beard(cr, c, r, f * 0.18 * r, s, lw, face.beard && face.jaw, true);
  if (face.headwear) headwear(cr, c, r, f, s, lw);
  cairo_restore(cr);
}

// Draws the headwear alone, turned about the same point as the head so that it fits one drawn with
// face.headwear off. It does not look at that flag itself, and parts from backHair stay with the
// head.
void drawHeadwear(cairo_t* cr, Pt c, double r, const Style& s, const Face& face, double lw) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, rad(face.tilt));
  cairo_translate(cr, -c.x, -c.y);
  headwear(cr, c, r, face.facing, s, lw);
  cairo_restore(cr);
}

}  // namespace assetgen
