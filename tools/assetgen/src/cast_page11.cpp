// Page 11: in the palace's fruit garden, after the fight, Bayuseta's rooster has beaten the
// king's and crows out loud that Bayuseta is the king's son. Bayuseta stands proud behind his
// rooster, a guard calls out the news, the king starts back on his garden throne and the
// concubine clutches her chest in panic.
#include <cmath>

#include "cast.h"
#include "rooster.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead11/";
const Rgb kGilt = Rgb::hex(0xe8b64a), kVelvet = Rgb::hex(0xa8242c);

Figure boy() {
  Figure f(styleFor("bayuseta"), {77, 454}, 30);
  Face face;
  face.mood = Mood::Joy;
  face.facing = 0.35;
  f.face(face).separateHead().neckTo({80, 415});
  f.body({80, 410}, 30, {83, 300}, 25, {84, 248}, 29).feet({70, 150}, {100, 150});
  for (int side : {-1, 1})
    f.add(f.leg({{83.0 + side * 11, 282}, {83.0 + side * 13, 214}, {83.0 + side * 15, 160}}));
  // One fist on his hip; the other hand held out, palm up, towards his rooster.
  f.add(f.arm({{56, 396}, {49, 348}}));
  f.add(f.arm({{49, 348}, {64, 316}}, Hand::Fist, true));
  f.add(f.arm({{106, 396}, {122, 344}}));
  Limb offer = f.arm({{122, 344}, {144, 334}}, Hand::Open, true);
  offer.handAngle = 15;
  f.add(offer);
  return f;
}

struct Jago {
  RoosterLook look = roosterLook(styleFor("jago"));
  Pt head{293, 321};
  double r = 12.5, tilt = 12, lw = 2.2;
};

void roosterBodyPart(cairo_t* cr, const Jago& j) {
  roosterBody(cr, j.look, {290, 214}, 62, 46, 1, {300, 276}, 148, j.lw);
  // The neck stretched up to crow, under its mane of golden hackles.
  smoothLoop(cr, {{272, 244}, {280, 274}, {290, 292}, {306, 292}, {318, 270}, {336, 240}});
  shade(cr, j.look.hackles, j.lw);
  for (int i = 0; i < 5; ++i) {
    const double x = 284 + i * 9;
    cairo_move_to(cr, x + 2, 287 - i * 2);
    cairo_curve_to(cr, x, 276, x - 2, 262, x - 4 + i * 2, 248);
  }
  line(cr, j.look.hackles.darker(0.25), j.lw * 0.6);
}

void roosterTailPart(cairo_t* cr, const Jago& j) {
  // The saddle feathers where the sickles spring, tucked under the rump.
  ellipse(cr, 236, 228, 8, 11);
  shade(cr, j.look.hackles.darker(0.05), j.lw * 0.8);
  roosterTail(cr, j.look, {240, 226}, 162, 80, j.lw);
}

void roosterHeadPart(cairo_t* cr, const Jago& j) {
  // The base of the beak, over the roots of its two halves (parts of their own).
  ellipse(cr, 303, 328, 5, 4.5);
  shade(cr, j.look.beak.darker(0.08), 0);
  roosterHead(cr, j.look, j.head, j.r, 1, {298, 290}, false, false, j.lw, j.tilt);
}

// The folded wing from its shoulder back along the body; it opens downwards as the bird crows.
void roosterWingPart(cairo_t* cr, const Jago& j) {
  roosterWing(cr, j.look, {318, 236}, {268, 203}, 14, j.lw);
}

// The coverts over the wing's shoulder, a cape of rounded feathers that lifts.
void roosterCoverts(cairo_t* cr, const Jago& j) {
  smoothLoop(cr,
             {{276, 254}, {300, 262}, {324, 250}, {334, 228}, {318, 214}, {292, 226}, {272, 242}});
  shade(cr, j.look.hackles.darker(0.12), j.lw);
  for (int i = 0; i < 3; ++i) {
    const double x = 292 + i * 13;
    cairo_move_to(cr, x - 8, 246 - i * 6);
    cairo_curve_to(cr, x - 4, 238 - i * 6, x + 4, 238 - i * 6, x + 7, 244 - i * 6);
  }
  line(cr, j.look.hackles.darker(0.35), j.lw * 0.6);
}

