// Page 3: in the palace hall the angry king points the guards to take the crying queen away;
// one guard pulls at her shawl, the other holds her wrist. At the back the concubine and the
// healer laugh behind their hands.
#include "cast.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead03/";

Figure king() {
  Figure f(styleFor("raja"), {238, 572}, 43);
  Face face;
  face.mood = Mood::Anger;
  face.facing = 0.5;
  f.face(face);
  f.body({242, 533}, 58, {246, 330}, 50, {250, 60}, 56).feet({228, 53}, {272, 53});
  // The pointing arm turns about a point on his shoulder, close to its picture's edge: the body
  // draws the shoulder under it.
  Limb shoulder = f.arm({{290, 536}, {290, 536}});
  shoulder.width = 26;
  f.add(shoulder);
  Limb pointing = f.arm({{290, 536}, {348, 550}}, Hand::Point, true);
  pointing.width = 24;
  pointing.tip = 19;
  pointing.sleeve = 0.8;
  pointing.piece = 1;
  f.add(pointing);
  f.add(f.arm({{196, 518}, {180, 430}}));
  f.add(f.arm({{180, 430}, {198, 356}}, Hand::Fist, true));
  return f;
}

Figure queen() {
  Figure f(styleFor("permaisuri"), {612, 284}, 29);
  Face face;
  face.mood = Mood::Sorrow;
  face.facing = -0.3;
  face.tear = true;
  f.face(face);
  f.body({612, 257}, 29, {612, 170}, 24, {612, 40}, 32).feet({598, 34}, {626, 34});
  // Her right hand reaches for the guard who pulls her shawl; her left arm is held up by the
  // other guard, whose part draws her forearm under his fist.
  f.add(f.arm({{588, 248}, {574, 214}}));
  Limb reach = f.arm({{574, 214}, {569, 224}}, Hand::Open, true);
  reach.handAngle = 170;
  f.add(reach);
  f.add(f.arm({{637, 250}, {666, 269}}));
  return f;
}

Figure guard(const char* who, Pt head, double facing) {
  Figure f(styleFor(who), head, 29);
  Face face;
  face.mood = Mood::Worry;
  face.facing = facing;
  f.face(face);
  const double x = head.x;
  f.body({x + 2, 271}, 33, {x + 4, 150}, 28, {x + 5, 36}, 36).feet({x - 11, 27}, {x + 21, 27});
  return f;
}

Figure firstGuard() {
  Figure f = guard("pengawal", {419, 298}, 0.5);
  Limb upper = f.arm({{390, 258}, {363, 143}});
  upper.tip = 18;
  f.add(upper);
  Limb down = f.arm({{363, 143}, {381, 98}}, Hand::Fist, true);
  down.width = 18;
  down.piece = 1;
  f.add(down);
  Limb elbow = f.arm({{452, 258}, {452, 226}});
  elbow.tip = elbow.width * 1.1;
  f.add(elbow);
  Limb pull = f.arm({{458, 222}, {500, 193}}, Hand::Fist, true);
  pull.piece = 2;
  pull.handAngle = 20;
  f.add(pull);
  return f;
}

Figure secondGuard() {
  Figure f = guard("pengawal2", {802, 298}, -0.5);
  Limb upper = f.arm({{830, 258}, {859, 211}});
  upper.tip = 15;
  f.add(upper);
  Limb down = f.arm({{871, 205}, {843, 161}}, Hand::Fist, true);
  down.width = 15;
  down.tip = 15;
  down.piece = 1;
  f.add(down);
  f.add(f.arm({{775, 258}, {753, 274}}));
  Limb grip = f.arm({{753, 274}, {700, 255}}, Hand::Fist, true);
  grip.piece = 2;
  grip.handAngle = 170;
  f.add(grip);
  return f;
}

Figure concubine() {
  Figure f(styleFor("selir"), {469, 483}, 26);
  Face face;
  face.mood = Mood::Joy;
  face.facing = 0.2;
  f.face(face);
  f.body({470, 459}, 24, {470, 392}, 19, {470, 318}, 24).feet({460, 314}, {481, 314});
  f.add(f.arm({{452, 448}, {446, 410}}));
  f.add(f.arm({{446, 410}, {463, 452}}, Hand::Hidden, true));
  f.add(f.arm({{488, 448}, {494, 410}}));
  f.add(f.arm({{494, 410}, {486, 382}}, Hand::Open, true));
  return f;
}

