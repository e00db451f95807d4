// Page 10: at night in the palace's pendopo the king challenges Bayuseta: a fight against the
// king's rooster, treasure if he wins and a heavy punishment if he loses. The concubine whispers
// behind the king, a guard stands with his spear, and Bayuseta, holding his rooster against his
// chest, strokes it and accepts.
#include <cmath>

#include "cast.h"
#include "rooster.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead10/";
const Rgb kWhite = Rgb::hex(0xffffff), kGold = Rgb::hex(0xf2c14e);

Figure king() {
  Figure f(styleFor("raja"), {262, 472}, 36);
  Face face;
  face.mood = Mood::Calm;
  face.facing = 0.45;
  f.face(face);
  f.body({264, 436}, 48, {268, 300}, 42, {270, 130}, 50).feet({252, 124}, {292, 124});
  // His left arm hangs by his side, the hand on his kris.
  f.add(f.arm({{218, 424}, {208, 340}}));
  f.add(f.arm({{208, 340}, {222, 276}}, Hand::Fist, true));
  // His right upper arm comes forward; the forearm (its own part) is raised with the palm out.
  Limb upper = f.arm({{306, 426}, {290, 446}, {283, 443}});
  upper.width = 24;
  upper.tip = 20;
  f.add(upper);
  Limb forearm = f.arm({{283, 443}, {298, 453}, {310, 460}}, Hand::Open, true);
  forearm.width = 14;
  forearm.tip = 13;
  forearm.sleeve = 0.7;
  forearm.piece = 1;
  forearm.handAngle = 45;
  f.add(forearm);
  return f;
}

// The short cape (a gilt-edged velvet collar) behind his shoulders.
void kingsCape(cairo_t* cr) {
  cairo_move_to(cr, 214, 448);
  cairo_curve_to(cr, 230, 458, 256, 460, 272, 456);
  cairo_line_to(cr, 272, 428);
  cairo_curve_to(cr, 250, 426, 228, 430, 214, 440);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0x7a1e2a), 2);
  cairo_move_to(cr, 214, 440);
  cairo_curve_to(cr, 228, 430, 250, 426, 272, 428);
  line(cr, Rgb::hex(0xe8b64a), 3);
}

Figure concubine() {
  Figure f(styleFor("selir"), {389, 526}, 30);
  Face face;
  face.mood = Mood::Sly;
  face.facing = -0.5;
  face.mouth = false;
  f.face(face);
  f.body({392, 498}, 25, {396, 380}, 19, {400, 226}, 25).feet({388, 220}, {412, 220});
  // Her hand lifted to shield the whisper.
  f.add(f.arm({{370, 488}, {360, 440}}));
  Limb hand = f.arm({{360, 440}, {368, 494}}, Hand::Open, true);
  hand.handAngle = 95;
  f.add(hand);
  f.add(f.arm({{416, 488}, {424, 430}}));
  f.add(f.arm({{424, 430}, {410, 392}}, Hand::Hidden, true));
  return f;
}

void concubineMouth(cairo_t* cr, int cell) {
  // Shut in a sly smile, then open as she speaks.
  drawMouth(cr, {387, 512.5}, 28, cell == 0 ? Mood::Sly : Mood::Surprise, cell == 0 ? 0 : 0.45,
            figureInk(30));
}

Figure guard() {
  Figure f(styleFor("pengawal"), {110, 464}, 33);
  Face face;
  face.mood = Mood::Calm;
  face.facing = 0.4;
  f.face(face);
  f.body({112, 428}, 36, {112, 290}, 30, {112, 100}, 36).feet({96, 56}, {128, 56});
  for (int side : {-1, 1})
    f.add(f.leg({{112.0 + side * 12, 270}, {112.0 + side * 13, 160}, {112.0 + side * 14, 66}}));
  f.add(f.arm({{80, 418}, {74, 340}}));
  f.add(f.arm({{74, 340}, {86, 282}}, Hand::Hidden, true));
  // His right hand holds the spear upright before him.
  f.add(f.arm({{138, 418}, {145, 352}}));
  return f;
}

void guardSpear(cairo_t* cr) {
  tube(cr, {{139, 52}, {139, 500}}, 6, Rgb::hex(0x5a3a22), 1.6);
  for (const double y : {60.0, 480.0}) tube(cr, {{139, y - 3}, {139, y + 3}}, 9, kGold, 1.2);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 139 + i * 2, 492);
    cairo_line_to(cr, 139 + i * 3.5, 474);
  }
  line(cr, Rgb::hex(0xc8323c), 3);
  cairo_move_to(cr, 139, 522);
  cairo_curve_to(cr, 145, 512, 145, 504, 144, 496);
  cairo_line_to(cr, 134, 496);
  cairo_curve_to(cr, 133, 504, 133, 512, 139, 522);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xc9d2dc), 1.6);
}