// The guard who calls out the news; his mouth is a sheet of its own.
Figure guard() {
  Figure f(styleFor("pengawal"), {670, 594}, 24);
  Face face;
  face.mood = Mood::Surprise;
  face.facing = -0.3;
  face.mouth = false;
  f.face(face);
  f.body({671, 570}, 30, {674, 440}, 25, {676, 300}, 30).feet({660, 220}, {690, 220});
  for (int side : {-1, 1})
    f.add(f.leg({{674.0 + side * 11, 420}, {675.0 + side * 12, 320}, {676.0 + side * 13, 232}}));
  f.add(f.arm({{644, 558}, {636, 490}}));
  f.add(f.arm({{636, 490}, {646, 446}}, Hand::Fist, true));
  // His right hand grips the spear beside him.
  f.add(f.arm({{698, 558}, {710, 496}}));
  f.add(f.arm({{710, 496}, {712, 470}}, Hand::Fist, true));
  return f;
}

void guardSpear(cairo_t* cr) {
  const double x = 714;
  tube(cr, {{x, 224}, {x, 600}}, 6, Rgb::hex(0x5a3a22), 1.6);
  for (const double y : {232.0, 586.0}) tube(cr, {{x, y - 3}, {x, y + 3}}, 9, kGilt, 1.2);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, x + i * 2, 596);
    cairo_line_to(cr, x + i * 3.5, 578);
  }
  line(cr, Rgb::hex(0xc8323c), 3);
  cairo_move_to(cr, x, 628);
  cairo_curve_to(cr, x + 6, 620, x + 6, 610, x + 5, 602);
  cairo_line_to(cr, x - 5, 602);
  cairo_curve_to(cr, x - 6, 612, x - 6, 624, x, 634);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xc9d2dc), 1.6);
}

void guardMouth(cairo_t* cr, int cell) {
  drawMouth(cr, {669, 583.5}, 10, cell == 0 ? Mood::Calm : Mood::Surprise, cell == 0 ? 0 : 0.3,
            figureInk(16));
}

// The king on his garden throne, turned towards the crowing rooster. His lap (piece 4) lies on
// the throne's seat in the backdrop, under the torso that starts back; his shins (piece 3) are
// a picture of their own; his far forearm (piece 1) goes up in alarm.
Figure king() {
  Figure f(styleFor("raja"), {805, 545}, 28);
  Face face;
  face.mood = Mood::Surprise;
  face.facing = -0.45;
  f.face(face).separateHead().neckTo({822, 528});
  f.pose(Pose::Sit);
  f.body({828, 522}, 35, {852, 424}, 34, {854, 414}, 36).feet({710, 188}, {746, 186});
  for (const double dx : {0.0, 30.0}) {
    Limb lap = f.leg({{848 + dx * 0.5, 408}, {744 + dx, 328}});
    lap.width = 34;
    lap.piece = 4;
    f.add(lap);
    Limb shin = f.leg({{744 + dx, 310}, {726 + dx, 200}});
    shin.width = 30;
    shin.tip = 22;
    shin.piece = 3;
    f.add(shin);
  }
  // His near hand grips the throne's armrest (a part of its own at the arm's end).
  f.add(f.arm({{800, 506}, {800, 452}}));
  f.add(f.arm({{800, 452}, {830, 416}}, Hand::Hidden, true));
  // His far upper arm drops to the elbow on the far armrest.
  f.add(f.arm({{858, 508}, {884, 440}}));
  Limb alarm = f.arm({{885, 436}, {872, 452}, {867, 459}}, Hand::Open, true);
  alarm.piece = 1;
  alarm.width = 14;
  alarm.tip = 12;
  alarm.handSize = 10;
  alarm.sleeve = 0.6;
  alarm.handAngle = 115;
  f.add(alarm);
  return f;
}

void kingsHand(cairo_t* cr, const Figure& king) {
  drawHandAt(cr, {838, 412}, -20, 14, Hand::Fist, king.style(), king.ink());
}

// The armrest's carved front: a gilt scroll on a turned post.
void armrest(cairo_t* cr) {
  tube(cr, {{808, 414}, {833, 419}}, 12, kGilt.darker(0.08), 2);
  ellipse(cr, 806, 421, 10, 12);
  shade(cr, kGilt, 2);
  cairo_arc(cr, 806, 421, 5, 0.3, 5.6);
  line(cr, kGilt.darker(0.35), 1.4);
}

// The concubine clutches her chest: her shoulders hunch up, her hands come to her breast, her
// eyes go wide.
Figure concubine() {
  Figure f(styleFor("selir"), {981, 546}, 27);
  Face face;
  face.mood = Mood::Surprise;
  face.facing = -0.35;
  face.browLift = 0.1;
  f.face(face).separateHead().neckTo({970, 464});
  f.body({966, 462}, 38, {958, 330}, 24, {956, 134}, 32).feet({944, 128}, {970, 128});
  f.add(f.arm({{926, 456}, {922, 436}}));
  Limb right = f.arm({{924, 438}, {937, 450}, {944, 456}}, Hand::Open, true);
  right.piece = 1;
  right.handSize = 10;
  right.handAngle = 60;
  f.add(right);
  f.add(f.arm({{1000, 456}, {998, 429}}));
  Limb left = f.arm({{996, 429}, {984, 433}, {977, 436}}, Hand::Open, true);
  left.piece = 2;
  left.handSize = 10;
  left.handAngle = 160;
  f.add(left);
  return f;
}

