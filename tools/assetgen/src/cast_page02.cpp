// Page 2: the concubine feigns sickness in her bed; the healer whispers his lie to the king, who
// grows angry. Her cabinet of mirrors, jewels and a vase stands behind the bed.
#include <cmath>

#include "cast.h"
#include "props.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead02/";

Figure king() {
  Figure f(styleFor("raja"), {476, 462}, 38);
  Face face;
  face.mood = Mood::Anger;
  face.facing = 0.4;
  f.face(face);
  f.body({478, 425}, 52, {480, 285}, 45, {482, 128}, 50).feet({462, 121}, {502, 121});
  // His right fist is raised at the elbow; the left hand rests angrily on his hip.
  // The elbows turn about points near the body's edge: the upper arms narrow into them, and the
  // forearms' round roots cover the joint.
  Limb upperRight = f.arm({{430, 412}, {399, 360}});
  upperRight.tip = 10;
  f.add(upperRight);
  Limb fist = f.arm({{399, 360}, {426, 402}}, Hand::Fist, true);
  fist.width = 18;
  fist.tip = 16;
  fist.piece = 1;
  fist.handAngle = 70;
  f.add(fist);
  Limb upperLeft = f.arm({{526, 412}, {542, 364}});
  upperLeft.tip = 12;
  f.add(upperLeft);
  Limb hip = f.arm({{542, 364}, {520, 314}}, Hand::Fist, true);
  hip.width = 14;
  hip.tip = 13;
  hip.piece = 2;
  hip.handAngle = 220;
  f.add(hip);
  return f;
}

Figure healer() {
  Figure f(styleFor("tabib"), {350, 480}, 32);
  Face face;
  face.mood = Mood::Sly;
  face.facing = 0.7;
  face.jaw = false;
  f.face(face);
  f.body({348, 445}, 32, {330, 300}, 28, {318, 124}, 38).feet({300, 118}, {336, 118});
  // His near hand cups his mouth as he whispers; the far one holds a walking stick.
  f.add(f.arm({{370, 432}, {325, 414}}));
  Limb cup = f.arm({{325, 414}, {360, 416}}, Hand::Open, true);
  cup.piece = 1;
  cup.handAngle = 12;
  f.add(cup);
  f.add(f.arm({{318, 432}, {292, 360}}));
  f.add(f.arm({{292, 360}, {262, 318}}, Hand::Hold, true));
  return f;
}

// The concubine's head on her pillow, turned towards the king in three-quarter view with a sly
// look; her mouth and pupils are separate parts, the whites of her eyes sit under the pupils.
void concubineHead(cairo_t* cr, const Style& s) {
  const double lw = figureInk(33);
  Face face;
  face.mood = Mood::Sly;
  face.eyes = Face::Eyes::Whites;
  // Hair spread over the pillow, the face, and the fringe over it.
  ellipse(cr, 786, 160, 40, 36);
  shade(cr, s.hair, lw);
  cairo_move_to(cr, 812, 186);
  cairo_curve_to(cr, 850, 180, 862, 150, 850, 124);
  cairo_curve_to(cr, 836, 130, 826, 140, 812, 140);
  cairo_close_path(cr);
  shade(cr, s.hair, lw);
  ellipse(cr, 797, 150, 7, 10);
  shade(cr, s.skin, lw);
  smoothLoop(cr, {{765, 189},
                  {790, 178},
                  {797, 152},
                  {788, 128},
                  {766, 119},
                  {744, 128},
                  {735, 146},
                  {737, 166},
                  {748, 183}});
  shade(cr, s.skin, lw);
  cairo_move_to(cr, 737, 166);
  cairo_curve_to(cr, 742, 190, 790, 196, 800, 160);
  cairo_curve_to(cr, 796, 176, 770, 180, 760, 172);
  cairo_curve_to(cr, 752, 178, 742, 176, 737, 166);
  shade(cr, s.hair, lw);
  for (int k : {-1, 1}) {
    ellipse(cr, 765 + k * 23, 143, 7, 4);
    flat(cr, Rgb::hex(0xf28c8c), 0.35);
    drawEye(cr, {765 + k * 12.0, 162}, 31, face, k, s.skin, lw);
    cairo_move_to(cr, 765 + k * 12 - 5, 172 + (k < 0 ? 1 : -1));
    cairo_curve_to(cr, 765 + k * 12 - 2, 175, 765 + k * 12 + 2, 175, 765 + k * 12 + 6,
                   172 + (k < 0 ? -1 : 2));
    line(cr, s.hair, lw * 1.4);
  }
  cairo_move_to(cr, 744, 157);
  cairo_curve_to(cr, 740, 153, 741, 150, 745, 150);
  line(cr, s.skin.darker(0.35), lw * 0.8);
  const Pt flower{806, 178};
  for (int k = 0; k < 5; ++k) {
    const double a = (90 + k * 72) * M_PI / 180;
    ellipse(cr, flower.x + std::cos(a) * 5, flower.y + std::sin(a) * 5, 4.5, 4.5);
    shade(cr, Rgb::hex(0xfdf2f6), lw * 0.5);
  }
  ellipse(cr, flower.x, flower.y, 2.5, 2.5);
  shade(cr, Rgb::hex(0xf2c14e), lw * 0.4);
}

