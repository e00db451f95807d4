// Page 6: by the waterfall Bayuseta finds an egg; a chick hatches from it and grows into a proud
// rooster, who appears crowing, his head thrown back.
#include <cmath>

#include "cast.h"
#include "landscape.h"
#include "rooster.h"

namespace assetgen {

namespace {

const char* kFolder = "gfx/SceneRead06/";

// The rooster faces right. His beak part hangs just under the top of his head's picture, so his
// head is thrown back as when he crows; his tail springs from behind his body.
struct Rooster {
  RoosterLook look = roosterLook(styleFor("jago"));
  Pt body{258, 190};
  double rx = 84, ry = 60;
  Pt head{286, 339.2};
  double r = 20.5, tilt = 50;
  double lw = 2.4;
};

void roosterBodyPart(cairo_t* cr, const Rooster& k) {
  roosterBody(cr, k.look, k.body, k.rx, k.ry, 1, {290, 282}, 70, k.lw);
  // The shoulder the wing turns on.
  ellipse(cr, 252, 237, 14, 12);
  shade(cr, k.look.body, 0);
}

void roosterHeadPart(cairo_t* cr, const Rooster& k) {
  roosterHead(cr, k.look, k.head, k.r, 1, {288, 278}, true, false, k.lw, k.tilt);
}

Figure crouchingBoy() {
  Figure f(styleFor("bayuseta"), {647, 334}, 36);
  Face face;
  face.mood = Mood::Surprise;
  face.facing = -0.5;
  f.face(face).separateHead().pose(Pose::Sit).neckTo({656, 312});
  // Kneeling, sitting back on his heels, bending to look at the egg.
  f.body({674, 296}, 31, {716, 192}, 27, {720, 170}, 30);
  Limb back = f.leg({{714, 172}, {672, 108}, {770, 92}});
  back.width = back.tip = 23;
  f.add(back);
  Limb front = f.leg({{732, 170}, {690, 102}, {790, 90}});
  front.width = front.tip = 24;
  f.add(front);
  f.add(f.arm({{698, 282}, {710, 232}}));
  f.add(f.arm({{710, 232}, {690, 152}}, Hand::Open, true));
  f.add(f.arm({{652, 280}, {656, 228}}));
  f.add(f.arm({{656, 228}, {668, 150}}, Hand::Open, true));
  return f;
}

// One half of the big speckled egg; the halves meet along a crack at x = 523.5.
void eggHalf(cairo_t* cr, bool left) {
  const Pt c{523.5, 113};
  const double rx = 44, ry = 46;
  cairo_save(cr);
  cairo_rectangle(cr, left ? c.x - 61 : c.x + 1, 0, 60, 400);
  cairo_clip(cr);
  cairo_move_to(cr, c.x, c.y + ry);
  cairo_curve_to(cr, c.x + rx * 0.7 * (left ? -1 : 1), c.y + ry, c.x + rx * (left ? -1 : 1),
                 c.y + ry * 0.35, c.x + rx * (left ? -1 : 1), c.y - ry * 0.15);
  cairo_curve_to(cr, c.x + rx * (left ? -1 : 1), c.y - ry * 0.7, c.x + rx * 0.55 * (left ? -1 : 1),
                 c.y - ry, c.x, c.y - ry);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xfaf1dc), 2.2);
  for (const auto& [dx, dy, s] : {std::tuple{-22.0, 20.0, 4.0},
                                  {-30.0, -10.0, 3.0},
                                  {-12.0, -26.0, 3.5},
                                  {18.0, 24.0, 3.5},
                                  {28.0, -4.0, 4.0},
                                  {12.0, -30.0, 3.0}}) {
    ellipse(cr, c.x + dx, c.y + dy, s, s * 0.8);
    flat(cr, Rgb::hex(0xd9b07a), 0.8);
  }
  ellipse(cr, c.x - 20, c.y + 24, 8, 12);
  flat(cr, Rgb::hex(0xffffff), 0.5);
  // The crack between the halves.
  const double x = left ? c.x - 1.8 : c.x + 1.8;
  cairo_move_to(cr, x, c.y - ry);
  for (int i = 1; i <= 6; ++i)
    cairo_line_to(cr, x + (left ? -1 : 1) * (i % 2) * 3, c.y - ry + i * ry / 3);
  line(cr, kInk, 1.6);
  cairo_restore(cr);
}

