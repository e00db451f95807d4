// Page 1: the king lives happily in his palace with the queen; the concubine watches, jealous.
// An orange seller sits at the fence and a small eagle hovers over the palace roof.
#include <cmath>

#include "cast.h"
#include "props.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead01/";

Figure king() {
  Figure f(styleFor("raja"), {591, 398}, 39);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.25;
  // The king is the only figure on this page whose head goes into a picture of its own, through
  // headOf.
  f.face(face).separateHead().neckTo({593, 350});
  f.body({596, 346}, 53, {603, 205}, 46, {606, 54}, 52).feet({586, 47}, {626, 47});
  // The turning forearm's pivot lies just outside the body's picture: the upper arm comes down to
  // it, and the forearm starts with a gold arm band (kelat bahu) that joins them.
  Limb upper = f.arm({{549, 326}, {517.3, 217}});
  upper.tip = 14;
  f.add(upper);
  // Bridges the gap between the upper arm, which ends at x 517.3, and the forearm, which starts at
  // {495, 228}. The cone ends on that same point, so move both together.
  Limb cone = f.arm({{502, 217}, {495, 228}}, Hand::Hidden, true);
  cone.width = 6.5;
  cone.tip = 17;
  cone.sleeve = 1;
  cone.cuff = false;
  // Shares piece 1 with the forearm and the band, so that all three land in RajaTangan.png and
  // turn as one.
  cone.piece = 1;
  f.add(cone);
  Limb forearm = f.arm({{495, 228}, {470, 266}}, Hand::Wave, true);
  forearm.width = 17;
  forearm.tip = 15;
  forearm.sleeve = 0.75;
  forearm.piece = 1;
  forearm.handAngle = 112;
  f.add(forearm);
  // Copying the cone carries over the hidden hand, the missing cuff and piece 1. The new path lies
  // along the cone's own line: from {502, 217} to {495, 228} it passes close to {500, 220} and
  // {498, 223}.
  Limb band = cone;
  band.path = {{500, 220}, {498, 223}};
  band.width = 9;
  band.tip = 12;
  band.cloth = Rgb::hex(0xf2c14e);
  f.add(band);
  // Upper arm and forearm share the elbow {677, 252}; neither gets a piece number here, unlike the
  // waving arm.
  f.add(f.arm({{655, 326}, {677, 252}}));
  Limb right = f.arm({{677, 252}, {650, 214}}, Hand::Fist, true);
  f.add(right);
  return f;
}

Figure queen() {
  Figure f(styleFor("permaisuri"), {467, 341}, 32);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.41;
  // Her eyes are left out here because PermaisuriMata.png supplies them as a separate sheet;
  // drawing them here too would leave open eyes under the closed ones.
  face.eyes = Face::Eyes::None;
  f.face(face);
  f.body({470, 306}, 33, {475, 215}, 27, {478, 134}, 36).feet({463, 128}, {494, 128});
  f.add(f.arm({{443, 294}, {446, 240}}));
  f.add(f.arm({{446, 240}, {470, 223}}, Hand::Open, true));
  f.add(f.arm({{498, 294}, {501, 242}}));
  f.add(f.arm({{501, 242}, {480, 226}}, Hand::Open, true));
  return f;
}

Figure concubine() {
  Figure f(styleFor("selir"), {822, 362}, 34);
  Face face;
  face.mood = Mood::Sly;
  face.facing = -0.45;
  f.face(face);
  f.body({826, 330}, 32, {823, 212}, 25, {820, 24}, 33).feet({805, 17}, {836, 17});
  f.add(f.arm({{799, 318}, {800, 222}}));
  // Only this forearm is a moving piece. It starts at {800, 222}, where the upper arm ends, so the
  // joint is also covered from the body's side.
  Limb forearm = f.arm({{800, 222}, {744, 296}}, Hand::Hold, true);
  forearm.piece = 1;
  forearm.handAngle = 115;
  f.add(forearm);
  f.add(f.arm({{853, 318}, {872, 252}}));
  f.add(f.arm({{872, 252}, {846, 214}}, Hand::Fist, true));
  return f;
}

