// The story's characters on the screens around the book: the menu's hero with his rooster and the
// end page's grandmother, drawn from the same figures as the pages.
#include "draw.h"
#include "figure.h"
#include "rooster.h"

namespace assetgen {

namespace {

// Bayuseta waves from the menu; his rooster stands at his feet looking up at him. Drawn y up from
// the picture's lower left.
void hero(cairo_t* cr, double h) {
  FlipY flip(cr, 0, h);
  Figure boy(styleFor("bayuseta"), {112, 318}, 40);
  Face face;
  face.mood = Mood::Joy;
  face.facing = 0.25;
  boy.face(face);
  boy.body({113, 282}, 38, {116, 160}, 32, {117, 112}, 36).feet({98, 16}, {134, 16});
  for (int side : {-1, 1})
    boy.add(boy.leg({{116.0 + side * 14, 140}, {116.0 + side * 16, 72}, {116.0 + side * 18, 26}}));
  boy.add(boy.arm({{78, 268}, {46, 300}}));
  Limb wave = boy.arm({{46, 300}, {40, 350}}, Hand::Wave, true);
  wave.handAngle = 95;
  boy.add(wave);
  boy.add(boy.arm({{148, 268}, {164, 212}}));
  boy.add(boy.arm({{164, 212}, {168, 164}}, Hand::Open, true));
  boy.drawBody(cr);
  const RoosterLook jago = roosterLook(styleFor("jago"));
  const double lw = 2.4;
  roosterTail(cr, jago, {258, 108}, 60, 52, lw);
  roosterBody(cr, jago, {232, 96}, 46, 32, -1, {212, 146}, 16, lw);
  roosterWing(cr, jago, {220, 104}, {258, 86}, 12, lw);
  roosterHead(cr, jago, {204, 164}, 15, -1, {214, 144}, true, true, lw, 12);
}

// The grandmother in her rattan rocking chair with the storybook open on her lap; in the second
// cell she lifts a hand as she tells the moral.
void grandmother(cairo_t* cr, double h, bool telling) {
  FlipY flip(cr, 0, h);
  const Rgb rattan = Rgb::hex(0xc9964a);
  const double ink = 2.4;
  // The chair: curved rockers, a woven back leaning behind her, the seat and an armrest.
  cairo_move_to(cr, 34, 30);
  cairo_curve_to(cr, 100, 8, 200, 8, 268, 34);
  cairo_curve_to(cr, 200, 18, 100, 18, 34, 30);
  cairo_close_path(cr);
  shade(cr, rattan.darker(0.2), ink);
  for (const double x : {96.0, 214.0}) tube(cr, {{x, 18}, {x + 6, 128}}, 10, rattan, ink);
  smoothLoop(cr, {{176, 126}, {226, 130}, {262, 300}, {240, 318}, {200, 300}});
  shade(cr, rattan, ink);
  cairo_save(cr);
  smoothLoop(cr, {{176, 126}, {226, 130}, {262, 300}, {240, 318}, {200, 300}});
  cairo_clip(cr);
  for (double y = 120; y < 330; y += 12) {
    cairo_move_to(cr, 160, y);
    cairo_line_to(cr, 280, y + 28);
  }
  line(cr, rattan.darker(0.3), 1.4, 0.7);
  cairo_restore(cr);
  Figure nenek(styleFor("nenek"), {146, 256}, 34);
  Face face;
  face.mood = telling ? Mood::Joy : Mood::Calm;
  face.facing = -0.3;
  nenek.face(face);
  nenek.pose(Pose::Sit);
  nenek.body({150, 224}, 34, {162, 148}, 30, {164, 140}, 32).feet({96, 26}, {128, 24});
  for (const double dx : {0.0, 24.0}) {
    Limb leg = nenek.leg({{166 + dx * 0.3, 136}, {108 + dx, 128}, {104 + dx, 34}});
    leg.width = 30;
    nenek.add(leg);
  }
  nenek.add(nenek.arm({{180, 212}, {186, 160}}));
  nenek.add(nenek.arm({{186, 160}, {138, 148}}, Hand::Hold, true));
  if (telling) {
    nenek.add(nenek.arm({{118, 214}, {84, 200}}));
    Limb lift = nenek.arm({{84, 200}, {72, 246}}, Hand::Open, true);
    lift.handAngle = 100;
    nenek.add(lift);
  } else {
    nenek.add(nenek.arm({{118, 214}, {108, 168}}));
    nenek.add(nenek.arm({{108, 168}, {126, 152}}, Hand::Hold, true));
  }
  cairo_rectangle(cr, 180, 128, 50, 14);
  shade(cr, rattan.darker(0.1), ink);
  nenek.drawBody(cr);
  // The storybook open on her lap.
  cairo_move_to(cr, 100, 150);
  cairo_curve_to(cr, 112, 160, 128, 160, 138, 152);
  cairo_curve_to(cr, 148, 160, 164, 160, 176, 150);
  cairo_line_to(cr, 174, 138);
  cairo_curve_to(cr, 162, 146, 148, 146, 138, 140);
  cairo_curve_to(cr, 128, 146, 112, 146, 102, 138);
  cairo_close_path(cr);
  shade(cr, Rgb::hex(0xfff8e6), ink * 0.8);
  cairo_rectangle(cr, 98, 132, 80, 8);
  shade(cr, Rgb::hex(0x2e9e8f), ink * 0.8);
}

}  // namespace

void addScreenCastDrawers(DrawerTable& table) {
  table["hero"] = [](const DrawArgs& a) { hero(a.cr, a.h); };
  table["grandmother_sheet"] = [](const DrawArgs& a) {
    const double cw = a.data.at("cells")[0].get<double>();
    for (int i = 0; i < 2; ++i) {
      cairo_save(a.cr);
      cairo_rectangle(a.cr, i * cw, 0, cw, a.h);
      cairo_clip(a.cr);
      cairo_translate(a.cr, i * cw, 0);
      grandmother(a.cr, a.h, i == 1);
      cairo_restore(a.cr);
    }
  };
}

}  // namespace assetgen
