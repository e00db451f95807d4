// Page 5: in the village at the forest's edge the queen's son Bayuseta grows up strong and
// hard-working: he stands on the woodpile chopping a cassava stalk while his mother wipes her
// hands; a rhinoceros, an eagle and a grasshopper are his friends.
#include <cmath>

#include "cast.h"
#include "landscape.h"
#include "props.h"

namespace assetgen {

namespace {

// addPage05 joins this straight to each file name, giving keys such as gfx/SceneRead05/Kapak.png,
// so the closing slash has to stay: nothing else adds one.
const char* kFolder = "gfx/SceneRead05/";

// His raised right arm turns about the elbow, which lies between the pictures of his body and
// his hand: the page's backdrop draws the upper arm and the elbow (they never move on this page).
Figure boy() {
  // Points are in page coordinates with y growing upwards: his head is at y 437 and his feet at y
  // 152, just above the woodpile's top row.
  Figure f(styleFor("bayuseta"), {425, 437}, 39);
  Face face;
  face.mood = Mood::Joy;
  face.facing = -0.35;
  f.face(face);
  f.body({427, 401}, 35, {430, 292}, 28, {431, 236}, 33);
  f.feet({410, 152}, {452, 152});
  // The two legs mirror each other about x = 431. For side -1 the points run 419, 415, 412, ending
  // 10 above the foot at (410, 152); for side 1 they end at x = 450, above the foot at 452.
  for (int side : {-1, 1})
    f.add(f.leg({{431.0 + side * 12, 270}, {431.0 + side * 16, 212}, {431.0 + side * 19, 162}}));
  f.add(f.arm({{398, 388}, {376, 334}}));
  f.add(f.arm({{376, 332}, {392, 290}}, Hand::Fist, true));
  // The root (527, 449) is the elbow where drawPage05Bridges ends the upper arm. The two points
  // are written out separately, so they must be changed together or the arm comes apart.
  Limb chop = f.arm({{527, 449}, {556, 476}}, Hand::Hold, true);
  // The piece number is how addPage05 picks out this forearm, with drawPiece(cr, 1), for a picture
  // of its own.
  chop.piece = 1;
  chop.handAngle = 40;
  f.add(chop);
  return f;
}

// Both forearms end in Hand::Hidden because addPage05 draws the hands as separate pictures. The
// arms stop at (682, 256) and (723, 256), within about 4 units of where those hands are placed, so
// moving one means moving the other.
Figure mother() {
  Figure f(styleFor("permaisuri"), {700, 302}, 30);
  Face face;
  face.mood = Mood::Calm;
  face.facing = -0.3;
  f.face(face);
  f.body({700, 274}, 30, {700, 180}, 25, {700, 40}, 33).feet({686, 34}, {714, 34});
  // Her hands are parts that dip and rise with the cloth; the arms reach them.
  f.add(f.arm({{674, 264}, {668, 226}}));
  f.add(f.arm({{668, 226}, {682, 256}}, Hand::Hidden, true));
  f.add(f.arm({{726, 264}, {734, 226}}));
  f.add(f.arm({{734, 226}, {723, 256}}, Hand::Hidden, true));
  return f;
}

void woodPile(cairo_t* cr) {
  const Rgb wood = Rgb::hex(0x9a6a3a), cut = Rgb::hex(0xe8c690);
  const double lw = 2.2;
  // Each row holds the left edge of its first log, the height of its centre line and its number of
  // logs. The logs are 32 high, so the top row, centred on 130, reaches y 146, a little under the
  // boy's feet at 152.
  const double rows[3][3] = {{312, 60, 6}, {330, 96, 5}, {350, 130, 4}};
  for (const auto& row : rows)
    for (int i = 0; i < static_cast<int>(row[2]); ++i) {
      // Logs are 28 apart, but a cut end reaches x + 32, so each log covers 4 units of the end to
      // its left. Drawing from left to right leaves the last cut end of a row whole.
      const double x = row[0] + i * 28, y = row[1];
      roundedRect(cr, x, y - 16, 26, 32, 6);
      shade(cr, wood, lw);
      ellipse(cr, x + 22, y, 10, 14);
      shade(cr, cut, lw);
      ellipse(cr, x + 22, y, 4, 6);
      line(cr, wood.lighter(0.2), 1.2);
    }
}

// Every point is an offset from the hand, so the machete moves as one. With the hand at (562, 480)
// the blade's far end is at (608, 496).
void golok(cairo_t* cr, Pt hand, double lw) {
  // A machete with a curved blade, held up behind him.
  const Rgb steel = Rgb::hex(0xd6dee6);
  cairo_move_to(cr, hand.x + 6, hand.y + 6);
  cairo_curve_to(cr, hand.x + 20, hand.y + 18, hand.x + 36, hand.y + 22, hand.x + 46, hand.y + 16);
  cairo_curve_to(cr, hand.x + 38, hand.y + 10, hand.x + 24, hand.y + 4, hand.x + 12, hand.y - 2);
  cairo_close_path(cr);
  shade(cr, steel, lw);
  // The handle is drawn after the blade so that it covers the blade's root.
  tube(cr, {hand - Pt{4, 4}, hand + Pt{7, 6}}, 6, Rgb::hex(0x6b4420), lw);
}

void rhinoBody(cairo_t* cr, const Style& s) {
  const double lw = 2.2;
  // The legs come before the body, whose outline then hides their tops: they reach y 88, while the
  // belly lies at about y 66 to 70.
  for (double x : {96.0, 122.0, 186.0, 208.0}) {
    // The front pair, left of x = 150, is shaded a little lighter than the hind pair.
    box(cr, x - 10, 48, 20, 40, 8, s.cloth.darker(x < 150 ? 0.1 : 0.15), lw);
    ellipse(cr, x, 52, 11, 5);
    shade(cr, s.cloth.darker(0.25), lw * 0.8);
  }
  smoothLoop(cr, {{82, 96},
                  {96, 126},
                  {140, 138},
                  {188, 134},
                  {222, 112},
                  {224, 84},
                  {200, 70},
                  {150, 66},
                  {100, 70}});
  shade(cr, s.cloth, lw);
  // The folds that make its hide look like armour.
  for (double x : {118.0, 176.0}) {
    cairo_move_to(cr, x, 136);
    cairo_curve_to(cr, x - 8, 112, x - 6, 88, x + 4, 68);
    line(cr, s.cloth.darker(0.3), lw);
  }
  cairo_move_to(cr, 220, 104);
  cairo_curve_to(cr, 225, 98, 225, 90, 223, 84);
  line(cr, s.cloth.darker(0.3), lw);
}

// The head is its own picture but shares the body's page coordinates. It reaches right to about x
// 108 while the body begins near x 82, and that overlap covers the neck joint. Keep it when
// changing either outline.
void rhinoHead(cairo_t* cr, const Style& s) {
  const double lw = 2.2;
  // One horn on the snout: the Javan rhinoceros.
  cairo_move_to(cr, 44, 118);
  cairo_curve_to(cr, 40, 130, 42, 140, 48, 148);
  cairo_curve_to(cr, 52, 138, 58, 128, 60, 118);
  cairo_close_path(cr);
  shade(cr, s.trim, lw);
  // The skull is painted over the horn's flat base at y 118, so the horn seems to grow out of the
  // snout.
  smoothLoop(cr, {{36, 104},
                  {44, 122},
                  {70, 130},
                  {96, 134},
                  {108, 118},
                  {104, 96},
                  {84, 86},
                  {56, 88},
                  {38, 94}});
  shade(cr, s.cloth, lw);
  for (int k : {0, 1}) {
    ellipse(cr, 88 + k * 12, 134 + k * 4, 6, 10);
    shade(cr, s.cloth.darker(0.1), lw);
  }
  ellipse(cr, 74, 114, 4, 4.4);
  flat(cr, Rgb::hex(0xffffff));
  ellipse(cr, 73, 114, 2.4, 2.8);
  flat(cr, kInk);
  cairo_move_to(cr, 40, 100);
  cairo_curve_to(cr, 46, 96, 52, 96, 56, 100);
  line(cr, s.cloth.darker(0.35), lw * 0.8);
  ellipse(cr, 70, 102, 7, 4);
  flat(cr, Rgb::hex(0xf28c8c), 0.35);
}

void eagle(cairo_t* cr, const Style& s) {
  // A Javan hawk-eagle soaring, wings spread, crest up.
  const Pt c{700, 620};
  const double lw = 2.2;
  // Each wing is drawn once for the left (k = -1) and once for the right (k = 1); only the x
  // offsets are multiplied by k, so the two stay mirror images.
  for (int k : {-1, 1}) {
    cairo_move_to(cr, c.x + k * 8, c.y + 8);
    cairo_curve_to(cr, c.x + k * 30, c.y + 34, c.x + k * 56, c.y + 34, c.x + k * 72, c.y + 24);
    // This makes the jagged wing edge, working inwards from the tip. For f = 0 to 3 the x offsets
    // are 70, 62, 54, 46 and the y offsets 8, 12, 4, 8: odd steps stand out and the whole edge
    // drops by 2 a step.
    for (int f = 0; f < 4; ++f)
      cairo_line_to(cr, c.x + k * (70 - f * 8), c.y + (f % 2 ? 14 : 8) - f * 2);
    cairo_curve_to(cr, c.x + k * 40, c.y - 6, c.x + k * 22, c.y - 8, c.x + k * 8, c.y - 6);
    cairo_close_path(cr);
    shade(cr, s.cloth, lw);
    for (int f = 1; f < 4; ++f) {
      cairo_move_to(cr, c.x + k * (14 + f * 12), c.y + 20);
      cairo_line_to(cr, c.x + k * (20 + f * 12), c.y + 2);
    }
    line(cr, s.cloth.darker(0.3), 1.4);
  }
  cairo_move_to(cr, c.x - 8, c.y - 14);
  cairo_line_to(cr, c.x, c.y - 38);
  cairo_line_to(cr, c.x + 8, c.y - 14);
  cairo_close_path(cr);
  shade(cr, s.hair, lw);
  // The belly reaches from 20 below the centre to 16 above it, so it hides the tail's upper edge
  // at c.y - 14 and the wing roots. It has to follow both.
  ellipse(cr, c.x, c.y - 2, 11, 18);
  shade(cr, s.trim, lw);
  ellipse(cr, c.x, c.y + 20, 10, 10);
  shade(cr, s.cloth.lighter(0.1), lw);
  // The crest's path is left open along the top of the head. Cairo closes an open path when
  // filling it, but a stroke draws no line across the gap.
  cairo_move_to(cr, c.x - 3, c.y + 30);
  cairo_curve_to(cr, c.x - 6, c.y + 40, c.x, c.y + 42, c.x + 3, c.y + 38);
  cairo_line_to(cr, c.x + 3, c.y + 30);
  shade(cr, s.skin, lw * 0.7);
  for (int k : {-1, 1}) {
    ellipse(cr, c.x + k * 5, c.y + 23, 2.4, 2.6);
    flat(cr, kInk);
  }
}

void pinwheel(cairo_t* cr) {
  const Pt c{580, 248};
  const Rgb colours[4] = {Rgb::hex(0xd9534f), Rgb::hex(0xf2c14e), Rgb::hex(0x4caf50),
                          Rgb::hex(0x4a7fc1)};
  // The blades start a quarter turn apart. The control points of each lie at most 1.1 radians past
  // its start, less than the 1.57 to the next blade, so the coloured areas do not overlap.
  for (int i = 0; i < 4; ++i) {
    const double t = i * M_PI / 2;
    cairo_move_to(cr, c.x, c.y);
    cairo_line_to(cr, c.x + std::cos(t) * 25, c.y + std::sin(t) * 25);
    cairo_curve_to(cr, c.x + std::cos(t + 0.6) * 26, c.y + std::sin(t + 0.6) * 26,
                   c.x + std::cos(t + 1.1) * 14, c.y + std::sin(t + 1.1) * 14, c.x, c.y);
    shade(cr, colours[i], 1.8);
  }
  // The hub comes last to cover the point where all four blades meet.
  ellipse(cr, c.x, c.y, 4, 4);
  shade(cr, Rgb::hex(0x8a5a2b), 1.4);
}

// The two cut pieces of the cassava stalk's top: its left fork with a caterpillar, its right
// with a leaf.
void stalkPiece(cairo_t* cr, bool leaf) {
  const Rgb stem = Rgb::hex(0x8a9a4a), green = Rgb::hex(0x5daa3c);
  const double lw = 2;
  // Both pieces begin at the fork, near (285, 491): the leafy one runs right to x 324, the
  // caterpillar's runs left to x 243.
  if (leaf) {
    tube(cr, {{286, 491}, {324, 503}}, 7, stem, lw);
    for (int i = 0; i < 5; ++i) {
      // The five leaflets fan out from 60 to 160 degrees in steps of 25. Taking 6 from each tip's
      // x leans the fan back over the stem: the first tip is at about (324, 517), the last at
      // about (301, 508).
      const double a = (60 + i * 25) * M_PI / 180;
      const Pt base{322, 503}, tip{322 + std::cos(a) * 16 - 6, 503 + std::sin(a) * 16};
      cairo_move_to(cr, base.x, base.y);
      cairo_curve_to(cr, base.x + 4, base.y + 8, tip.x + 4, tip.y, tip.x, tip.y);
      cairo_curve_to(cr, tip.x - 4, tip.y - 2, base.x - 4, base.y + 4, base.x, base.y);
      shade(cr, green, lw * 0.7);
    }
  } else {
    tube(cr, {{285, 491}, {243, 504}}, 7, stem, lw);
    for (int i = 0; i < 5; ++i) {
      // Segments are 8 apart with a radius of 5, so neighbours overlap, and every second one is
      // raised by 2 to give the crawling hump. The fifth, at (280, 511), is the yellow head, and
      // the eye below is placed to suit it.
      ellipse(cr, 248 + i * 8, 511 + (i % 2) * 2, 5, 5);
      shade(cr, i == 4 ? Rgb::hex(0xf2c14e) : Rgb::hex(0x9bd35a), lw * 0.6);
    }
    ellipse(cr, 283, 513, 1.6, 1.6);
    flat(cr, kInk);
  }
}

void axe(cairo_t* cr) {
  const double lw = 2.2;
  // The handle's foot at (220, 110) rests on the chopping block, whose top foreground() centres on
  // (220, 108) in another picture. Move the two together.
  tube(cr, {{220, 110}, {220, 290}}, 9, Rgb::hex(0x9a6a3a), lw);
  cairo_move_to(cr, 214, 282);
  cairo_line_to(cr, 182, 292);
  cairo_curve_to(cr, 172, 282, 172, 262, 182, 252);
  cairo_line_to(cr, 214, 262);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xc9d3dc), lw);
  // The socket goes on last, over both the handle and the blade's inner edge at x = 214.
  box(cr, 212, 256, 16, 30, 3, Rgb::hex(0x6b6b73), lw);
}

