// Page 4: in the middle of the forest the guards, who cannot bring themselves to harm the good
// queen, leave her with a bundle. The standing guard looks away, the other kneels and bows; the
// queen waves. A stink badger, a beetle and an iguana live here.
#include <cmath>

#include "cast.h"
#include "landscape.h"
#include "props.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead04/";

Figure standingGuard() {
  Figure f(styleFor("pengawal"), {289, 539}, 33);
  Face face;
  face.mood = Mood::Worry;
  face.facing = 0.3;
  f.face(face).separateHead();
  // His neck shows between his body's picture and his head's: the page's backdrop draws it.
  f.neckTo({292, 484});
  f.body({294, 480}, 37, {300, 330}, 31, {303, 182}, 38).feet({286, 176}, {322, 176});
  f.add(f.arm({{264, 468}, {257, 430}}));
  f.add(f.arm({{257, 430}, {258, 412}}, Hand::Hidden, true));
  f.add(f.arm({{330, 474}, {346, 404}}));
  f.add(f.arm({{346, 404}, {330, 352}}, Hand::Fist, true));
  return f;
}

Figure kneelingGuard() {
  Figure f(styleFor("pengawal2"), {464, 302}, 26);
  Face face;
  face.mood = Mood::Sorrow;
  face.facing = 0.5;
  f.face(face).separateHead().pose(Pose::Sit).neckTo({457, 284});
  f.body({444, 274}, 24, {402, 190}, 22, {400, 160}, 30);
  // Squatting low, bowing: knees up, his hand on the front knee.
  Limb back = f.leg({{392, 176}, {424, 200}, {418, 149}});
  back.width = back.tip = 20;
  f.add(back);
  Limb front = f.leg({{402, 176}, {450, 204}, {455, 149}});
  front.width = front.tip = 21;
  f.add(front);
  f.feet({422, 142}, {457, 142});
  f.add(f.arm({{426, 266}, {410, 222}}));
  f.add(f.arm({{410, 222}, {396, 196}}, Hand::Fist, true));
  f.add(f.arm({{462, 262}, {462, 226}}));
  f.add(f.arm({{462, 226}, {458, 214}}, Hand::Hidden, true));
  return f;
}

Figure queen() {
  Figure f(styleFor("permaisuri"), {692, 362}, 30);
  Face face;
  face.mood = Mood::Sorrow;
  face.facing = -0.4;
  f.face(face);
  f.body({690, 334}, 30, {688, 240}, 25, {686, 130}, 33).feet({672, 124}, {700, 124});
  // Her waving forearm turns about a point just outside her body's picture: its round root sits
  // on the elbow the body draws.
  Limb upper = f.arm({{664, 326}, {625, 262}});
  f.add(upper);
  Limb wave = f.arm({{618, 257}, {634, 309}}, Hand::Wave, true);
  wave.piece = 1;
  wave.handAngle = 80;
  f.add(wave);
  f.add(f.arm({{716, 326}, {726, 270}}));
  f.add(f.arm({{726, 270}, {700, 252}}, Hand::Open, true));
  return f;
}

void badgerBody(cairo_t* cr, const Style& s) {
  // A Javan stink badger facing left: dark fur, a white stripe from the crown to the rump.
  const double lw = 2.2;
  for (double x : {78.5, 98.7, 143.0, 159.4}) {
    box(cr, x - 7, 161, 14, 28, 6, s.cloth.darker(0.15), lw);
    ellipse(cr, x - 2, 163, 9, 4.5);
    shade(cr, s.cloth.darker(0.2), lw * 0.8);
  }
  smoothLoop(cr, {{60.1, 200},
                  {78.5, 222},
                  {115.3, 230},
                  {152.1, 224},
                  {176, 206},
                  {170.5, 184},
                  {142.9, 176},
                  {106.1, 176},
                  {71.1, 182}});
  shade(cr, s.cloth, lw);
  cairo_move_to(cr, 67.4, 214);
  cairo_curve_to(cr, 96.9, 232, 142.9, 230, 172.3, 208);
  cairo_curve_to(cr, 142.9, 220, 98.7, 224, 67.4, 214);
  shade(cr, s.trim, lw * 0.8);
  // Head with a long snout and a pink nose.
  smoothLoop(
      cr,
      {{50.9, 214}, {65.6, 224}, {78.5, 214}, {76.6, 194}, {56.4, 186}, {39.8, 190}, {41.7, 202}});
  shade(cr, s.cloth, lw);
  ellipse(cr, 40.7, 196, 5, 4);
  shade(cr, s.accent, lw * 0.6);
  ellipse(cr, 59.7, 203, 3.2, 3.6);
  flat(cr, Rgb::hex(0xffffff));
  ellipse(cr, 59.2, 203, 1.8, 2.2);
  flat(cr, kInk);
  ellipse(cr, 69.3, 220, 6, 5);
  shade(cr, s.cloth.darker(0.1), lw * 0.7);
}