// Bayuseta holds his rooster against his chest, its head under his chin, facing the king.
Figure boy() {
  Figure f(styleFor("bayuseta"), {766, 446}, 33);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.35;
  f.face(face).separateHead().neckTo({778, 405});
  f.body({790, 398}, 31, {800, 290}, 27, {802, 236}, 31).feet({786, 152}, {820, 152});
  for (int side : {-1, 1})
    f.add(f.leg({{800.0 + side * 11, 270}, {800.0 + side * 13, 210}, {800.0 + side * 15, 162}}));
  return f;
}

struct Jago {
  RoosterLook look = roosterLook(styleFor("jago"));
  Pt head{764, 372};
  double r = 13.5, tilt = 14, lw = 2;
};

void heldRooster(cairo_t* cr, const Figure& boy, const Jago& j) {
  // His left arm cradles it from below.
  boy.drawLimbShape(cr, boy.arm({{762, 388}, {752, 336}}));
  // The rooster: its body against his chest, the neck rising to the head under his chin.
  roosterBody(cr, j.look, {818, 330}, 50, 30, -1, {774, 364}, 304, j.lw);
  // The saddle feathers over its rump, where the tail springs.
  ellipse(cr, 866, 348, 14, 12);
  shade(cr, j.look.hackles.darker(0.05), j.lw * 0.8);
  Limb cradle = boy.arm({{752, 336}, {790, 302}, {842, 300}}, Hand::Open, true);
  cradle.handAngle = 10;
  boy.drawLimbShape(cr, cradle);
  // His right arm along the rooster's back, the hand (its own part) stroking the neck.
  boy.drawLimbShape(cr, boy.arm({{818, 388}, {850, 352}}));
  Limb stroke = boy.arm({{850, 352}, {818, 362}, {788, 370}}, Hand::Hidden, true);
  boy.drawLimbShape(cr, stroke);
}

void roosterHeadPart(cairo_t* cr, const Jago& j) {
  // The base of the beak, over the roots of its two halves (parts of their own).
  ellipse(cr, 752.5, 379.5, 7, 6.5);
  shade(cr, j.look.beak.darker(0.08), 0);
  roosterHead(cr, j.look, j.head, j.r, -1, {772, 350}, false, false, j.lw, j.tilt, false);
}

// The king's speech balloon: a white cloud of speech with its tail towards him.
void balloon(cairo_t* cr) {
  cairo_move_to(cr, 470, 500);
  cairo_curve_to(cr, 450, 484, 436, 470, 424, 454);
  cairo_curve_to(cr, 448, 466, 470, 476, 496, 486);
  cairo_close_path(cr);
  shade(cr, kWhite, 2.4);
  smoothLoop(cr, {{430, 540},
                  {452, 590},
                  {520, 618},
                  {600, 616},
                  {664, 590},
                  {680, 536},
                  {660, 484},
                  {596, 458},
                  {510, 458},
                  {452, 480}});
  shade(cr, kWhite, 2.4);
}

// Treasure: an open chest heaped with gold coins and a jewel.
void treasure(cairo_t* cr) {
  const Rgb wood = Rgb::hex(0x8a4a22), gold = Rgb::hex(0xf2c14e);
  for (int i = 0; i < 7; ++i) {
    const double x = 514 + i * 12, y = 540 + (i % 2) * 6 + (i > 1 && i < 5 ? 8 : 0);
    ellipse(cr, x, y, 9, 9);
    shade(cr, gold, 1.4);
  }
  ellipse(cr, 552, 560, 7, 9);
  shade(cr, Rgb::hex(0xd0304a), 1.4);
  cairo_rectangle(cr, 504, 498, 92, 40);
  shade(cr, wood, 2);
  cairo_rectangle(cr, 504, 530, 92, 8);
  shade(cr, gold, 1.6);
  for (const double x : {516.0, 584.0}) {
    cairo_rectangle(cr, x - 4, 498, 8, 40);
    shade(cr, gold, 1.4);
  }
  cairo_rectangle(cr, 544, 512, 12, 14);
  shade(cr, gold, 1.4);
}