// A round shoulder in the kebaya's colour, with its seam.
void shoulderCap(cairo_t* cr, const Figure& f, Pt c) {
  ellipse(cr, c.x, c.y, 14, 13);
  shade(cr, f.style().cloth, f.ink());
  cairo_arc(cr, c.x, c.y, 9, 3.6, 5.6);
  line(cr, f.style().cloth.darker(0.25), f.ink() * 0.6);
}

}  // namespace

void drawPage11Bridges(cairo_t* cr) {
  const Figure raja = king(), selir = concubine();
  raja.drawLegs(cr, 4, false);
  // The concubine's neck, between her head and her collar.
  tube(cr, {{972, 474}, {976, 500}}, 14, selir.style().skin, selir.ink());
}

void addPage11(CastTable& t) {
  const std::string d = kFolder;
  const Figure bayuseta = boy(), pengawal = guard(), raja = king(), selir = concubine();
  const Jago jago;
  t[d + "BayusetaBadan11.png"] = bodyOf(bayuseta);
  t[d + "BayusetaKepala11.png"] = inPage([bayuseta](cairo_t* cr) {
    tube(cr, {{79, 417}, {78, 430}}, 15, bayuseta.style().skin, bayuseta.ink());
    bayuseta.drawHead(cr);
  });
  t[d + "AyamJagoEkor11.png"] = inPage([jago](cairo_t* cr) { roosterTailPart(cr, jago); });
  t[d + "AyamJagoBadan11.png"] = inPage([jago](cairo_t* cr) { roosterBodyPart(cr, jago); });
  t[d + "AyamJagoSayapTangan11.png"] = inPage([jago](cairo_t* cr) { roosterWingPart(cr, jago); });
  t[d + "AyamJagoKepala11.png"] = inPage([jago](cairo_t* cr) { roosterHeadPart(cr, jago); });
  t[d + "AyamJagoParuhAtas11.png"] = inPage([jago](cairo_t* cr) {
    roosterBeak(cr, jago.look, {302, 329}, {330, 333}, 4.2, true, jago.lw);
  });
  t[d + "AyamJagoParuhBawah11.png"] = inPage([jago](cairo_t* cr) {
    roosterBeak(cr, jago.look, {302.5, 327}, {324, 324.5}, 3.6, false, jago.lw);
  });
  t[d + "AyamJagoSayapBahu11.png"] = inPage([jago](cairo_t* cr) { roosterCoverts(cr, jago); });
  t[d + "PengawalBadan11.png"] = inPage([pengawal](cairo_t* cr) {
    guardSpear(cr);
    pengawal.drawBody(cr);
  });
  t[d + "PengawalMulut11.png"] = inPageCells(2, guardMouth);
  t[d + "RajaTanganSinggasana11.png"] = inPage(armrest);
  t[d + "RajaBadan11.png"] = bodyOf(raja);
  t[d + "RajaBahu11.png"] = pieceOf(raja, 1);
  t[d + "RajaKaki11.png"] = inPage([raja](cairo_t* cr) { raja.drawLegs(cr, 3, true); });
  t[d + "RajaKepala11.png"] = inPage([raja](cairo_t* cr) {
    tube(cr, {{815, 506}, {820, 530}}, 16, raja.style().skin, raja.ink());
    raja.drawHead(cr);
  });
  t[d + "RajaTangan11.png"] = inPage([raja](cairo_t* cr) { kingsHand(cr, raja); });
  t[d + "SelirBahuKanan11.png"] = inPage([selir](cairo_t* cr) {
    shoulderCap(cr, selir, {920, 452});
  });
  t[d + "SelirBadan11.png"] = bodyOf(selir);
  t[d + "SelirBahu11.png"] = inPage([selir](cairo_t* cr) { shoulderCap(cr, selir, {1002, 454}); });
  t[d + "SelirKepala11.png"] = inPage([selir](cairo_t* cr) {
    tube(cr, {{975, 501}, {978, 520}}, 14, selir.style().skin, selir.ink());
    selir.drawHead(cr);
  });
  t[d + "SelirTanganKanan11.png"] = pieceOf(selir, 1);
  t[d + "SelirTanganKiri11.png"] = pieceOf(selir, 2);
}

}  // namespace assetgen
