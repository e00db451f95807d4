// Page 9: in the throne room a guard bows and reports the news of the wonderful rooster; the king,
// leaning on his throne's armrest, starts up in surprise; the concubine, bringing him tea, glances
// aside in alarm and the cups rattle on her tray. Crossed spears and a shield hang on the wall.
#include <cmath>

#include "cast.h"
#include "landscape.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead09/";

const Rgb kGilt = Rgb::hex(0xe8b64a), kVelvet = Rgb::hex(0xa8242c);
const Rgb kIris = Rgb::hex(0x3b2418), kWhite = Rgb::hex(0xffffff);

// The guard bows a little towards the king as he speaks; his lower jaw is a part over his face.
Figure guard() {
  Figure f(styleFor("pengawal"), {237, 416}, 29);
  Face face;
  face.mood = Mood::Worry;
  face.facing = 0.5;
  face.mouth = false;
  face.jawLine = 0.65;
  f.face(face).separateHead().neckTo({234, 395});
  f.body({226, 384}, 30, {206, 240}, 26, {204, 44}, 32).feet({188, 36}, {222, 36});
  for (int side : {-1, 1})
    f.add(f.leg({{204.0 + side * 12, 226}, {203.0 + side * 13, 130}, {203.0 + side * 14, 50}}));
  // The near arm: the elbow back, the forearm (its own part) held out towards the king.
  f.add(f.arm({{204, 372}, {185, 326}}));
  Limb forearm = f.arm({{185, 326}, {202, 308}, {215, 300}}, Hand::Open, true);
  forearm.piece = 1;
  forearm.handAngle = 20;
  f.add(forearm);
  // The far hand rests on the kris at his waist.
  f.add(f.arm({{250, 372}, {252, 300}}));
  return f;
}

// The kris tucked in his belt, its carved hilt under his hand.
void kris(cairo_t* cr) {
  cairo_move_to(cr, 230, 250);
  cairo_curve_to(cr, 228, 262, 232, 272, 238, 276);
  cairo_curve_to(cr, 244, 272, 244, 262, 240, 250);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0x6b3a1e), 1.8);
  cairo_move_to(cr, 222, 246);
  cairo_line_to(cr, 248, 252);
  cairo_line_to(cr, 244, 242);
  cairo_close_path(cr);
  shade(cr, kGilt, 1.6);
}

// The king sits on his throne leaning towards the guard, his elbow on the armrest.
Figure king() {
  Figure f(styleFor("raja"), {388, 458}, 37);
  Face face;
  face.mood = Mood::Surprise;
  face.facing = -0.5;
  f.face(face).separateHead().neckTo({398, 452});
  f.pose(Pose::Sit);
  f.body({414, 412}, 42, {468, 292}, 40, {470, 262}, 44).feet({418, 150}, {486, 146});
  Limb left = f.leg({{446, 270}, {414, 250}, {420, 158}});
  left.width = 30;
  left.tip = 22;
  f.add(left);
  Limb right = f.leg({{490, 268}, {474, 240}, {484, 154}});
  right.width = 30;
  right.tip = 22;
  f.add(right);
  // His left elbow on the armrest, the hand gripping its carved end.
  f.add(f.arm({{380, 398}, {386, 322}}));
  Limb grip = f.arm({{386, 322}, {406, 316}}, Hand::Fist, true);
  f.add(grip);
  // His right hand on his knee.
  f.add(f.arm({{454, 400}, {498, 332}}));
  f.add(f.arm({{498, 332}, {486, 262}}, Hand::Open, true));
  return f;
}