// The punishment: a coil of rope for binding, its loose end knotted.
void rope(cairo_t* cr) {
  const Rgb hemp = Rgb::hex(0xc9a46a);
  auto strand = [&](auto path) {
    path();
    line(cr, hemp.darker(0.4), 8);
    path();
    line(cr, hemp, 5);
    path();
    line(cr, hemp.lighter(0.25), 1.4, 0.8);
  };
  for (int i = 0; i < 4; ++i) {
    const double y = 500 + i * 11;
    strand([&] { ellipse(cr, 550, y, 28 - i, 11); });
  }
  strand([&] {
    cairo_move_to(cr, 574, 530);
    cairo_curve_to(cr, 586, 548, 566, 560, 560, 574);
  });
  ellipse(cr, 559, 576, 6, 5);
  shade(cr, hemp.darker(0.1), 1.6);
}

// The signs beside the king's promises: a green tick for winning, a red cross for losing.
void sign(cairo_t* cr, bool win) {
  ellipse(cr, 473, 593, 19, 19);
  shade(cr, win ? Rgb::hex(0x4caf50) : Rgb::hex(0xe0443c), 2);
  if (win) {
    cairo_move_to(cr, 463, 594);
    cairo_line_to(cr, 470, 586);
    cairo_line_to(cr, 484, 602);
  } else {
    cairo_move_to(cr, 465, 601);
    cairo_line_to(cr, 481, 585);
    cairo_move_to(cr, 465, 585);
    cairo_line_to(cr, 481, 601);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  line(cr, kWhite, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace

void addPage10(CastTable& t) {
  const std::string d = kFolder;
  const Figure raja = king(), selir = concubine(), pengawal = guard(), bayuseta = boy();
  t[d + "SelirBadan10.png"] = bodyOf(selir);
  t[d + "SelirMulut10.png"] = inPageCells(2, concubineMouth);
  t[d + "RajaBahu10.png"] = inPage(kingsCape);
  t[d + "RajaBadan10.png"] = bodyOf(raja);
  t[d + "RajaTangan10.png"] = pieceOf(raja, 1);
  t[d + "Pengawal10.png"] = inPage([pengawal](cairo_t* cr) {
    pengawal.drawBody(cr);
    guardSpear(cr);
    pengawal.drawLimbShape(cr, pengawal.arm({{145, 352}, {138, 322}}, Hand::Fist, true));
  });
  const Jago jago;
  t[d + "BayusetaBadan10.png"] = inPage([bayuseta, jago](cairo_t* cr) {
    bayuseta.drawBody(cr);
    heldRooster(cr, bayuseta, jago);
  });
  t[d + "BayusetaKepala10.png"] = inPage([bayuseta](cairo_t* cr) {
    // His neck turns with his head, down into the collar.
    tube(cr, {{769, 418}, {767, 428}}, 15, bayuseta.style().skin, bayuseta.ink());
    bayuseta.drawHead(cr);
  });
  t[d + "AyamEkor10.png"] = inPage([jago](cairo_t* cr) {
    roosterTail(cr, jago.look, {872, 350}, 20, 70, jago.lw);
  });
  t[d + "AyamParuhAtas10.png"] = inPage([jago](cairo_t* cr) {
    roosterBeak(cr, jago.look, {750, 382}, {725, 380}, 4, false, jago.lw);
  });
  t[d + "AyamParuhBawah10.png"] = inPage([jago](cairo_t* cr) {
    roosterBeak(cr, jago.look, {747.8, 379.6}, {727, 377.5}, 4.2, true, jago.lw);
  });
  // The wattles hang from the base of the beak.
  t[d + "AyamTembolok10.png"] = inPage([jago](cairo_t* cr) {
    cairo_move_to(cr, 744.6, 374);
    cairo_curve_to(cr, 745, 366, 743, 358, 739, 358);
    cairo_curve_to(cr, 734, 358, 734, 364, 736, 368);
    cairo_curve_to(cr, 738, 372, 740, 374, 744.6, 374);
    cairo_close_path(cr);
    shade(cr, jago.look.comb, jago.lw * 0.8);
  });
  t[d + "AyamKepala10.png"] = inPage([jago](cairo_t* cr) { roosterHeadPart(cr, jago); });
  t[d + "BayusetaTanganMengelusAyam10.png"] = inPage([bayuseta](cairo_t* cr) {
    drawHandAt(cr, {781, 372}, 170, 13, Hand::Open, bayuseta.style(), bayuseta.ink());
  });
  t[d + "BalonKata10.png"] = inPage(balloon);
  t[d + "BalonKataHarta10.png"] = inPage(treasure);
  t[d + "BalonKataTaliPancung10.png"] = inPage(rope);
  t[d + "BalonKataTombolMenang10.png"] = inPage([](cairo_t* cr) { sign(cr, true); });
  t[d + "BalonKataTombolKalah10.png"] = inPage([](cairo_t* cr) { sign(cr, false); });
}

}  // namespace assetgen
