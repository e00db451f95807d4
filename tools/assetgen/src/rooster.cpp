/*
 * Builds a rooster or a hen from parts that are painted over one another: tail, legs, neck and
 * body, wing, then head. The parts work in a y-up space and take their colours from a RoosterLook;
 * many take f, 1 for facing right and -1 for facing left, which mirrors their x offsets. The
 * whole-bird functions set up that space for a box, work out the proportions and call the parts in
 * order. The parts can also be drawn singly, and then the head's centre, radius, facing and tilt
 * must agree between calls for the lower beak to meet the head.
 */
#include "rooster.h"

#include <algorithm>
#include <cmath>

#include "draw.h"
#include "figure.h"

namespace assetgen {

namespace {

double rad(double degrees) { return degrees * M_PI / 180; }
// The unit vector at an angle in degrees, anticlockwise from the right, so 90 points up in a y-up
// space.
Pt dir(double degrees) { return {std::cos(rad(degrees)), std::sin(rad(degrees))}; }

// Layers from large to small: a comb-coloured rim, the pale iris with its ink ring, the pupil, the
// glint. The pupil is centred, so the eye suits both facings, and the glint stays at the upper
// left, where the light comes from.
void eye(cairo_t* cr, Pt c, double r, const RoosterLook& l) {
  ellipse(cr, c.x, c.y, r * 1.5, r * 1.4);
  flat(cr, l.comb.lighter(0.15));
  ellipse(cr, c.x, c.y, r, r);
  setColour(cr, Rgb::hex(0xfff3c8));
  cairo_fill_preserve(cr);
  line(cr, kInk, std::max(0.8, r * 0.3));
  ellipse(cr, c.x, c.y, r * 0.55, r * 0.55);
  flat(cr, kInk);
  ellipse(cr, c.x - r * 0.25, c.y + r * 0.3, r * 0.22, r * 0.22);
  flat(cr, Rgb::hex(0xffffff));
}

}  // namespace

RoosterLook roosterLook(const Style& s) {
  // Blue isn't looked at, so a cream or pale yellow cloth counts as white too. Such a bird takes
  // its second colour from the cloth instead of the hair and gets paler fixed colours.
  const bool white = s.cloth.r > 0.85 && s.cloth.g > 0.85;
  if (white)
    return {s.cloth,  s.cloth.darker(0.06), Rgb::hex(0xf7f2e0), s.hair, s.trim,
            s.accent, Rgb::hex(0xc9c9c0)};
  // The values are matched to the fields of RoosterLook by position, here and in the hen's look,
  // so a change in the order of the fields has to be made in these lists too.
  return {s.cloth,  s.hair.lighter(0.05), Rgb::hex(0xe8962a), s.hair, s.trim,
          s.accent, Rgb::hex(0x2a6a8a)};
}

void roosterBeak(cairo_t* cr, const RoosterLook& l, Pt root, Pt tip, double t, bool upper,
                 double lw) {
  // upper really picks a side: true bulges to the left of root to tip, false to the right. Left is
  // up for a beak pointing right but down for one pointing left, which is why callers pass f > 0
  // for the upper half and f < 0 for the lower.
  const Pt n = normal(unit(tip - root)) * (upper ? t : -t);
  cairo_move_to(cr, root.x + n.x, root.y + n.y);
  cairo_curve_to(cr, root.x + n.x * 0.8 + (tip.x - root.x) * 0.6,
                 root.y + n.y * 0.8 + (tip.y - root.y) * 0.6, tip.x + n.x * 0.3, tip.y + n.y * 0.3,
                 tip.x, tip.y);
  // Goes a little past the centre line at the root, by a fifth of the thickness, before closing.
  cairo_line_to(cr, root.x - n.x * 0.2, root.y - n.y * 0.2);
  cairo_close_path(cr);
  shade(cr, l.beak, lw * 0.8);
}

void roosterWattle(cairo_t* cr, const RoosterLook& l, Pt top, double size, double lw) {
  // top is the middle of the attached edge, which is 0.7 of size wide; the lobe hangs down by the
  // full size.
  cairo_move_to(cr, top.x - size * 0.35, top.y);
  cairo_curve_to(cr, top.x - size * 0.5, top.y - size * 0.7, top.x - size * 0.2, top.y - size,
                 top.x, top.y - size);
  cairo_curve_to(cr, top.x + size * 0.2, top.y - size, top.x + size * 0.5, top.y - size * 0.7,
                 top.x + size * 0.35, top.y);
  cairo_close_path(cr);
  shade(cr, l.comb, lw * 0.8);
}

void roosterHead(cairo_t* cr, const RoosterLook& l, Pt c, double r, int f, Pt neckBottom,
                 bool upperBeak, bool lowerBeak, double lw, double tilt, bool wattle) {
  // Hackles: long feathers from the head down the neck, drawn as overlapping blades.
  const Pt base = neckBottom;
  for (int i = 0; i < 7; ++i) {
    // Runs from -1 to 1 over the seven blades. They fan out from 0.7 r at the head to 1.1 r at the
    // neck, lean towards the back, and the outer ones end up to 0.3 r higher than the middle one.
    const double t = (i - 3) / 3.0;
    const Pt top{c.x + t * r * 0.7, c.y - r * 0.2};
    const Pt end{base.x + t * r * 1.1 - f * r * 0.3, base.y + std::abs(t) * r * 0.3};
    cairo_move_to(cr, top.x - r * 0.3, top.y);
    cairo_curve_to(cr, top.x - r * 0.35, (top.y + end.y) / 2, end.x - r * 0.2, end.y + r * 0.4,
                   end.x, end.y);
    cairo_curve_to(cr, end.x + r * 0.25, end.y + r * 0.4, top.x + r * 0.35, (top.y + end.y) / 2,
                   top.x + r * 0.3, top.y);
    cairo_close_path(cr);
    shade(cr, l.hackles.darker(0.06 * (i % 2)), lw * 0.8);
  }
  // The tilt starts after the hackles, so they stay in place on the neck while the skull, comb,
  // face, beak and wattle turn together.
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  // Multiplying by f makes a positive tilt raise the beak for both facings: anticlockwise when it
  // points right, clockwise when it points left. The translations around it make the head's centre
  // the pivot.
  cairo_rotate(cr, rad(tilt * f));
  cairo_translate(cr, -c.x, -c.y);
  ellipse(cr, c.x, c.y, r, r * 0.92);
  shade(cr, l.hackles.lighter(0.1), lw);
  // The comb: a crest of rounded lobes sitting on the crown, tallest in the middle.
  cairo_move_to(cr, c.x + f * r * 0.62, c.y + r * 0.6);
  for (int i = 0; i < 5; ++i) {
    // Lobes run from front to back, at 0.42, 0.13, -0.16, -0.45 and -0.74 r. The sine lifts the
    // control points from 1.24 r to 1.36 r at the third lobe and back to about 1.23 r.
    const double x = c.x + f * r * (0.42 - i * 0.29), h = r * (1.24 + 0.12 * std::sin(i * 0.8));
    // The dips between lobes stay at 0.92 r; the last one drops to 0.5 r to meet the back of the
    // head.
    const double valley = c.y + r * (i == 4 ? 0.5 : 0.92);
    cairo_curve_to(cr, x + f * r * 0.14, c.y + h, x - f * r * 0.14, c.y + h, x - f * r * 0.15,
                   valley);
  }
  cairo_curve_to(cr, c.x - f * r * 0.9, c.y + r * 0.3, c.x, c.y + r * 0.45, c.x + f * r * 0.62,
                 c.y + r * 0.6);
  cairo_close_path(cr);
  shade(cr, l.comb, lw);
  // Red face round the eye.
  ellipse(cr, c.x + f * r * 0.35, c.y + r * 0.02, r * 0.5, r * 0.42);
  flat(cr, l.comb, 0.9);
  eye(cr, {c.x + f * r * 0.38, c.y + r * 0.1}, r * 0.2, l);
  // The beak halves and the wattle can be left out, for a head whose moving parts are drawn on
  // their own.
  if (upperBeak)
    roosterBeak(cr, l, {c.x + f * r * 0.8, c.y - r * 0.05}, {c.x + f * r * 1.45, c.y - r * 0.25},
                r * 0.2, f > 0, lw);
  if (lowerBeak)
    roosterBeak(cr, l, {c.x + f * r * 0.8, c.y - r * 0.2}, {c.x + f * r * 1.3, c.y - r * 0.32},
                r * 0.12, f < 0, lw);
  if (wattle) roosterWattle(cr, l, {c.x + f * r * 0.72, c.y - r * 0.35}, r * 0.55, lw);
  cairo_restore(cr);
}

Pt roosterHeadPoint(Pt c, double r, int f, double tilt, Pt local) {
  // Gives the place where roosterHead puts a point of the head: local counts in head radii with x
  // towards the beak, is mirrored by f first and then turned about c. With c at the origin, r = 10
  // and tilt = 90, the local point (1, 0) lands on (0, 10) for both facings.
  const double a = rad(tilt * f), x = f * local.x * r, y = local.y * r;
  return {c.x + x * std::cos(a) - y * std::sin(a), c.y + x * std::sin(a) + y * std::cos(a)};
}

void roosterLowerBeak(cairo_t* cr, const RoosterLook& l, Pt c, double r, int f, double tilt,
                      double lw) {
  // The points come out already tilted, so no rotation is set up here. The tip matches the lower
  // beak of roosterHead, but the root lies deeper in the head, at 0.6 r instead of 0.8 r.
  roosterBeak(cr, l, roosterHeadPoint(c, r, f, tilt, {0.6, -0.2}),
              roosterHeadPoint(c, r, f, tilt, {1.3, -0.32}), r * 0.1, f < 0, lw);
}

void roosterTail(cairo_t* cr, const RoosterLook& l, Pt root, double direction, double length,
                 double lw) {
  // Long sickles arching up and over, shorter coverts below; a blue-green sheen on each.
  struct Feather {
    // turn is in degrees from the tail's direction, len is a share of the tail's length, width a
    // share of that same length, and shade is how much the feather is lightened.
    double turn, len, width, shade;
  };
  // Listed in painting order, so a later feather overlaps an earlier one. For a direction of 150
  // they point from 115 to 196 degrees.
  const Feather feathers[] = {{-35, 0.7, 0.13, 0.1}, {-18, 0.85, 0.14, 0},  {0, 1.0, 0.15, 0.05},
                              {16, 0.95, 0.15, 0},   {30, 0.8, 0.13, 0.12}, {46, 0.6, 0.11, 0.05}};
  for (const Feather& f : feathers) {
    const double a = direction + f.turn, L = length * f.len, W = length * f.width;
    const Pt tip = root + dir(a) * L;
    // Each feather bows towards the top, then falls away: a sickle.
    const Pt bend = root + dir(a + 18) * (L * 0.6) + Pt{0, L * 0.12};
    // Taken from the straight line between root and tip, not from the bent one. One edge swings
    // out by the full n and the other by 0.4 n the opposite way, which gives the blade its body;
    // both edges meet at the tip.
    const Pt n = normal(unit(tip - root)) * W;
    cairo_move_to(cr, root.x + n.x * 0.4, root.y + n.y * 0.4);
    cairo_curve_to(cr, bend.x + n.x, bend.y + n.y, tip.x + n.x * 0.4, tip.y + n.y * 0.4, tip.x,
                   tip.y);
    cairo_curve_to(cr, tip.x - n.x * 0.2, tip.y - n.y * 0.2, bend.x - n.x * 0.4, bend.y - n.y * 0.4,
                   root.x - n.x * 0.4, root.y - n.y * 0.4);
    cairo_close_path(cr);
    shade(cr, l.tail.lighter(f.shade), lw);
    cairo_move_to(cr, root.x, root.y);
    cairo_curve_to(cr, bend.x + n.x * 0.3, bend.y + n.y * 0.3, tip.x, tip.y, tip.x, tip.y);
    line(cr, Rgb::hex(0x4aa0a0), lw * 0.7, 0.6);
  }
}

void roosterWing(cairo_t* cr, const RoosterLook& l, Pt shoulder, Pt tip, double width, double lw) {
  // along is a full-length vector, so its factors are shares of the wing's length; n is already
  // scaled by width, so its factors are shares of the width.
  const Pt along = tip - shoulder, n = normal(unit(along)) * width;
  // The flight feathers at the tip, the coverts, the speculum band and the round shoulder.
  for (int i = 0; i < 4; ++i) {
    // The feathers spread as they go: across the wing their roots lie 0.15 widths apart and their
    // ends 0.22. They are drawn first so that the coverts hide the roots.
    const Pt a = shoulder + along * (0.55 + i * 0.04) - n * (0.2 + i * 0.15),
             b = tip - n * (0.1 + i * 0.22) + along * (0.02 * i);
    tube(cr, {a, b}, width * 0.42, l.tail.lighter(0.1), lw * 0.8);
  }
  // Filled, then kept as the clip of the markings drawn on it.
  const std::vector<Pt> wing{shoulder + n * 0.9,
                             shoulder + along * 0.5 + n * 0.95,
                             tip + n * 0.2,
                             tip,
                             shoulder + along * 0.6 - n * 0.7,
                             shoulder - n * 0.85};
  smoothLoop(cr, wing);
  shade(cr, l.body, lw);
  cairo_save(cr);
  // The outline is built a second time because shade() used up the first. The clip it makes trims
  // the band below, which reaches 1.2 widths to each side while the outline's points stay within
  // 0.95.
  smoothLoop(cr, wing);
  cairo_clip(cr);
  const Pt s0 = shoulder + along * 0.55 + n * 1.2, s1 = shoulder + along * 0.62 - n * 1.2;
  cairo_move_to(cr, s0.x, s0.y);
  cairo_line_to(cr, s1.x, s1.y);
  line(cr, l.speculum, width * 0.3);
  for (int i = 1; i <= 3; ++i) {
    const Pt a = shoulder + along * (0.2 + i * 0.1) + n * 0.8,
             b = shoulder + along * (0.28 + i * 0.1) - n * 0.6;
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + along.x * 0.05, a.y + along.y * 0.05, b.x, b.y, b.x, b.y);
  }
  line(cr, l.body.darker(0.3), lw * 0.6);
  cairo_restore(cr);
  // An outline-free disc over the joint hides the ink there, so the wing blends into the body.
  ellipse(cr, shoulder.x, shoulder.y, width * 0.85, width * 0.85);
  shade(cr, l.body, 0);
}