void badgerTail(cairo_t* cr, const Style& s) {
  const double lw = 2.2;
  smoothLoop(cr, {{168, 210},
                  {176, 232},
                  {190, 258},
                  {208, 276},
                  {222, 278},
                  {224, 262},
                  {210, 240},
                  {194, 218},
                  {180, 204}});
  shade(cr, s.cloth, lw);
  cairo_move_to(cr, 176, 216);
  cairo_curve_to(cr, 188, 240, 200, 258, 214, 268);
  line(cr, s.trim, 5);
}

void smellPuff(cairo_t* cr) {
  const Rgb green = Rgb::hex(0xb5d67a);
  const Pt puffs[6] = {{150, 196}, {172, 214}, {196, 206}, {188, 228}, {210, 226}, {168, 232}};
  for (const Pt& p : puffs) {
    ellipse(cr, p.x, p.y, 16, 13);
    flat(cr, green, 0.75);
  }
  for (int i = 0; i < 3; ++i) {
    const double x = 164 + i * 20;
    cairo_move_to(cr, x, 236);
    cairo_curve_to(cr, x - 6, 240, x + 6, 244, x, 246);
    line(cr, Rgb::hex(0x7a9a3a), 2);
  }
}

void bundle(cairo_t* cr) {
  // A batik bundle knotted over a carrying stick whose end is the pivot at the right.
  const double lw = 2.2;
  tube(cr, {{660, 222}, {564, 240}}, 7, Rgb::hex(0x8a5a2b), lw);
  Style cloth = styleFor("permaisuri");
  cloth.batik = "kawung";
  cloth.pattern = Rgb::hex(0xf2dcae);
  smoothLoop(cr,
             {{564, 178}, {602, 184}, {616, 210}, {600, 236}, {570, 242}, {544, 226}, {542, 198}});
  shade(cr, Rgb::hex(0x7a4a2a), lw);
  cairo_save(cr);
  smoothLoop(cr,
             {{564, 180}, {600, 186}, {614, 210}, {598, 234}, {570, 240}, {546, 226}, {544, 198}});
  cairo_clip(cr);
  for (double y = 186; y < 240; y += 16)
    for (double x = 548; x < 616; x += 16)
      for (int k = 0; k < 4; ++k) {
        const double a = (45 + k * 90) * M_PI / 180;
        ellipse(cr, x + std::cos(a) * 3.5, y + std::sin(a) * 3.5, 3.2, 1.8);
        flat(cr, cloth.pattern, 0.8);
      }
  cairo_restore(cr);
  for (int k : {-1, 1}) {
    cairo_move_to(cr, 572, 238);
    cairo_curve_to(cr, 572 + k * 10, 252, 572 + k * 18, 258, 572 + k * 24, 256);
    cairo_curve_to(cr, 572 + k * 16, 248, 572 + k * 8, 244, 574, 236);
    shade(cr, Rgb::hex(0x7a4a2a), lw);
  }
}

void iguana(cairo_t* cr, const Style& s) {
  // Clinging to the tree with its head up, the long striped tail hanging down.
  const double lw = 2.2;
  std::vector<Pt> tail;
  for (int i = 0; i <= 8; ++i) tail.push_back({957 + std::sin(i * 0.7) * 10, 330 - i * 6.6});
  taper(cr, tail, 16, 4, s.cloth, lw);
  for (int k : {-1, 1})
    for (double y : {360.0, 318.0}) {
      tube(cr, {{957, y}, {957.0 + k * 26, y + 8}, {957.0 + k * 34, y - 4}}, 7, s.cloth, lw);
      for (int t = -1; t <= 1; ++t) {
        cairo_move_to(cr, 957 + k * 34, y - 4);
        cairo_line_to(cr, 957 + k * 40, y - 4 + t * 5);
      }
      line(cr, s.cloth.darker(0.3), 2);
    }
  smoothLoop(cr,
             {{957, 392}, {972, 378}, {974, 340}, {966, 316}, {948, 316}, {940, 340}, {942, 378}});
  shade(cr, s.cloth, lw);
  // Spines down the back, a dewlap and the head.
  for (double y = 322; y < 386; y += 8) {
    cairo_move_to(cr, 953, y);
    cairo_line_to(cr, 957, y + 6);
    cairo_line_to(cr, 961, y);
    cairo_close_path(cr);
    shade(cr, s.trim, lw * 0.5);
  }
  smoothLoop(cr, {{957, 404}, {970, 396}, {968, 382}, {957, 378}, {946, 382}, {944, 396}});
  shade(cr, s.cloth.lighter(0.05), lw);
  for (int k : {-1, 1}) {
    ellipse(cr, 957 + k * 7, 394, 3.4, 3.4);
    flat(cr, Rgb::hex(0xffffff));
    ellipse(cr, 957 + k * 7.5, 394.5, 1.8, 1.8);
    flat(cr, kInk);
  }
}