void grasshopperBody(cairo_t* cr, const Style& s) {
  const double lw = 1.8;
  // The big jumping leg folded along its side.
  tube(cr, {{900, 182}, {938, 203}, {945, 175}}, 7, s.hair, lw);
  // The body is painted over the jumping leg's root at (900, 182), leaving only the part outside
  // its outline in view.
  smoothLoop(cr,
             {{868, 190}, {890, 200}, {924, 196}, {944, 185}, {940, 175}, {910, 172}, {876, 178}});
  shade(cr, s.cloth, lw);
  for (double x : {900.0, 914.0, 928.0}) {
    cairo_move_to(cr, x, 176);
    cairo_line_to(cr, x + 2, 194);
  }
  line(cr, s.cloth.darker(0.25), 1.2);
  cairo_move_to(cr, 880, 196);
  cairo_curve_to(cr, 900, 206, 926, 204, 942, 190);
  cairo_curve_to(cr, 930, 198, 900, 200, 880, 196);
  shade(cr, s.trim, lw * 0.7);
  for (double x : {884.0, 896.0}) tube(cr, {{x, 178}, {x - 4, 168}}, 3, s.hair, lw * 0.6);
  // The thorax the forelegs turn on.
  ellipse(cr, 872, 197, 9, 7);
  shade(cr, s.cloth, lw);
}