Figure seller() {
  Figure f(styleFor("penjualjeruk"), {184, 197}, 28);
  Face face;
  face.mood = Mood::Joy;
  face.facing = 0.3;
  f.face(face).pose(Pose::Sit);
  f.body({186, 171}, 29, {188, 118}, 24, {188, 80}, 30);
  // Each leg goes out to the knee and folds back towards the middle: x runs 174, 134, 186 for one
  // and 204, 244, 192 for the other.
  for (const auto& path : {std::vector<Pt>{{174, 110}, {134, 84}, {186, 66}},
                           std::vector<Pt>{{204, 110}, {244, 84}, {192, 70}}})
    f.add(f.leg(path));
  f.add(f.arm({{163, 160}, {146, 128}}));
  f.add(f.arm({{146, 128}, {160, 106}}, Hand::Open, true));
  Limb upper = f.arm({{208, 162}, {228, 152}});
  f.add(upper);
  Limb forearm = f.arm({{228, 157}, {262, 186}}, Hand::Open, true);
  forearm.piece = 1;
  forearm.handAngle = 70;
  f.add(forearm);
  return f;
}

}  // namespace

void addPage01(CastTable& t) {
  const std::string d = kFolder;
  // Each figure is built once and its parts are cut from that one design, so their coordinates
  // agree when the page puts them together. The drawers below capture copies, as these locals end
  // with this function.
  const Figure raja = king(), permaisuri = queen(), selir = concubine(), penjual = seller();
  t[d + "RajaBadan.png"] = bodyOf(raja);
  t[d + "RajaKepala.png"] = headOf(raja);
  t[d + "RajaTangan.png"] = pieceOf(raja, 1);
  t[d + "PermaisuriBadan.png"] = bodyOf(permaisuri);
  // Cell 0 keeps the default eyes and cell 1 closes them. The facing of -0.41 and the size 32
  // repeat the values in queen() and must change with them, or the eyes will not fit her face.
  t[d + "PermaisuriMata.png"] = inPageCells(2, [permaisuri](cairo_t* cr, int cell) {
    Face face;
    face.facing = -0.41;
    face.gaze = {0.8, 0};
    if (cell == 1) face.eyes = Face::Eyes::Closed;
    // The eyes sit 0.35 * 32 = 11.2 to either side of x 463, at 451.8 and 474.2.
    for (int k : {-1, 1})
      drawEye(cr, {463 + k * 0.35 * 32, 342.3}, 32, face, k, permaisuri.style().skin,
              permaisuri.ink());
  });
  t[d + "SelirBadan.png"] = bodyOf(selir);
  // Clipping cuts the forearm's root at the picture's margin; the upper arm in the body picture
  // reaches the same elbow and hides the cut.
  t[d + "SelirTangan.png"] = clippedPieceOf(selir, 1);
  // Placed by page coordinates near the forearm's hand end at {744, 296}; if the arm moves, the
  // fan has to follow.
  t[d + "SelirKipas.png"] = inPage([](cairo_t* cr) { drawFan(cr, {734, 325}, 72, 2.2); });
  // Painted from back to front: the seller, then the oranges over him, then the basket over the
  // oranges.
  t[d + "PenjualJerukBadan.png"] = inPage([penjual](cairo_t* cr) {
    penjual.drawBody(cr);
    for (const Pt& p : {Pt{170, 100}, Pt{190, 103}, Pt{212, 100}, Pt{180, 94}, Pt{203, 94}})
      drawOrange(cr, p, 10, 1.6);
    drawBasket(cr, {195, 96}, 92, 42, 2.2);
  });
  t[d + "PenjualJerukTangan.png"] = pieceOf(penjual, 1);
  t[d + "PenjualJerukJeruk.png"] = inPage([](cairo_t* cr) { drawOrange(cr, {195, 111}, 13, 2); });
  t[d + "RambutanBuah.png"] = inPage([](cairo_t* cr) { drawRambutanBunch(cr, {288, 424}, 2); });
  t[d + "PagarIstana.png"] =
      inPage([](cairo_t* cr) { drawPalaceFence(cr, 170, 1040, 62, 400, 560, 2.4); });
  const Style eagle = styleFor("garuda");
  // The near wing's pivot is close to its picture's edge: the body draws the shoulder it turns on.
  t[d + "GarudaKecilBurung.png"] = inPage([eagle](cairo_t* cr) {
    drawSmallEagle(cr, {438, 577}, 0.85, eagle, 2);
    // Centred on {440, 587}, the point the wing drawer below starts from; keep the two equal, or
    // the wing will turn away from its shoulder.
    ellipse(cr, 440, 587, 7, 7);
    shade(cr, eagle.cloth, 0);
  });
  t[d + "GarudaKecilSayap.png"] = inPageClipped([eagle](cairo_t* cr) {
    drawEagleWing(cr, {440, 587}, {489, 598}, 5, eagle, 2);
  });
}

}  // namespace assetgen