void beetleCell(cairo_t* cr, const Style& s, int cell) {
  // A blue scarab in flight: wing cases lifted, the clear wings up (cell 0) or down (cell 1).
  const Pt c{720, 461};
  const double lw = 1.4;
  const double spread = cell == 0 ? 0.5 : -0.2;
  for (int k : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, c.x + k * 4, c.y + 6);
    cairo_rotate(cr, k * (0.6 + spread));
    ellipse(cr, k * 7, 8, 6, 11);
    cairo_restore(cr);
    flat(cr, s.accent, 0.75);
  }
  ellipse(cr, c.x, c.y - 4, 9, 12);
  shade(cr, s.cloth, lw);
  for (int k : {-1, 1}) {
    cairo_move_to(cr, c.x, c.y + 6);
    cairo_curve_to(cr, c.x + k * 10, c.y + 6, c.x + k * 12, c.y - 6, c.x + k * 6, c.y - 14);
    line(cr, s.cloth.lighter(0.35), 1.2);
    for (double t : {-6.0, 0.0, 6.0}) {
      cairo_move_to(cr, c.x + k * 8, c.y - 6 + t);
      cairo_line_to(cr, c.x + k * 14, c.y - 10 + t);
    }
    line(cr, kInk, 1.1);
  }
  ellipse(cr, c.x, c.y + 10, 6, 5);
  shade(cr, s.hair, lw);
}

// Bushes and ferns along the bottom and the trunk at the right that the iguana climbs.
void foreground(cairo_t* cr) {
  const Layer near{Depth::Near, Rgb::hex(0xcfe6c4)};
  cairo_move_to(cr, 912, -4);
  cairo_curve_to(cr, 926, 60, 930, 140, 928, 260);
  cairo_line_to(cr, 934, 790);
  cairo_line_to(cr, 1030, 790);
  cairo_line_to(cr, 1030, -4);
  cairo_close_path(cr);
  near.fill(cr, Rgb::hex(0x7a5a3a));
  for (double y = 40; y < 760; y += 38) {
    cairo_move_to(cr, 950, y);
    cairo_curve_to(cr, 966, y + 8, 984, y - 6, 1000, y + 4);
  }
  line(cr, Rgb::hex(0x5a3f28), 1.6, 0.8);
  Dice dice(9);
  for (double x = -20; x < 1050; x += dice.range(60, 110)) {
    const double h = dice.range(50, 90);
    ellipse(cr, x, 10, dice.range(50, 80), h);
    near.fill(cr, Rgb::hex(0x3f8a45).lighter(dice.range(0, 0.12)));
  }
  for (double x : {60.0, 300.0, 540.0, 820.0}) fernTuft(cr, x, 20, 70, near);
}

}  // namespace

void addPage04(CastTable& t) {
  const std::string d = kFolder;
  const Figure guard = standingGuard(), kneeling = kneelingGuard(), permaisuri = queen();
  t[d + "PengawalBerdiriBadan.png"] = bodyOf(guard);
  t[d + "PengawalBerdiriKepala.png"] = headOf(guard);
  t[d + "PengawalBerdiriPedang.png"] = inPage([](cairo_t* cr) {
    drawSword(cr, {244, 270}, {244, 452}, 3.8, 2);
  });
  t[d + "PengawalBerdiriTangan.png"] = inPage([guard](cairo_t* cr) {
    drawHandAt(cr, {252, 416}, 200, 16, Hand::Hold, guard.style(), guard.ink());
  });
  t[d + "PengawalJongkokBadan.png"] = bodyOf(kneeling);
  t[d + "PengawalJongkokKepala.png"] = headOf(kneeling);
  t[d + "PengawalJongkokPedang.png"] = inPage([](cairo_t* cr) {
    drawSword(cr, {252, 186}, {390, 188}, 4.4, 2);
  });
  t[d + "PengawalJongkokTangan.png"] = inPage([kneeling](cairo_t* cr) {
    drawHandAt(cr, {452, 208}, -70, 17, Hand::Open, kneeling.style(), kneeling.ink());
  });
  t[d + "PermaisuriBadan4.png"] = bodyOf(permaisuri);
  t[d + "PermaisuriTangan4.png"] = pieceOf(permaisuri, 1);
  const Style badger = styleFor("sigung");
  t[d + "SigungBadan.png"] = inPage([badger](cairo_t* cr) { badgerBody(cr, badger); });
  t[d + "SigungEkor.png"] = inPage([badger](cairo_t* cr) { badgerTail(cr, badger); });
  t[d + "SigungAsepKentut.png"] = inPage(smellPuff);
  t[d + "Buntelan.png"] = inPage(bundle);
  const Style lizard = styleFor("bunglon");
  t[d + "Foreground4.png"] = inPage(foreground);
  t[d + "Iguana.png"] = inPage([lizard](cairo_t* cr) { iguana(cr, lizard); });
  const Style beetle = styleFor("kumbang");
  t[d + "Kumbang.png"] =
      inPageCells(2, [beetle](cairo_t* cr, int cell) { beetleCell(cr, beetle, cell); });
}

}  // namespace assetgen