void grasshopperHead(cairo_t* cr, const Style& s) {
  const double lw = 1.8;
  cairo_move_to(cr, 856, 230);
  cairo_curve_to(cr, 853, 235, 849, 236, 846, 235);
  cairo_move_to(cr, 860, 231);
  cairo_curve_to(cr, 858, 235, 854, 236, 850, 236);
  line(cr, kInk, 1.2);
  smoothLoop(cr,
             {{848, 215}, {852, 227}, {862, 232}, {873, 227}, {875, 215}, {865, 210}, {853, 210}});
  shade(cr, s.cloth, lw);
  ellipse(cr, 858, 223, 5, 5.5);
  flat(cr, Rgb::hex(0xffffff));
  ellipse(cr, 857, 223, 3, 3.5);
  flat(cr, kInk);
}

void grasshopperLeg(cairo_t* cr, const Style& s) {
  // The root (872, 200) falls inside the thorax that grasshopperBody draws, an ellipse centred on
  // (872, 197), so the leg stays joined to the body as it turns.
  tube(cr, {{872, 200}, {855, 196}, {835, 200}}, 4, s.hair, 1.4);
}

// Grass tufts and flowers along the bottom, and the chopping block the axe stands in.
void foreground(cairo_t* cr) {
  const Layer near{Depth::Near, Rgb::hex(0xe3f3f8)};
  grassBlades(cr, -4, 1030, -2, 34, Rgb::hex(0x5a9e3a), 51);
  // A bush's x is also passed, cut to a whole number, as flowerBush's last argument: 110 for the
  // first bush. Shifting a bush therefore changes that argument too.
  for (const auto& [x, colour] :
       {std::pair{110.0, 0xf29bc8u}, {470.0, 0xf2c14eu}, {610.0, 0xe0483cu}, {960.0, 0xffffffu}})
    flowerBush(cr, {x, 4}, 24, Rgb::hex(colour), near, static_cast<uint32_t>(x));
  roundedRect(cr, 186, 46, 68, 62, 10);
  shade(cr, Rgb::hex(0x9a6a3a), 2.2);
  // The block is 68 wide with its top edge at 46 + 62 = 108, so an ellipse of half-width 34
  // centred there caps it exactly.
  ellipse(cr, 220, 108, 34, 10);
  shade(cr, Rgb::hex(0xe8c690), 2.2);
  // The rings are flattened to 0.3 of their width, close to the 10 by 34 of the block's top, so
  // they look as if they lie on it.
  for (double r : {22.0, 12.0}) {
    ellipse(cr, 220, 108, r, r * 0.3);
    line(cr, Rgb::hex(0xb8905a), 1.2);
  }
}

}  // namespace

