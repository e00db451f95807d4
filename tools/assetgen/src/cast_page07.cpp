// Page 7: one morning in the yard Bayuseta throws corn to his rooster while his mother hangs out
// the washing; he asks who his father is, and she tells him: the king.
#include <cmath>

#include "cast.h"
#include "landscape.h"
#include "rooster.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead07/";

// His throwing arm: the upper arm hangs behind his body from the shoulder, the forearm (in
// front) rises from the elbow with a handful of corn.
Figure boy() {
  Figure f(styleFor("bayuseta"), {586, 307}, 30);
  Face face;
  face.mood = Mood::Worry;
  face.facing = 0.35;
  f.face(face);
  f.body({584, 281}, 30, {582, 172}, 25, {581, 118}, 29).feet({568, 42}, {598, 42});
  for (int side : {-1, 1})
    f.add(f.leg({{582.0 + side * 11, 150}, {582.0 + side * 14, 96}, {582.0 + side * 16, 50}}));
  Limb upper = f.arm({{529, 287}, {500, 254}});
  upper.piece = 1;
  upper.width = upper.tip = 13;
  f.add(upper);
  // The top of the upper arm belongs to the body: it covers the shoulder the hanging arm turns
  // on, which lies outside the torso.
  Limb shoulder = f.arm({{558, 270}, {531, 287}});
  shoulder.width = shoulder.tip = 15;
  f.add(shoulder);
  // The forearm's pivot sits in a corner of its small picture: its root starts just inside,
  // on the elbow the upper arm draws.
  Limb root = f.arm({{496, 258}, {488, 264}}, Hand::Hidden, true);
  root.width = 7;
  root.tip = 14;
  root.piece = 2;
  f.add(root);
  Limb forearm = f.arm({{488, 264}, {463, 283}}, Hand::Fist, true);
  forearm.width = 14;
  forearm.tip = 13;
  forearm.piece = 2;
  forearm.handAngle = 150;
  f.add(forearm);
  f.add(f.arm({{610, 266}, {622, 212}}));
  f.add(f.arm({{622, 212}, {612, 176}}, Hand::Fist, true));
  return f;
}

Figure mother() {
  Figure f(styleFor("permaisuri"), {755, 322}, 31);
  Face face;
  face.mood = Mood::Calm;
  face.facing = 0.35;
  f.face(face);
  f.body({754, 292}, 30, {752, 198}, 25, {750, 50}, 33).feet({736, 44}, {764, 44});
  Limb reach = f.arm({{742, 269}, {790, 272}}, Hand::Hold, true);
  reach.piece = 1;
  reach.handAngle = 20;
  f.add(reach);
  f.add(f.arm({{728, 286}, {742, 269}}));
  f.add(f.arm({{780, 286}, {798, 236}}));
  f.add(f.arm({{798, 236}, {784, 206}}, Hand::Open, true));
  return f;
}

void shirt(cairo_t* cr) {
  // A wet blue shirt she is pegging out.
  const double lw = 1.8;
  cairo_move_to(cr, 782, 284);
  cairo_line_to(cr, 806, 286);
  cairo_line_to(cr, 810, 272);
  cairo_line_to(cr, 804, 270);
  cairo_line_to(cr, 804, 254);
  cairo_line_to(cr, 786, 252);
  cairo_line_to(cr, 786, 270);
  cairo_line_to(cr, 780, 272);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0x6fb6e0), lw);
  for (double y : {262.0, 268.0, 274.0}) {
    cairo_move_to(cr, 788, y + 4);
    cairo_line_to(cr, 802, y + 4);
  }
  line(cr, Rgb::hex(0x4a8ab8), 1, 0.6);
}

void worm(cairo_t* cr) {
  // An earthworm half out of its hole.
  const Rgb pink = Rgb::hex(0xf0a0a0);
  ellipse(cr, 470, 68, 20, 5);
  flat(cr, Rgb::hex(0x6b4a2a));
  taper(cr, {{470, 68}, {466, 80}, {476, 92}, {486, 96}}, 9, 7, pink, 1.6);
  for (double t : {0.3, 0.55, 0.8}) {
    const Pt p = lerp({466, 80}, {486, 96}, t);
    cairo_move_to(cr, p.x - 3, p.y + 3);
    cairo_line_to(cr, p.x + 3, p.y - 3);
  }
  line(cr, pink.darker(0.25), 1);
  ellipse(cr, 488, 97, 1.4, 1.4);
  flat(cr, kInk);
}

// A thought balloon with its tail of little bubbles towards who speaks (tail at tailTip).
void balloon(cairo_t* cr, Pt centre, Pt tailTip) {
  const double lw = 2.2;
  const Rgb paper = Rgb::hex(0xfffdf6);
  for (int i = 0; i < 3; ++i) {
    const Pt p = lerp(tailTip, centre, 0.12 + i * 0.14);
    ellipse(cr, p.x, p.y, 5 + i * 3, 4 + i * 2.5);
    shade(cr, paper, lw * 0.8);
  }
  std::vector<Pt> puffs;
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5;
    puffs.push_back({centre.x + std::cos(a) * 76, centre.y + 6 + std::sin(a) * 42});
  }
  cairo_new_path(cr);
  for (const Pt& p : puffs) ellipse(cr, p.x, p.y, 22, 19);
  ellipse(cr, centre.x, centre.y + 6, 78, 44);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke_preserve(cr);
  setColour(cr, paper);
  cairo_fill(cr);
}

