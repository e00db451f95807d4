// Page 8: at the village's cockfighting ring Bayuseta's rooster crows over the beaten white one,
// which lies on its back, dizzy; a skinny spectator whispers to a fat one, and the beaten bird's
// owner stamps with rage.
#include <cmath>

#include "cast.h"
#include "landscape.h"
#include "rooster.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead08/";

// The skinny one's lower jaw is its own part, behind his head: his face ends at his lips.
Figure skinny() {
  Figure f(styleFor("penontoncungkring"), {69, 411}, 19.5);
  Face face;
  face.mood = Mood::Sly;
  face.facing = 0.5;
  face.jaw = false;
  face.jawLine = 0.7;
  face.jawOverlap = 0.135;
  f.face(face).separateHead();
  f.body({74, 386}, 14, {74, 290}, 13, {75, 232}, 16).feet({64, 172}, {84, 172});
  for (int side : {-1, 1})
    f.add(f.leg({{73.0 + side * 6, 272}, {73.0 + side * 7, 218}, {73.0 + side * 8, 180}}));
  Limb arm = f.arm({{60, 370}, {64, 342}, {78, 348}}, Hand::Open, true);
  arm.width = 8;
  arm.tip = 7;
  arm.sleeve = 0.55;
  arm.piece = 1;
  arm.handAngle = 40;
  f.add(arm);
  f.add(f.arm({{88, 374}, {94, 326}}));
  f.add(f.arm({{94, 326}, {90, 292}}, Hand::Fist, true));
  return f;
}

Figure plump() {
  Figure f(styleFor("penontongendut"), {149, 423.5}, 30);
  Face face;
  face.mood = Mood::Surprise;
  face.facing = -0.5;
  f.face(face).separateHead().neckTo({156, 382});
  f.body({164, 378}, 36, {168, 300}, 44, {170, 232}, 42).feet({154, 202}, {186, 202});
  for (int side : {-1, 1})
    f.add(f.leg({{168.0 + side * 15, 262}, {168.0 + side * 16, 230}, {168.0 + side * 16, 210}}));
  f.add(f.arm({{132, 368}, {124, 330}}));
  f.add(f.arm({{124, 330}, {148, 304}}, Hand::Open, true));
  f.add(f.arm({{198, 368}, {210, 330}}));
  f.add(f.arm({{210, 330}, {188, 304}}, Hand::Open, true));
  return f;
}

Figure boy() {
  // His head sits a little to the left, so that his fist shows beside it when he raises it.
  Figure f(styleFor("bayuseta"), {524, 434}, 30);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.3;
  f.face(face).separateHead();
  f.body({532, 400}, 28, {536, 300}, 24, {537, 250}, 28).feet({522, 148}, {552, 148});
  for (int side : {-1, 1})
    f.add(f.leg({{536.0 + side * 11, 282}, {536.0 + side * 14, 214}, {536.0 + side * 16, 158}}));
  // His raised arm swings up from the shoulder, hidden behind his body.
  Limb arm = f.arm({{546, 416}, {571, 420}, {593, 411}}, Hand::Fist, true);
  arm.piece = 1;
  f.add(arm);
  f.add(f.arm({{508, 392}, {496, 340}}));
  f.add(f.arm({{496, 340}, {512, 306}}, Hand::Fist, true));
  return f;
}

// The owner of the beaten rooster stamps: his raised leg is its own part behind him; his sarong
// bulges over its thigh.
Figure angryMan() {
  Figure f(styleFor("orangjengkel"), {800, 416}, 34);
  Face face;
  face.mood = Mood::Anger;
  face.facing = -0.5;
  f.face(face);
  f.body({798, 384}, 40, {800, 290}, 34, {804, 226}, 40).feet({784, 166}, {784, 166});
  f.add(f.leg({{790, 270}, {788, 216}, {786, 172}}));
  f.add(f.arm({{766, 372}, {742, 414}}));
  f.add(f.arm({{742, 414}, {748, 444}}, Hand::Fist, true));
  f.add(f.arm({{832, 372}, {846, 320}}));
  f.add(f.arm({{846, 320}, {826, 292}}, Hand::Fist, true));
  return f;
}

// His knee is raised to belly height; the part is his shin and foot, from the knee.
void angryThigh(cairo_t* cr, const Figure& man) {
  Limb thigh = man.leg({{816, 270}, {840, 300}, {860, 321}});
  thigh.width = 19;
  thigh.tip = 16;
  man.drawLimbShape(cr, thigh);
  // The sarong hitched over the top of the thigh.
  cairo_move_to(cr, 806, 292);
  cairo_curve_to(cr, 822, 300, 834, 302, 842, 296);
  cairo_curve_to(cr, 838, 284, 830, 268, 826, 258);
  cairo_line_to(cr, 806, 262);
  cairo_close_path(cr);
  shade(cr, man.style().lowerColour, man.ink());
}