void roosterSpreadWing(cairo_t* cr, const RoosterLook& l, Pt shoulder, Pt tip, double width,
                       int side, double lw) {
  const Pt along = tip - shoulder;
  const double len = std::hypot(along.x, along.y);
  // side, 1 or -1, chooses the trailing side: the feathers fan towards n, and flipping side
  // mirrors the wing about its shoulder-to-tip line.
  const Pt u = unit(along), n = normal(u) * static_cast<double>(side);
  const Pt wrist = shoulder + along * 0.45;
  // Primaries first, longest at the leading edge, each a rounded blade with a dark shaft.
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    // The fan opens from straight ahead to 1.2 radians, about 69 degrees, towards the trailing
    // side. For a wing 100 long the wrist is at 45 and the first feather is 60 long, ending at
    // 105, a little past tip; the last is 50 long.
    const Pt end =
        wrist + (u * std::cos(t * 1.2) + n * std::sin(t * 1.2)) * (len * (0.6 - 0.1 * t));
    const Pt root = wrist - u * (width * 0.6 * t) + n * (width * 0.3 * t);
    // Worked out for each feather, so the blade's width stays square to its own direction as the
    // fan turns.
    const Pt w = normal(unit(end - root)) * (width * 0.36);
    cairo_move_to(cr, root.x + w.x, root.y + w.y);
    cairo_curve_to(cr, end.x + w.x, end.y + w.y, end.x + w.x * 0.2 + (end - root).x * 0.08,
                   end.y + w.y * 0.2 + (end - root).y * 0.08, end.x - w.x * 0.3, end.y - w.y * 0.3);
    cairo_line_to(cr, root.x - w.x, root.y - w.y);
    cairo_close_path(cr);
    // The leading feather is the darkest, 0.38, and they grow lighter to 0.13, which keeps
    // overlapping blades apart.
    shade(cr, l.body.darker(0.38 - 0.05 * i), lw * 0.8);
    cairo_move_to(cr, root.x, root.y);
    cairo_line_to(cr, lerp(root, end, 0.8).x, lerp(root, end, 0.8).y);
    line(cr, l.tail.darker(0.3), lw * 0.5);
  }
  // The coverts: the arm of the wing, scalloped along its trailing edge, with the speculum band.
  const Pt c0 = shoulder - n * (width * 0.6), c1 = wrist + u * (width * 0.4) - n * (width * 0.3),
           c2 = wrist + n * (width * 0.9), c3 = shoulder + n * (width * 0.9);
  // The outline is needed twice, for the fill and for the clip, and the fill clears it. Building
  // it in one place keeps the two identical.
  auto coverts = [&] {
    smoothLoop(cr, {c0, lerp(c0, c1, 0.5) - n * (width * 0.1), c1, c2,
                    lerp(c2, c3, 0.5) + n * (width * 0.5), c3});
  };
  coverts();
  shade(cr, l.body, lw);
  cairo_save(cr);
  coverts();
  cairo_clip(cr);
  // The band crosses at a slant, from 70% of the arm on the leading side to 80% on the trailing
  // side.
  const Pt b0 = lerp(shoulder, wrist, 0.7) - n * width, b1 = lerp(shoulder, wrist, 0.8) + n * width;
  cairo_move_to(cr, b0.x, b0.y);
  cairo_line_to(cr, b1.x, b1.y);
  line(cr, l.speculum, width * 0.3);
  for (int i = 1; i <= 3; ++i) {
    const Pt a = lerp(shoulder, wrist, 0.2 * i) - n * (width * 0.5),
             b = lerp(shoulder, wrist, 0.2 * i + 0.1) + n * (width * 0.5);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, a.x + u.x * 4, a.y + u.y * 4, b.x, b.y, b.x, b.y);
  }
  line(cr, l.body.darker(0.3), lw * 0.6);
  cairo_restore(cr);
  ellipse(cr, shoulder.x, shoulder.y, width * 0.75, width * 0.75);
  shade(cr, l.body, 0);
}