void chickBody(cairo_t* cr) {
  const Style& s = styleFor("anakayam");
  const double lw = 1.6;
  for (int k : {0, 1}) tube(cr, {{502.0 + k * 9, 96}, {500.0 + k * 9, 93}}, 2.4, s.skin, lw * 0.6);
  ellipse(cr, 505, 107, 17, 14.5);
  shade(cr, s.cloth, lw);
  ellipse(cr, 490, 120, 10.5, 9);
  shade(cr, s.cloth, lw);
  cairo_move_to(cr, 480, 122);
  cairo_line_to(cr, 478, 119);
  cairo_line_to(cr, 482, 117);
  cairo_close_path(cr);
  shade(cr, s.skin, lw * 0.6);
  ellipse(cr, 487, 122, 2.2, 2.4);
  flat(cr, kInk);
  ellipse(cr, 486.4, 122.8, 0.8, 0.8);
  flat(cr, Rgb::hex(0xffffff));
  ellipse(cr, 492, 116, 3, 2);
  flat(cr, Rgb::hex(0xf28c8c), 0.5);
}

void chickWing(cairo_t* cr) {
  const Style& s = styleFor("anakayam");
  // Both wings are this picture; the page hangs them at two shoulders.
  smoothLoop(cr, {{495, 129}, {488, 134}, {480, 132}, {480, 126}, {488, 124}});
  shade(cr, s.trim, 1.4);
}

void foreground(cairo_t* cr) {
  const Layer near{Depth::Near, Rgb::hex(0xdff1f8)};
  rock(cr, {60, -4}, 200, 90, Rgb::hex(0x8a8f86), near);
  rock(cr, {960, -4}, 180, 100, Rgb::hex(0x8a8f86), near);
  rock(cr, {820, -4}, 110, 50, Rgb::hex(0x9a9f96), near);
  for (double x : {20.0, 140.0, 900.0, 1000.0}) fernTuft(cr, x, 40, 70, near);
  grassBlades(cr, 150, 880, -2, 30, Rgb::hex(0x4f9a36), 66);
}

}  // namespace

void addPage06(CastTable& t) {
  const std::string d = kFolder;
  const Rooster jago;
  t[d + "AyamJagoBadan.png"] = inPage([jago](cairo_t* cr) { roosterBodyPart(cr, jago); });
  t[d + "AyamJagoKepala.png"] = inPage([jago](cairo_t* cr) { roosterHeadPart(cr, jago); });
  // The lower beak's root lies under the head, which hides where its picture cuts it.
  t[d + "AyamJagoParuhBawah.png"] = inPageClipped([jago](cairo_t* cr) {
    roosterLowerBeak(cr, jago.look, jago.head, jago.r, 1, jago.tilt, jago.lw);
  });
  t[d + "AyamJagoEkor.png"] = inPage([jago](cairo_t* cr) {
    roosterTail(cr, jago.look, {176, 206}, 150, 118, jago.lw);
  });
  t[d + "AyamJagoSayap.png"] = inPage([jago](cairo_t* cr) {
    roosterWing(cr, jago.look, {252, 236}, {182, 190}, 20, jago.lw);
  });
  t[d + "AyamKecilBadan.png"] = inPage(chickBody);
  t[d + "AyamKecilSayap.png"] = inPage(chickWing);
  const Figure boy = crouchingBoy();
  t[d + "BayusetaBadan6.png"] = bodyOf(boy);
  t[d + "BayusetaKepala6.png"] = headOf(boy);
  t[d + "Telur1.png"] = inPage([](cairo_t* cr) { eggHalf(cr, true); });
  t[d + "Telur2.png"] = inPage([](cairo_t* cr) { eggHalf(cr, false); });
  t[d + "Foreground6.png"] = inPage(foreground);
}

}  // namespace assetgen