void angryShin(cairo_t* cr, const Figure& man) {
  Limb shin = man.leg({{860, 321}, {880, 314}, {896, 306}});
  shin.width = 15;
  shin.tip = 11;
  man.drawLimbShape(cr, shin);
  // His bare foot, toes forward.
  cairo_move_to(cr, 890, 312);
  cairo_curve_to(cr, 900, 314, 912, 310, 912, 302);
  cairo_curve_to(cr, 910, 296, 900, 296, 892, 300);
  cairo_close_path(cr);
  shade(cr, man.style().skin, man.ink());
}

struct Jago {
  RoosterLook look = roosterLook(styleFor("jago"));
  Pt head{390, 367.5};
  double r = 15, tilt = 55, lw = 2.3;
};

struct Beaten {
  RoosterLook look = roosterLook(styleFor("musuh"));
  double lw = 2.2;
};

void beatenBody(cairo_t* cr, const Beaten& b) {
  // Flat on his back, belly up; the head lolls at the left, beak open and pointing at the ground,
  // the comb flopped over behind the eye that pops out of it.
  taper(cr, {{650, 152}, {630, 148}, {614, 150}}, 17, 15, b.look.hackles, b.lw);
  smoothLoop(cr, {{622, 150},
                  {646, 190},
                  {700, 204},
                  {756, 196},
                  {784, 168},
                  {774, 130},
                  {720, 110},
                  {660, 112},
                  {628, 126}});
  shade(cr, b.look.body, b.lw);
  // The belly's fluff.
  for (double x : {666.0, 702.0, 738.0}) {
    cairo_move_to(cr, x - 10, 192);
    cairo_curve_to(cr, x - 2, 186, x + 4, 186, x + 10, 190);
  }
  line(cr, b.look.body.darker(0.16), b.lw * 0.7);
  // The head.
  cairo_move_to(cr, 598, 158);
  cairo_curve_to(cr, 594, 166, 598, 174, 606, 174);
  cairo_curve_to(cr, 612, 178, 620, 176, 620, 170);
  cairo_curve_to(cr, 612, 168, 604, 164, 598, 158);
  cairo_close_path(cr);
  shade(cr, b.look.comb, b.lw);
  ellipse(cr, 610, 150, 17, 16);
  shade(cr, b.look.hackles.lighter(0.1), b.lw);
  // Beak agape, tongue out, wattles falling sideways.
  roosterBeak(cr, b.look, {602, 140}, {596, 120}, 4, true, b.lw);
  roosterBeak(cr, b.look, {608, 139}, {608, 121}, 3.5, false, b.lw);
  cairo_move_to(cr, 602, 134);
  cairo_curve_to(cr, 600, 124, 606, 118, 608, 124);
  line(cr, Rgb::hex(0xe07a8a), 2.6);
  roosterWattle(cr, b.look, {618, 144}, 10, b.lw);
}

void dizzyEye(cairo_t* cr) {
  ellipse(cr, 584, 157, 10, 10);
  setColour(cr, Rgb::hex(0xffffff));
  cairo_fill_preserve(cr);
  line(cr, kInk, 1.4);
  cairo_new_path(cr);
  for (double t = 0; t < 4 * M_PI; t += 0.2) {
    const double r = t / (4 * M_PI) * 8;
    cairo_line_to(cr, 584 + r * std::cos(t), 157 + r * std::sin(t));
  }
  line(cr, kInk, 1.5);
}

void beatenLegs(cairo_t* cr, const Beaten& b) {
  // Stiff in the air: feathered drumsticks, yellow shanks, toes curled.
  for (double k : {0.0, 1.0}) {
    const Pt hip{774 + k * 10, 164 - k * 1}, knee{787 + k * 7, 181 - k * 4},
        foot{797 + k * 8, 199 - k * 7};
    tube(cr, {hip, knee}, 11, b.look.body.darker(0.06), b.lw * 0.8);
    for (double a : {70.0, 110.0, 150.0}) {
      const Pt toe = foot + Pt{std::cos(a * M_PI / 180) * 6, std::sin(a * M_PI / 180) * 6};
      tube(cr, {foot, toe, toe + Pt{-2, -2}}, 3, b.look.beak, b.lw * 0.5);
    }
    tube(cr, {knee, foot}, 5, b.look.beak, b.lw * 0.7);
  }
}

void feather(cairo_t* cr, const Beaten& b) {
  cairo_move_to(cr, 600, 320);
  cairo_curve_to(cr, 612, 306, 610, 290, 600, 280);
  cairo_curve_to(cr, 590, 290, 588, 306, 600, 320);
  shade(cr, b.look.body, b.lw * 0.7);
  cairo_move_to(cr, 600, 318);
  cairo_line_to(cr, 600, 280);
  line(cr, b.look.body.darker(0.3), 1.2);
}

}  // namespace