void roosterBody(cairo_t* cr, const RoosterLook& l, Pt c, double rx, double ry, int f, Pt neckTop,
                 double feetY, double lw) {
  // Legs first: yellow shanks with a spur, toes spread on the ground.
  for (int k : {-1, 1}) {
    // Two hips 0.32 rx apart, set just forward of the body's centre and inside its lower edge, so
    // the body painted later covers the tops of the legs.
    const Pt hip{c.x + f * rx * 0.08 + k * rx * 0.16, c.y - ry * 0.6};
    const Pt ankle{hip.x + f * rx * 0.05, feetY + ry * 0.12};
    // The leg is split at half its height: the thicker upper half has a darkened body colour, the
    // lower half the beak's colour.
    tube(cr, {hip, {hip.x, (hip.y + ankle.y) / 2}}, rx * 0.14, l.body.darker(0.1), lw);
    tube(cr, {{hip.x, (hip.y + ankle.y) / 2}, ankle}, rx * 0.07, l.beak, lw * 0.8);
    for (double t : {-1.0, 0.0, 1.0})
      tube(cr, {ankle, {ankle.x + f * (rx * 0.2 + t * rx * 0.08), feetY + (t > 0 ? ry * 0.02 : 0)}},
           rx * 0.045, l.beak, lw * 0.6);
    tube(cr, {ankle, {ankle.x - f * rx * 0.14, feetY}}, rx * 0.04, l.beak, lw * 0.6);
  }
  // The neck rising from the shoulders in a gentle curve, clad in long hackle feathers.
  const Pt neckBase{c.x + f * rx * 0.45, c.y + ry * 0.35};
  // The neck stops widening at 34, reached when rx is about 76, so a larger bird keeps a slim
  // neck. These are units of the drawing space.
  const double neckW = std::min(rx * 0.45, 34.0);
  const Pt along = neckTop - neckBase;
  // Pushes the middle of the neck forward, which turns the straight line into a gentle curve.
  const Pt bow = neckBase + along * 0.5 + Pt{f * neckW * 0.35, 0};
  taper(cr, {neckBase, bow, neckTop}, neckW, neckW * 0.7, l.hackles, lw);
  for (int i = 0; i < 7; ++i) {
    const double t = 0.1 + i / 8.0;
    // Follows the two straight halves of the neck: t = 0.6 is 20% of the way from bow to neckTop.
    const Pt p = t < 0.5 ? lerp(neckBase, bow, t * 2) : lerp(bow, neckTop, t * 2 - 1);
    // Shrinks at the same rate as the neck, to 0.7 at the top, and stays just under half its
    // width, so the feather tips don't stick out.
    const double w = neckW * (1 - 0.3 * t) * 0.45;
    // Feather tips pointing down the neck.
    cairo_move_to(cr, p.x - w, p.y + 5);
    cairo_curve_to(cr, p.x - w * 0.5, p.y, p.x - w * 0.2, p.y - 4, p.x, p.y - 6);
    cairo_curve_to(cr, p.x + w * 0.2, p.y - 4, p.x + w * 0.5, p.y, p.x + w, p.y + 5);
  }
  line(cr, l.hackles.darker(0.22), lw * 0.6);
  // The body: a plump egg, the rear lifted where the tail springs.
  const std::vector<Pt> body{{c.x - f * rx * 1.0, c.y + ry * 0.25},
                             {c.x - f * rx * 0.7, c.y + ry * 0.75},
                             {c.x, c.y + ry * 0.85},
                             {c.x + f * rx * 0.7, c.y + ry * 0.75},
                             {c.x + f * rx * 0.98, c.y + ry * 0.1},
                             {c.x + f * rx * 0.7, c.y - ry * 0.7},
                             {c.x, c.y - ry * 0.95},
                             {c.x - f * rx * 0.7, c.y - ry * 0.6}};
  smoothLoop(cr, body);
  shade(cr, l.body, lw);
  // A dark breast under the hackles.
  cairo_save(cr);
  smoothLoop(cr, body);
  cairo_clip(cr);
  // The ellipse extends to 1.1 rx in front, beyond the body's foremost point at 0.98 rx; the clip
  // gives the breast the body's own edge.
  ellipse(cr, c.x + f * rx * 0.55, c.y - ry * 0.2, rx * 0.55, ry * 0.8);
  shade(cr, l.breast, 0);
  cairo_restore(cr);
  // Hackles falling over the shoulders onto the back.
  for (int i = 0; i < 5; ++i) {
    // The tops move back by 0.05 rx per feather and the ends by 0.16 rx, so they fan out towards
    // the tail. Coming after the body, they cover the place where the neck enters it.
    const Pt top = neckBase + Pt{-f * rx * 0.05 * i, ry * 0.25};
    const Pt end{c.x + f * rx * (0.35 - i * 0.16), c.y + ry * (0.05 - (i % 2) * 0.08)};
    cairo_move_to(cr, top.x - rx * 0.12, top.y);
    cairo_curve_to(cr, top.x - rx * 0.1, (top.y + end.y) / 2, end.x - rx * 0.04, end.y + ry * 0.1,
                   end.x, end.y);
    cairo_curve_to(cr, end.x + rx * 0.05, end.y + ry * 0.1, top.x + rx * 0.12, (top.y + end.y) / 2,
                   top.x + rx * 0.12, top.y);
    cairo_close_path(cr);
    shade(cr, l.hackles.darker(0.05 * (i % 2)), lw * 0.7);
  }
}

