// Page 12: in the palace courtyard the king knows Bayuseta for his own son and sets his crown on
// the boy's head; the queen, brought home, claps; a guard salutes; the people cheer from their
// stand at the upper left.
#include <cmath>

#include "cast.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead12/";

Figure boy() {
  Figure f(styleFor("bayuseta"), {476, 369}, 27);
  Face face;
  face.mood = Mood::Joy;
  face.facing = 0.4;
  f.face(face).separateHead().neckTo({472, 348});
  f.body({471, 342}, 26, {467, 262}, 22, {466, 228}, 26).feet({452, 200}, {480, 200});
  for (int side : {-1, 1})
    f.add(f.leg({{466.0 + side * 10, 250}, {466.0 + side * 12, 224}, {466.0 + side * 13, 208}}));
  // One hand on his heart, the other open at his side.
  f.add(f.arm({{494, 332}, {500, 292}}));
  f.add(f.arm({{500, 292}, {478, 300}}, Hand::Open, true));
  f.add(f.arm({{448, 332}, {436, 290}}));
  Limb low = f.arm({{436, 290}, {428, 258}}, Hand::Open, true);
  low.handAngle = 250;
  f.add(low);
  return f;
}

// The guard at the right; his forearm (its own part) rises from the elbow to salute.
Figure guard() {
  Figure f(styleFor("pengawal"), {920, 470}, 26);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.4;
  f.face(face);
  f.body({918, 444}, 32, {918, 340}, 27, {918, 300}, 31).feet({902, 220}, {934, 220});
  for (int side : {-1, 1})
    f.add(f.leg({{918.0 + side * 12, 320}, {918.0 + side * 13, 270}, {918.0 + side * 14, 230}}));
  f.add(f.arm({{888, 432}, {874, 370}}));
  Limb forearm = f.arm({{874, 370}, {872, 330}, {871, 306}}, Hand::Open, true);
  forearm.piece = 1;
  forearm.handAngle = 265;
  f.add(forearm);
  f.add(f.arm({{948, 432}, {960, 372}}));
  f.add(f.arm({{960, 372}, {952, 330}}, Hand::Fist, true));
  return f;
}

// The queen claps: her forearms (parts of their own) bring her palms together before her chest.
Figure queen() {
  Figure f(styleFor("permaisuri"), {776, 526}, 24);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.3;
  f.face(face);
  f.body({776, 503}, 26, {776, 430}, 21, {778, 338}, 28).feet({766, 334}, {790, 334});
  f.add(f.arm({{752, 494}, {738, 458}}));
  Limb right = f.arm({{738, 458}, {744, 456}, {748, 455}}, Hand::Hidden, true);
  right.piece = 1;
  f.add(right);
  // Her left upper arm: its top with the body, its lower half (with the elbow) a part, the
  // forearm another.
  f.add(f.arm({{800, 492}, {802, 472}}));
  Limb upper = f.arm({{802, 474}, {798, 452}, {794, 444}});
  upper.piece = 3;
  f.add(upper);
  Limb left = f.arm({{794, 442}, {784, 441}, {777, 442}}, Hand::Hidden, true);
  left.piece = 2;
  f.add(left);
  return f;
}

void palm(cairo_t* cr, const Figure& q, Pt wrist, double angle) {
  drawHandAt(cr, wrist, angle, 11, Hand::Open, q.style(), q.ink());
}

// The king, leaning towards his son; his forearms (parts of their own) rise from his elbows,
// his crown is a part that slides onto the boy's head.
Figure king() {
  // His head bows towards the boy, so the crown sits forward on it.
  Figure f(styleFor("raja"), {580, 398}, 26);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.5;
  face.headwear = false;
  face.tilt = 22;
  f.face(face);
  f.body({596, 368}, 40, {630, 250}, 36, {640, 98}, 52).feet({616, 92}, {664, 92});
  f.add(f.arm({{630, 354}, {651, 338}}));
  Limb right = f.arm({{651, 338}, {634, 368}, {616, 392}}, Hand::Open, true);
  right.piece = 1;
  right.handAngle = 120;
  right.handSize = 13;
  f.add(right);
  f.add(f.arm({{572, 350}, {602, 320}, {624, 312}}));
  Limb left = f.arm({{624, 312}, {604, 338}, {588, 356}}, Hand::Open, true);
  left.piece = 2;
  left.handAngle = 130;
  left.handSize = 13;
  f.add(left);
  return f;
}

// One of the people on the stand: a small whole figure cheering with both arms up.
Figure cheering(const char* style, Pt head, double r, double feetY, double spread) {
  Figure f = standingFigure(styleFor(style), head, r, feetY, spread);
  Face face;
  face.mood = Mood::Joy;
  face.facing = 0.3;
  f.face(face);
  return f;
}

std::function<void(const DrawArgs&)> wholeOf(const Figure& figure) {
  return inPage([figure](cairo_t* cr) { figure.drawWhole(cr); });
}

}  // namespace

void addPage12(CastTable& t) {
  const std::string d = kFolder;
  const Figure bayuseta = boy(), pengawal = guard(), permaisuri = queen(), raja = king();
  t[d + "BayusetaBadan12.png"] = bodyOf(bayuseta);
  t[d + "BayusetaKepala12.png"] = inPage([bayuseta](cairo_t* cr) {
    tube(cr, {{473, 338}, {474, 352}}, 14, bayuseta.style().skin, bayuseta.ink());
    bayuseta.drawHead(cr);
  });
  t[d + "PengawalTangan12.png"] = pieceOf(pengawal, 1);
  t[d + "PengawalBadan12.png"] = bodyOf(pengawal);
  t[d + "PermaisuriBadan12.png"] = bodyOf(permaisuri);
  t[d + "PermaisuriTanganKanan12.png"] = pieceOf(permaisuri, 1);
  // The palms meet before her chest, fingers up; each shakes against the other.
  t[d + "PermaisuriTelapakTangan12.png"] = inPage([permaisuri](cairo_t* cr) {
    palm(cr, permaisuri, {753, 451}, 75);
  });
  t[d + "PermaisuriTangan12.png"] = pieceOf(permaisuri, 2);
  t[d + "PermaisuriBahu12.png"] = pieceOf(permaisuri, 3);
  t[d + "RajaTanganKanan12.png"] = pieceOf(raja, 1);
  t[d + "RajaBadan12.png"] = bodyOf(raja);
  t[d + "RajaMahkota12.png"] = inPage([raja](cairo_t* cr) {
    // A little smaller than his head would wear it: it fits the boy's head too.
    drawHeadwear(cr, {563, 411}, 21, raja.style(), raja.faceSettings(), raja.ink());
  });
  t[d + "RajaTanganKiri12.png"] = pieceOf(raja, 2);
  // The people on the stand, small with the distance, kept below the narration panel's edge.
  t[d + "Rakyat1.png"] = wholeOf(cheering("rakyat1", {91, 432}, 9.5, 368, 0.9));
  t[d + "Rakyat2.png"] = wholeOf(cheering("rakyat2", {132, 508}, 9.5, 444, 1.1));
  t[d + "Rakyat3.png"] = wholeOf(cheering("rakyat3", {206, 604}, 11, 548, 0.9));
  t[d + "Rakyat4.png"] = wholeOf(cheering("rakyat4", {337, 604}, 9.5, 553, 1.0));
  t[d + "Rakyat5.png"] = wholeOf(cheering("rakyat5", {430, 598}, 12, 530, 0.7));
}

}  // namespace assetgen