void kingHead(cairo_t* cr, Pt c, bool known) {
  Style raja = styleFor("raja");
  Face face;
  face.mood = known ? Mood::Joy : Mood::Calm;
  if (!known) {
    // Only his outline, dark, with a question mark: who is he?
    raja.skin = raja.hair = raja.cloth = raja.trim = Rgb::hex(0x5a5a6a);
    face.eyes = Face::Eyes::None;
    face.mouth = false;
  }
  drawPersonHead(cr, c, 26, raja, face, 2);
  if (!known) {
    cairo_move_to(cr, c.x - 9, c.y + 6);
    cairo_curve_to(cr, c.x - 9, c.y + 20, c.x + 10, c.y + 20, c.x + 10, c.y + 6);
    cairo_curve_to(cr, c.x + 10, c.y - 2, c.x, c.y - 2, c.x, c.y - 8);
    line(cr, Rgb::hex(0xffffff), 4.5);
    ellipse(cr, c.x, c.y - 18, 3, 3);
    flat(cr, Rgb::hex(0xffffff));
  }
}

struct Rooster {
  RoosterLook look = roosterLook(styleFor("jago"));
  double lw = 2.3;
};

void roosterBodyPart(cairo_t* cr, const Rooster& k) {
  // A tall proud bird: his back rises to where the wing hangs from it.
  roosterBody(cr, k.look, {302, 228}, 78, 63, -1, {238, 280}, 114, k.lw);
}

void roosterHeadPart(cairo_t* cr, const Rooster& k) {
  // Bending to peck: the neck leaves the top of the picture and curves down to the head.
  const Pt top{232, 302}, head{207, 250};
  taper(cr, {top, {218, 288}, {208, 268}}, 24, 18, k.look.hackles, k.lw);
  roosterHead(cr, k.look, head, 19, -1, {214, 290}, true, true, k.lw, -60);
}

void foreground(cairo_t* cr) {
  const Layer near{Depth::Near, Rgb::hex(0xfbeed6)};
  grassBlades(cr, -4, 1030, -2, 30, Rgb::hex(0x6a9e3a), 73);
  for (const auto& [x, colour] : {std::pair{60.0, 0xf29bc8u}, {880.0, 0xf2c14eu}})
    flowerBush(cr, {x, 2}, 26, Rgb::hex(colour), near, static_cast<uint32_t>(x));
  // Corn scattered on the ground for the rooster.
  Dice dice(5);
  for (int i = 0; i < 14; ++i) {
    ellipse(cr, dice.range(150, 420), dice.range(96, 116), 3, 2.2);
    shade(cr, Rgb::hex(0xf7d64a), 0.8);
  }
}

}  // namespace

void addPage07(CastTable& t) {
  const std::string d = kFolder;
  const Figure bayuseta = boy(), ibu = mother();
  t[d + "BayusetaBadan7.png"] = bodyOf(bayuseta);
  // The upper arm hangs behind his body, which hides where its picture cuts its shoulder.
  t[d + "BayusetaBahu7.png"] = clippedPieceOf(bayuseta, 1);
  t[d + "BayusetaTangan7.png"] = inPage([bayuseta](cairo_t* cr) {
    bayuseta.drawPiece(cr, 2);
    for (int i = 0; i < 4; ++i) {
      ellipse(cr, 452 + i * 4, 292 - (i % 2) * 3, 2.6, 2);
      shade(cr, Rgb::hex(0xf7d64a), 0.8);
    }
  });
  t[d + "PermaisuriBadanJemur.png"] = bodyOf(ibu);
  t[d + "PermaisuriTanganJemur.png"] = inPageClipped([ibu](cairo_t* cr) {
    ibu.drawPiece(cr, 1);
    shirt(cr);
  });
  t[d + "Cacing.png"] = inPage(worm);
  t[d + "BalonKataBayuseta.png"] = inPage([](cairo_t* cr) { balloon(cr, {620, 474}, {592, 410}); });
  t[d + "BalonKataPermaisuri.png"] = inPage([](cairo_t* cr) {
    balloon(cr, {620, 476}, {700, 412});
  });
  t[d + "RajaSiluet.png"] = inPage([](cairo_t* cr) { kingHead(cr, {620, 479}, false); });
  t[d + "RajaMuncul.png"] = inPage([](cairo_t* cr) { kingHead(cr, {623, 476}, true); });
  t[d + "Foreground7.png"] = inPage(foreground);
  const Rooster jago;
  t[d + "AyamJagoBadan7.png"] = inPage([jago](cairo_t* cr) { roosterBodyPart(cr, jago); });
  t[d + "AyamJagoKepala7.png"] = inPage([jago](cairo_t* cr) { roosterHeadPart(cr, jago); });
  t[d + "AyamJagoEkor7.png"] = inPage([jago](cairo_t* cr) {
    roosterTail(cr, jago.look, {372, 236}, 20, 86, jago.lw);
  });
  t[d + "AyamJagoSayap7.png"] = inPage([jago](cairo_t* cr) {
    roosterWing(cr, jago.look, {310, 300}, {372, 256}, 13, jago.lw);
  });
}

}  // namespace assetgen