void drawRooster(cairo_t* cr, double x, double y, double w, double h, const Style& s, double lw,
                 bool facingRight) {
  drawRoosterWhole(cr, x, y, w, h, s, lw, facingRight);
}

void drawRoosterWhole(cairo_t* cr, double x, double y, double w, double h, const Style& s,
                      double lw, bool facingRight) {
  const int f = facingRight ? 1 : -1;
  const RoosterLook l = roosterLook(s);
  // Lives until the function returns, so the y-up space covers the calls below and ends by itself.
  FlipY flip(cr, x + w / 2, y + h);
  // In here (0, 0) is the bottom centre of the box, y up.
  const Pt body{-f * w * 0.04, h * 0.42};
  const double rx = w * 0.28, ry = h * 0.2;
  const Pt head{f * w * 0.2, h * 0.78};
  roosterTail(cr, l, body + Pt{-f * rx * 0.85, ry * 0.3}, f > 0 ? 150 : 30, w * 0.42, lw);
  // The neck ends 0.08 h below the head's centre, where the head painted last can cover its end.
  // The feet stand 0.03 h above the bottom of the box, leaving room for the outline.
  roosterBody(cr, l, body, rx, ry, f, head - Pt{0, h * 0.08}, h * 0.03, lw);
  roosterWing(cr, l, body + Pt{f * rx * 0.25, ry * 0.35}, body + Pt{-f * rx * 0.7, -ry * 0.2},
              ry * 0.45, lw);
  roosterHead(cr, l, head, w * 0.11, f, body + Pt{f * rx * 0.5, ry * 0.5}, true, true, lw);
}