// The throne: a gilded frame with red velvet panels, a flame crest over its back, lion-paw feet,
// and a footstool.
void throne(cairo_t* cr) {
  const double lw = 2.2;
  // The back.
  cairo_move_to(cr, 436, 270);
  cairo_line_to(cr, 436, 420);
  cairo_curve_to(cr, 436, 452, 470, 468, 520, 470);
  cairo_curve_to(cr, 570, 468, 604, 452, 604, 420);
  cairo_line_to(cr, 604, 270);
  cairo_close_path(cr);
  shade(cr, kGilt, lw);
  cairo_move_to(cr, 452, 280);
  cairo_line_to(cr, 452, 416);
  cairo_curve_to(cr, 452, 440, 480, 452, 520, 454);
  cairo_curve_to(cr, 560, 452, 588, 440, 588, 416);
  cairo_line_to(cr, 588, 280);
  cairo_close_path(cr);
  shade(cr, kVelvet, lw * 0.8);
  // A gold lotus on the velvet.
  for (int i = 0; i < 5; ++i) {
    const double a = (i - 2) * 0.45;
    cairo_save(cr);
    cairo_translate(cr, 520, 372);
    cairo_rotate(cr, -a);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -9, 14, -6, 28, 0, 36);
    cairo_curve_to(cr, 6, 28, 9, 14, 0, 0);
    cairo_restore(cr);
    shade(cr, kGilt.lighter(0.1), 1.2);
  }
  // The crest: a flame-shaped carving (a kala face's outline) above the back.
  cairo_move_to(cr, 478, 462);
  cairo_curve_to(cr, 488, 474, 500, 478, 506, 474);
  cairo_curve_to(cr, 508, 480, 514, 482, 520, 482);
  cairo_curve_to(cr, 526, 482, 532, 480, 534, 474);
  cairo_curve_to(cr, 540, 478, 552, 474, 562, 462);
  cairo_close_path(cr);
  shade(cr, kGilt, lw * 0.8);
  // Armrests with carved posts.
  for (const double x : {372.0, 572.0}) {
    cairo_rectangle(cr, x + 8, 150, 14, 150);
    shade(cr, kGilt.darker(0.1), lw);
    cairo_move_to(cr, x, 296);
    cairo_line_to(cr, x + 66, 296);
    cairo_curve_to(cr, x + 70, 306, x + 70, 314, x + 64, 318);
    cairo_line_to(cr, x + 4, 318);
    cairo_curve_to(cr, x - 2, 314, x - 2, 302, x, 296);
    cairo_close_path(cr);
    shade(cr, kGilt, lw);
  }
  // The seat and its cushion.
  cairo_rectangle(cr, 400, 236, 200, 30);
  shade(cr, kGilt.darker(0.12), lw);
  cairo_move_to(cr, 404, 266);
  cairo_curve_to(cr, 420, 282, 580, 282, 596, 266);
  cairo_line_to(cr, 596, 258);
  cairo_line_to(cr, 404, 258);
  cairo_close_path(cr);
  shade(cr, kVelvet, lw);
  // Lion-paw feet.
  for (const double x : {410.0, 590.0}) {
    cairo_move_to(cr, x - 10, 236);
    cairo_line_to(cr, x - 8, 150);
    cairo_curve_to(cr, x - 18, 146, x - 16, 132, x, 132);
    cairo_curve_to(cr, x + 16, 132, x + 18, 146, x + 8, 150);
    cairo_line_to(cr, x + 10, 236);
    cairo_close_path(cr);
    shade(cr, kGilt.darker(0.06), lw);
  }
  // The footstool.
  cairo_rectangle(cr, 396, 130, 112, 16);
  shade(cr, kVelvet.darker(0.05), lw);
  cairo_rectangle(cr, 396, 142, 112, 5);
  shade(cr, kGilt, 1.4);
}

// The concubine: wide, anxious eyes (her pupils are their own part) and a worried mouth (its own
// part too); she holds a tray at her chest.
Figure concubine() {
  Figure f(styleFor("selir"), {821, 597}, 40);
  Face face;
  face.mood = Mood::Worry;
  face.facing = -0.05;
  face.eyes = Face::Eyes::None;
  face.mouth = false;
  face.browLift = 0.15;
  f.face(face);
  f.body({822, 560}, 31, {824, 402}, 22, {826, 72}, 30).feet({812, 64}, {840, 64});
  f.add(f.arm({{793, 548}, {788, 470}}));
  Limb left = f.arm({{788, 470}, {800, 436}}, Hand::Hold, true);
  left.handAngle = 60;
  f.add(left);
  f.add(f.arm({{851, 548}, {862, 470}}));
  Limb right = f.arm({{862, 470}, {874, 436}}, Hand::Hold, true);
  right.handAngle = 100;
  f.add(right);
  return f;
}

const Pt kEyes[2] = {{809, 606}, {833, 606}};