void addPage08(CastTable& t) {
  const std::string d = kFolder;
  const Figure thin = skinny(), fat = plump(), bayuseta = boy(), owner = angryMan();
  t[d + "PenontonCungkringBadan.png"] = bodyOf(thin);
  t[d + "PenontonCungkringKepala.png"] = headOf(thin);
  t[d + "PenontonCungkringRahangBawah.png"] = inPage([thin](cairo_t* cr) {
    drawJaw(cr, thin.head(), thin.r(), thin.style(), thin.faceSettings(), thin.ink());
  });
  t[d + "PenontonCungkringTangan.png"] = pieceOf(thin, 1);
  t[d + "PenontonGendutBadan.png"] = bodyOf(fat);
  t[d + "PenontonGendutKepala.png"] = headOf(fat);
  t[d + "BayusetaBadan8.png"] = inPage([bayuseta](cairo_t* cr) {
    bayuseta.drawBody(cr);
    // His right shoulder, lifted with the arm: the arm turns on it.
    cairo_move_to(cr, 536, 396);
    cairo_curve_to(cr, 536, 414, 546, 424, 554, 422);
    cairo_curve_to(cr, 564, 418, 566, 402, 562, 390);
    cairo_curve_to(cr, 554, 386, 542, 388, 536, 396);
    cairo_close_path(cr);
    shade(cr, bayuseta.style().skin, bayuseta.ink());
    bayuseta.drawHead(cr);
  });
  t[d + "BayusetaTangan8.png"] = pieceOf(bayuseta, 1);
  t[d + "OrangJengkelBadan.png"] = inPage([owner](cairo_t* cr) {
    owner.drawBody(cr);
    angryThigh(cr, owner);
  });
  t[d + "OrangJengkelKaki.png"] = inPage([owner](cairo_t* cr) { angryShin(cr, owner); });
  const Jago jago;
  t[d + "AyamJagoBayusetaBadan.png"] = inPage([jago](cairo_t* cr) {
    roosterBody(cr, jago.look, {372, 216}, 76, 56, 1, {398, 296}, 152, jago.lw);
    ellipse(cr, 336, 269, 12, 10);
    shade(cr, jago.look.body, 0);
  });
  t[d + "AyamJagoBayusetaKepala.png"] = inPage([jago](cairo_t* cr) {
    // The corner of the beak, over the lower beak's root; the wattles are a part of their own.
    ellipse(cr, 400, 377.5, 5, 4.5);
    shade(cr, jago.look.beak.darker(0.1), 0);
    roosterHead(cr, jago.look, jago.head, jago.r, 1, {398, 304}, true, false, jago.lw, jago.tilt,
                false);
  });
  t[d + "AyamJagoBayusetaParuhBawah.png"] = inPageClipped([jago](cairo_t* cr) {
    // Its root reaches well into the head, which hides it.
    roosterBeak(cr, jago.look, roosterHeadPoint(jago.head, jago.r, 1, jago.tilt, {0.72, -0.15}),
                roosterHeadPoint(jago.head, jago.r, 1, jago.tilt, {1.3, -0.32}), jago.r * 0.18,
                false, jago.lw);
  });
  t[d + "AyamJagoBayusetaEkor.png"] = inPage([jago](cairo_t* cr) {
    roosterTail(cr, jago.look, {295, 226}, 158, 104, jago.lw);
    // The saddle feathers at its root, tucked under the body.
    ellipse(cr, 294, 226, 9, 13);
    shade(cr, jago.look.body.darker(0.1), 0);
  });
  t[d + "AyamJagoBayusetaSayap.png"] = inPage([jago](cairo_t* cr) {
    roosterSpreadWing(cr, jago.look, {336, 269}, {260, 310}, 20, 1, jago.lw);
  });
  // The wattles hang from his raised chin.
  t[d + "AyamJagoBayusetaTembolok.png"] = inPage([jago](cairo_t* cr) {
    cairo_move_to(cr, 411.5, 369);
    cairo_curve_to(cr, 418, 370, 424, 362, 424, 354);
    cairo_curve_to(cr, 424, 347, 416, 346, 414, 352);
    cairo_curve_to(cr, 413, 358, 411.5, 362, 411.5, 369);
    cairo_close_path(cr);
    shade(cr, jago.look.comb, jago.lw * 0.8);
  });
  const Beaten beaten;
  t[d + "AyamKlengerBadan.png"] = inPage([beaten](cairo_t* cr) { beatenBody(cr, beaten); });
  t[d + "AyamKlengerBolaMata.png"] = inPage(dizzyEye);
  t[d + "AyamKlengerKaki.png"] = inPage([beaten](cairo_t* cr) { beatenLegs(cr, beaten); });
  t[d + "AyamKlengerSayap.png"] = inPage([beaten](cairo_t* cr) {
    roosterWing(cr, beaten.look, {738, 198}, {772, 228}, 10, beaten.lw);
  });
  t[d + "AyamKlengerEkor.png"] = inPageTurned(-20, [beaten](cairo_t* cr) {
    roosterTail(cr, beaten.look, {782, 150}, -40, 74, beaten.lw);
  });
  t[d + "AyamKlengerBulu.png"] = inPage([beaten](cairo_t* cr) { feather(cr, beaten); });
}

}  // namespace assetgen