void drawHenWhole(cairo_t* cr, double x, double y, double w, double h, double lw,
                  bool facingRight) {
  const int f = facingRight ? 1 : -1;
  // The hen takes no Style: her colours are fixed here. She shares the rooster's body, wing, beak,
  // wattle and eye, but has her own tail and a plainer head without the long hackles.
  const RoosterLook l{Rgb::hex(0xc98a4a), Rgb::hex(0xe3b47a), Rgb::hex(0xd9a050),
                      Rgb::hex(0x7a4a26), Rgb::hex(0xe0302b), Rgb::hex(0xf2a83a),
                      Rgb::hex(0x8a5a2e)};
  FlipY flip(cr, x + w / 2, y + h);
  // In here (0, 0) is the bottom centre of the box, y up.
  const Pt body{-f * w * 0.02, h * 0.4};
  const double rx = w * 0.3, ry = h * 0.23;
  const Pt head{f * w * 0.24, h * 0.74};
  // The tail: a short fan of rounded feathers held up from the rump.
  const Pt rump = body + Pt{-f * rx * 0.75, ry * 0.35};
  for (int i = 0; i < 4; ++i) {
    // The two facings mirror each other about the vertical: 100, 116, 132 and 148 degrees when
    // facing right, 80, 64, 48 and 32 when facing left. The feathers shorten from 0.22 w to 0.175
    // w towards the back.
    const double a = (f > 0 ? 100 : 80) + f * (i * 16), len = w * (0.22 - i * 0.015);
    const Pt tip = rump + dir(a) * len, n = normal(dir(a)) * (w * 0.05);
    smoothLoop(cr, {rump + n, lerp(rump, tip, 0.6) + n * 1.3, tip, lerp(rump, tip, 0.6) - n * 1.3,
                    rump - n});
    shade(cr, l.tail.lighter(0.06 * i), lw);
  }
  roosterBody(cr, l, body, rx, ry, f, head - Pt{f * w * 0.02, h * 0.1}, h * 0.03, lw);
  // Speckles on the back.
  for (int i = 0; i < 6; ++i) {
    // Six spots from the rear to just past the middle, in two alternating heights. They come
    // before the wing, which hides those beneath it.
    const Pt p = body + Pt{-f * rx * (0.5 - i * 0.15), ry * (0.3 - (i % 2) * 0.25)};
    ellipse(cr, p.x, p.y, rx * 0.06, ry * 0.05);
    flat(cr, l.body.darker(0.3), 0.7);
  }
  roosterWing(cr, l, body + Pt{f * rx * 0.25, ry * 0.3}, body + Pt{-f * rx * 0.65, -ry * 0.15},
              ry * 0.45, lw);
  // The head: round, a small three-lobed comb, a little wattle, the beak.
  const double r = w * 0.12;
  ellipse(cr, head.x, head.y, r, r * 0.95);
  shade(cr, l.hackles.lighter(0.08), lw);
  cairo_move_to(cr, head.x + f * r * 0.5, head.y + r * 0.7);
  for (int i = 0; i < 3; ++i) {
    // Three lobes 0.35 r apart, from front to back. Their control points are at 1.5 r, but the
    // curves themselves peak at about 1.33 r.
    const double cx = head.x + f * r * (0.35 - i * 0.35);
    cairo_curve_to(cr, cx + f * r * 0.25, head.y + r * 1.5, cx - f * r * 0.25, head.y + r * 1.5,
                   cx - f * r * 0.18, head.y + r * 0.82);
  }
  cairo_close_path(cr);
  shade(cr, l.comb, lw * 0.8);
  roosterBeak(cr, l, {head.x + f * r * 0.8, head.y - r * 0.05},
              {head.x + f * r * 1.4, head.y - r * 0.2}, r * 0.2, f > 0, lw * 0.8);
  // The lower half starts 0.1 r below the upper one and is shorter and thinner, so the upper beak
  // juts out over it.
  roosterBeak(cr, l, {head.x + f * r * 0.8, head.y - r * 0.15},
              {head.x + f * r * 1.25, head.y - r * 0.28}, r * 0.12, f < 0, lw * 0.8);
  roosterWattle(cr, l, {head.x + f * r * 0.7, head.y - r * 0.3}, r * 0.4, lw);
  eye(cr, {head.x + f * r * 0.35, head.y + r * 0.12}, r * 0.2, l);
}

}  // namespace assetgen