void bed(cairo_t* cr, const Style& s) {
  const Rgb teak = Rgb::hex(0x8a5a2b), sheet = Rgb::hex(0xfbf3e4);
  const double lw = 2.4;
  // Head posts, mattress, pillow, the concubine under a batik blanket, and the foot posts.
  for (double x : {846.0, 990.0}) {
    tube(cr, {{x, 40}, {x, 300}}, 16, teak, lw);
    ellipse(cr, x, 306, 11, 11);
    shade(cr, Rgb::hex(0xf2c14e), lw);
  }
  box(cr, 840, 150, 156, 120, 10, teak.darker(0.05), lw);
  roundedRect(cr, 430, 40, 590, 70, 14);
  shade(cr, teak, lw);
  roundedRect(cr, 440, 96, 570, 40, 16);
  shade(cr, sheet, lw);
  ellipse(cr, 785, 150, 62, 28);
  shade(cr, sheet, lw);
  concubineHead(cr, s);
  Style blanket = s;
  blanket.batik = "parang";
  blanket.pattern = Rgb::hex(0xf2d27a);
  cairo_move_to(cr, 448, 104);
  cairo_curve_to(cr, 470, 190, 560, 200, 640, 176);
  cairo_curve_to(cr, 690, 168, 712, 132, 744, 128);
  cairo_curve_to(cr, 760, 126, 790, 120, 812, 104);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0x7a3f8a), lw);
  // Her hand lies on the blanket, limp, as the sick do.
  drawHandAt(cr, {700, 150}, 190, 22, Hand::Open, s, lw);
  for (double x : {440.0, 600.0}) {
    tube(cr, {{x, 36}, {x, 200}}, 16, teak, lw);
    ellipse(cr, x, 206, 11, 11);
    shade(cr, Rgb::hex(0xf2c14e), lw);
  }
  box(cr, 430, 160, 180, 20, 6, teak.darker(0.1), lw);
}

}  // namespace

void addPage02(CastTable& t) {
  const std::string d = kFolder;
  const Figure raja = king(), tabib = healer();
  const Style selir = styleFor("selir");
  t[d + "RajaBadan2.png"] = bodyOf(raja);
  t[d + "RajaTanganKanan2.png"] = pieceOf(raja, 1);
  t[d + "RajaTanganKiri2.png"] = pieceOf(raja, 2);
  t[d + "TabibBadan.png"] = bodyOf(tabib);
  t[d + "TabibTangan.png"] = clippedPieceOf(tabib, 1);
  t[d + "TabibDagu.png"] = inPage([tabib](cairo_t* cr) {
    Face face = tabib.faceSettings();
    drawJaw(cr, tabib.head(), tabib.r(), tabib.style(), face, tabib.ink());
  });
  t[d + "SelirRanjang.png"] = inPage([selir](cairo_t* cr) { bed(cr, selir); });
  t[d + "SelirMulut.png"] = inPage([](cairo_t* cr) {
    // A sly smile pulled up at one side.
    cairo_move_to(cr, 733, 149);
    cairo_curve_to(cr, 738, 144, 745, 143, 750, 146);
    cairo_curve_to(cr, 745, 146, 739, 148, 733, 149);
    shade(cr, Rgb::hex(0xb8324a), 1.4);
  });
  t[d + "SelirPupilMata.png"] = inPage([](cairo_t* cr) {
    for (double x : {753.0, 777.0}) {
      ellipse(cr, x, 162, 2.9, 3);
      flat(cr, Rgb::hex(0x3b2418));
      ellipse(cr, x - 1, 163, 1, 1);
      flat(cr, Rgb::hex(0xffffff));
    }
  });
  t[d + "Lemari.png"] = inPage([](cairo_t* cr) { drawCabinet(cr, 648, 900, 152, 564, 2.4); });
}

}  // namespace assetgen