// This stands outside the unnamed namespace so that the backdrop's code can call it. It builds the
// same boy() as addPage05, which keeps the arm's style and width in step with his pictures.
void drawPage05Bridges(cairo_t* cr) {
  const Figure bayuseta = boy();
  Limb upper = bayuseta.arm({{459, 388}, {527, 449}});
  // The arm narrows to nine tenths of its width at the elbow, where the forearm's picture takes
  // over.
  upper.tip = upper.width * 0.9;
  bayuseta.drawLimbShape(cr, upper);
}

// The callbacks capture figures and styles by value, so they do not depend on this function's
// local variables once it has returned.
void addPage05(CastTable& t) {
  const std::string d = kFolder;
  const Figure bayuseta = boy(), ibu = mother();
  // The woodpile shares the body's picture and is drawn first, so that the boy stands in front of
  // it.
  t[d + "BayusetaBadan.png"] = inPage([bayuseta](cairo_t* cr) {
    woodPile(cr);
    bayuseta.drawBody(cr);
  });
  t[d + "BayusetaTangan.png"] = inPageClipped([bayuseta](cairo_t* cr) {
    bayuseta.drawPiece(cr, 1);
    // The machete goes over the hand already drawn. Its anchor is 6 right of and 4 above the
    // forearm's end at (556, 476), so it must follow any change to that limb in boy().
    golok(cr, {562, 480}, bayuseta.ink());
  });
  // Two locks of his hair that stick out behind his head.
  for (const auto& [file, root, tip] :
       {std::tuple{"BayusetaKucir1.png", Pt{458, 479}, Pt{486, 491}},
        {"BayusetaKucir2.png", Pt{440, 458}, Pt{460, 473}}})
    t[d + file] = inPage([bayuseta, root = root, tip = tip](cairo_t* cr) {
      // This is a sideways offset of 5 units, square to the lock's direction, which gives the lock
      // its width at the root. The root and tip must differ, or there is no direction to take.
      const Pt side = normal(unit(tip - root)) * 5;
      cairo_move_to(cr, root.x - side.x, root.y - side.y);
      cairo_curve_to(cr, root.x + side.x * 2, root.y + side.y * 2, tip.x - 8, tip.y + 2, tip.x,
                     tip.y);
      cairo_curve_to(cr, tip.x - 6, tip.y - 6, root.x + (tip.x - root.x) * 0.5,
                     root.y + (tip.y - root.y) * 0.3, root.x + side.x, root.y + side.y - 6);
      cairo_close_path(cr);
      shade(cr, bayuseta.style().hair, bayuseta.ink());
    });
  t[d + "BayusetaDaunPotonganBatang.png"] = inPage([](cairo_t* cr) { stalkPiece(cr, true); });
  t[d + "BayusetaUlatPotonganBatang.png"] = inPage([](cairo_t* cr) { stalkPiece(cr, false); });
  t[d + "PermaisuriBadan5.png"] = bodyOf(ibu);
  // C++17 does not let a lambda capture a structured binding by its plain name, hence at = at in
  // the capture, which also copies the point.
  for (const auto& [file, at] : {std::pair{"PermaisuriTanganKanan5.png", Pt{683, 261}},
                                 {"PermaisuriTanganKiri5.png", Pt{724, 260}}})
    t[d + file] = inPage([ibu, at = at](cairo_t* cr) {
      // The hands are drawn 8 below the listed points, at (683, 253) and (724, 252), which brings
      // them to the ends of the arms in mother().
      drawHandAt(cr, at + Pt{0, -8}, 90, 16, Hand::Hold, ibu.style(), ibu.ink());
    });
  t[d + "PermaisuriLap5.png"] = inPage([](cairo_t* cr) {
    // The cloth spans x 690 to 730, close to the two hand positions, so that she seems to hold it
    // between them.
    cairo_move_to(cr, 690, 262);
    cairo_curve_to(cr, 700, 268, 720, 268, 730, 262);
    cairo_line_to(cr, 726, 248);
    cairo_curve_to(cr, 716, 252, 702, 252, 694, 248);
    cairo_close_path(cr);
    shade(cr, Rgb::hex(0xf7e9c8), 1.8);
    cairo_move_to(cr, 700, 262);
    cairo_line_to(cr, 702, 252);
    cairo_move_to(cr, 716, 263);
    cairo_line_to(cr, 716, 252);
    line(cr, Rgb::hex(0xd9534f), 1.6);
  });
  t[d + "KincirRumah.png"] = inPage(pinwheel);
  t[d + "Kapak.png"] = inPage(axe);
  t[d + "Foreground5.png"] = inPage(foreground);
  const Style rhino = styleFor("badak"), hawk = styleFor("elang"), hopper = styleFor("belalang");
  t[d + "BadakBadan.png"] = inPage([rhino](cairo_t* cr) { rhinoBody(cr, rhino); });
  t[d + "BadakKepala.png"] = inPage([rhino](cairo_t* cr) { rhinoHead(cr, rhino); });
  t[d + "BurungGaruda.png"] = inPage([hawk](cairo_t* cr) { eagle(cr, hawk); });
  t[d + "BelalangBadan.png"] = inPage([hopper](cairo_t* cr) { grasshopperBody(cr, hopper); });
  t[d + "BelalangKepala.png"] = inPage([hopper](cairo_t* cr) { grasshopperHead(cr, hopper); });
  t[d + "BelalangTangan.png"] = inPage([hopper](cairo_t* cr) { grasshopperLeg(cr, hopper); });
}

}  // namespace assetgen