void concubineEyes(cairo_t* cr, const Figure& f) {
  for (int k = 0; k < 2; ++k) {
    const Pt e = kEyes[k];
    // An almond: pointed at both corners.
    cairo_move_to(cr, e.x - 10, e.y);
    cairo_curve_to(cr, e.x - 6, e.y + 6.5, e.x + 6, e.y + 6.5, e.x + 10, e.y + 1);
    cairo_curve_to(cr, e.x + 6, e.y - 5, e.x - 6, e.y - 5, e.x - 10, e.y);
    cairo_close_path(cr);
    setColour(cr, Rgb::hex(0xffffff));
    cairo_fill_preserve(cr);
    line(cr, kInk.lighter(0.2), f.ink() * 0.6);
    // The upper lid, with a flick of lashes at the outer corner.
    const double out = k == 0 ? -1 : 1;
    cairo_move_to(cr, e.x - 10, e.y + 0.5);
    cairo_curve_to(cr, e.x - 6, e.y + 7, e.x + 6, e.y + 7, e.x + 10, e.y + 1.5);
    cairo_move_to(cr, e.x + out * 9, e.y + 2.5);
    cairo_line_to(cr, e.x + out * 13, e.y + 5);
    line(cr, kInk, f.ink() * 0.9);
  }
}

void concubinePupils(cairo_t* cr) {
  for (const Pt e : kEyes) {
    const Pt p = e + Pt{6, 0};
    ellipse(cr, p.x, p.y, 2.9, 2.9);
    flat(cr, kIris);
    ellipse(cr, p.x - 1, p.y + 1.2, 1, 1);
    flat(cr, kWhite);
  }
}

void tray(cairo_t* cr) {
  // A round brass tray seen from a little above.
  ellipse(cr, 838, 436, 56, 9);
  shade(cr, Rgb::hex(0xd9a441), 1.8);
  ellipse(cr, 838, 438, 48, 6);
  shade(cr, Rgb::hex(0xe8bd5e), 0);
}

// Blue-and-white porcelain: a teapot and its cups.
const Rgb kPorcelain = Rgb::hex(0xf4f6fa), kCobalt = Rgb::hex(0x2c4f9e);

void teapot(cairo_t* cr) {
  const double lw = 1.8;
  // Spout and handle behind the body.
  cairo_move_to(cr, 842, 456);
  cairo_curve_to(cr, 850, 462, 852, 474, 856, 480);
  cairo_line_to(cr, 852, 482);
  cairo_curve_to(cr, 846, 474, 842, 468, 838, 466);
  cairo_close_path(cr);
  shade(cr, kPorcelain, lw);
  cairo_move_to(cr, 806, 470);
  cairo_curve_to(cr, 794, 472, 792, 454, 806, 450);
  line(cr, kInk, 5.5);
  cairo_move_to(cr, 806, 470);
  cairo_curve_to(cr, 794, 472, 792, 454, 806, 450);
  line(cr, kPorcelain, 2.5);
  // The round body, its lid and knob.
  ellipse(cr, 823, 458, 22, 19);
  shade(cr, kPorcelain, lw);
  cairo_save(cr);
  ellipse(cr, 823, 458, 22, 19);
  cairo_clip(cr);
  cairo_move_to(cr, 801, 462);
  cairo_curve_to(cr, 812, 468, 834, 468, 845, 462);
  line(cr, kCobalt, 2);
  for (const double x : {812.0, 823.0, 834.0}) {
    ellipse(cr, x, 452, 3.5, 3.5);
    flat(cr, kCobalt);
  }
  cairo_restore(cr);
  ellipse(cr, 823, 477, 11, 4);
  shade(cr, kPorcelain.darker(0.04), 1.4);
  ellipse(cr, 823, 484, 3.5, 3.5);
  shade(cr, kCobalt, 1.2);
}

void cup(cairo_t* cr) {
  cairo_move_to(cr, 860, 458);
  cairo_curve_to(cr, 860, 446, 864, 440, 871, 440);
  cairo_curve_to(cr, 878, 440, 882, 446, 882, 458);
  cairo_close_path(cr);
  shade(cr, kPorcelain, 1.6);
  ellipse(cr, 871, 456.5, 11, 2.2);
  shade(cr, Rgb::hex(0xa86a2a), 1.2);
  cairo_move_to(cr, 862, 450);
  cairo_line_to(cr, 880, 450);
  line(cr, kCobalt, 1.6);
}