Figure healer() {
  Figure f(styleFor("tabib"), {562, 457}, 22);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.3;
  f.face(face);
  f.body({561, 440}, 23, {558, 380}, 20, {556, 322}, 26).feet({545, 318}, {568, 318});
  f.add(f.arm({{541, 430}, {536, 395}}));
  f.add(f.arm({{536, 395}, {552, 444}}, Hand::Hidden, true));
  f.add(f.arm({{582, 430}, {588, 396}}));
  f.add(f.arm({{588, 396}, {578, 372}}, Hand::Fist, true));
  return f;
}

// The queen's batik shawl, its end bunched in the first guard's fist and hanging below it.
void shawlEnd(cairo_t* cr) {
  const Style& s = styleFor("permaisuri");
  cairo_move_to(cr, 484, 206);
  cairo_curve_to(cr, 477, 192, 472, 180, 470, 168);
  cairo_line_to(cr, 492, 166);
  cairo_curve_to(cr, 492, 180, 495, 192, 498, 206);
  cairo_close_path(cr);
  shade(cr, s.cloth.darker(0.1), 2.2);
  for (double x = 473; x < 492; x += 5) {
    cairo_move_to(cr, x, 168);
    cairo_line_to(cr, x - 1, 163);
  }
  line(cr, s.trim, 1.6);
  cairo_move_to(cr, 475, 184);
  cairo_line_to(cr, 494, 182);
  line(cr, s.trim, 2);
}

}  // namespace

void addPage03(CastTable& t) {
  const std::string d = kFolder;
  const Figure raja = king(), permaisuri = queen(), guard1 = firstGuard(), guard2 = secondGuard(),
               selir = concubine(), tabib = healer();
  t[d + "RajaBadan3.png"] = bodyOf(raja);
  t[d + "RajaTangan3.png"] =
      inPageTurnedClipped(60, [raja](cairo_t* cr) { raja.drawPiece(cr, 1); });
  t[d + "PermaisuriBadan3.png"] = bodyOf(permaisuri);
  t[d + "PermaisuriTanganKanan3.png"] = inPageTurned(10, shawlEnd);
  t[d + "PermaisuriTanganKiri3.png"] = inPageTurned(-30, [permaisuri](cairo_t* cr) {
    // Her left hand hangs from the wrist the guard holds.
    Limb wrist = permaisuri.arm({{717.5, 245}, {729, 237}}, Hand::Open, true);
    wrist.sleeve = 0;
    wrist.handAngle = -40;
    permaisuri.drawLimbShape(cr, wrist);
  });
  t[d + "Pengawal1Badan.png"] = bodyOf(guard1);
  t[d + "Pengawal1TanganKanan.png"] = clippedPieceOf(guard1, 1);
  t[d + "Pengawal1TanganKiri.png"] =
      inPageTurned(20, [guard1](cairo_t* cr) { guard1.drawPiece(cr, 2); });
  t[d + "Pengawal2Badan.png"] = bodyOf(guard2);
  t[d + "Pengawal2TanganKiri.png"] = pieceOf(guard2, 1);
  t[d + "Pengawal2TanganKanan.png"] = inPageTurned(-20, [guard2, permaisuri](cairo_t* cr) {
    // The queen's forearm, held in his fist.
    Limb forearm = permaisuri.arm({{680, 269}, {712, 256}}, Hand::Hidden, true);
    permaisuri.drawLimbShape(cr, forearm);
    guard2.drawPiece(cr, 2);
  });
  t[d + "SelirBadan3.png"] = bodyOf(selir);
  t[d + "SelirTangan3.png"] = inPage([selir](cairo_t* cr) {
    drawHandAt(cr, {466, 452}, 95, 16, Hand::Open, selir.style(), selir.ink());
  });
  t[d + "TabibBadan3.png"] = bodyOf(tabib);
  t[d + "TabibTangan3.png"] = inPage([tabib](cairo_t* cr) {
    drawHandAt(cr, {553, 441}, 80, 15, Hand::Open, tabib.style(), tabib.ink());
  });
}

}  // namespace assetgen