// A Javanese spear: a wavy steel blade, a red tassel below it, a dark shaft with gilt rings.
void spear(cairo_t* cr) {
  const Pt butt{56, 468}, head{290, 622};
  const Pt u = unit(head - butt), n = normal(u);
  tube(cr, {butt, head}, 6, Rgb::hex(0x5a3a22), 1.6);
  for (const double t : {0.02, 0.5, 0.86}) {
    const Pt p = lerp(butt, head, t);
    tube(cr, {p - u * 3, p + u * 3}, 9, kGilt, 1.2);
  }
  // The tassel.
  const Pt tassel = lerp(butt, head, 0.9);
  for (int i = -2; i <= 2; ++i) {
    const Pt a = tassel + n * (i * 2.0), b = a - u * 16 + n * (i * 2.5) + Pt{0, -6};
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
  }
  line(cr, Rgb::hex(0xc8323c), 3.2);
  // The blade, waved three times along its length.
  const double len = 36;
  std::vector<Pt> side1, side2;
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0, w = 5.5 * (1 - t * t) + 0.5, wave = 2.2 * std::sin(t * 3 * M_PI);
    side1.push_back(head + u * (t * len) + n * (w + wave));
    side2.push_back(head + u * (t * len) - n * (w - wave));
  }
  cairo_move_to(cr, side1[0].x, side1[0].y);
  for (const Pt& p : side1) cairo_line_to(cr, p.x, p.y);
  for (auto it = side2.rbegin(); it != side2.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xc9d2dc), 1.6);
}

// A round shield of hide on wood: a gilt rim, a red field, a golden sun with a boss.
void shield(cairo_t* cr) {
  const Pt c{186, 550};
  ellipse(cr, c.x, c.y, 50, 60);
  shade(cr, kGilt, 2.2);
  ellipse(cr, c.x, c.y, 43, 53);
  shade(cr, Rgb::hex(0xa8242c), 1.6);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    cairo_move_to(cr, c.x + std::cos(a - 0.12) * 16, c.y + std::sin(a - 0.12) * 19);
    cairo_line_to(cr, c.x + std::cos(a) * 34, c.y + std::sin(a) * 42);
    cairo_line_to(cr, c.x + std::cos(a + 0.12) * 16, c.y + std::sin(a + 0.12) * 19);
    cairo_close_path(cr);
  }
  shade(cr, kGilt, 1.2);
  ellipse(cr, c.x, c.y, 15, 18);
  shade(cr, kGilt.lighter(0.1), 1.6);
  ellipse(cr, c.x - 4, c.y + 5, 4, 5);
  flat(cr, kWhite, 0.6);
}

}  // namespace

void addPage09(CastTable& t) {
  const std::string d = kFolder;
  const Figure pengawal = guard(), raja = king(), selir = concubine();
  t[d + "Tombak1.png"] = inPage(spear);
  t[d + "Tameng9.png"] = inPage(shield);
  t[d + "PengawalBadan9.png"] = inPage([pengawal](cairo_t* cr) {
    pengawal.drawBody(cr);
    kris(cr);
    pengawal.drawLimbShape(cr, pengawal.arm({{252, 300}, {236, 262}}, Hand::Fist, true));
  });
  t[d + "PengawalKepala9.png"] = inPage([pengawal](cairo_t* cr) {
    pengawal.drawHead(cr);
    drawMouthHole(cr, pengawal.head(), pengawal.r(), pengawal.style(), pengawal.faceSettings(),
                  pengawal.ink());
  });
  t[d + "PengawalRahangBawah9.png"] = inPage([pengawal](cairo_t* cr) {
    drawJawOver(cr, pengawal.head(), pengawal.r(), pengawal.style(), pengawal.faceSettings(),
                pengawal.ink());
  });
  t[d + "PengawalTangan9.png"] = pieceOf(pengawal, 1);
  t[d + "RajaBadan9.png"] = inPage([raja](cairo_t* cr) {
    throne(cr);
    raja.drawBody(cr);
  });
  t[d + "RajaKepala9.png"] = headOf(raja);
  t[d + "Selirbadan9.png"] = inPage([selir](cairo_t* cr) {
    selir.drawBody(cr);
    concubineEyes(cr, selir);
    tray(cr);
  });
  t[d + "SelirPupilMata9.png"] = inPage(concubinePupils);
  t[d + "SelirMulut9.png"] = inPage([selir](cairo_t* cr) {
    drawMouth(cr, {821, 577}, 40, Mood::Worry, 0, selir.ink());
  });
  t[d + "Teko9.png"] = inPage(teapot);
  t[d + "Cangkir9.png"] = inPage(cup);
}

}  // namespace assetgen
