// The backdrops of the screens around the story: the splash, the notice behind the end page, and
// the henhouse of the catching game.
#include <cmath>

#include "scenery.h"

namespace assetgen {

namespace {

void notice(cairo_t* cr, double w, double h, const std::string&) {
  const double s = w / 1024.0;
  gradient(cr, 0, 0, w, h, Rgb::hex(0xfff6e0), Rgb::hex(0xffe3b3));
  setColour(cr, Rgb::hex(0xffffff), 0.5);
  // Rows lie 70 units apart and odd ones shift by half a step. Starting at 30 keeps y / 70 near
  // 0.43, 1.43 and so on, well away from whole numbers, so rounding cannot flip a row's parity.
  for (double y = 30 * s; y < h; y += 70 * s)
    for (double x = (static_cast<int>(y / (70 * s)) % 2) * 35 * s; x < w; x += 70 * s) {
      ellipse(cr, x, y, 10 * s, 10 * s);
      cairo_fill(cr);
    }
}

void splash(cairo_t* cr, double w, double h, const std::string&) {
  gradient(cr, 0, 0, w, h, Rgb::hex(0xffd27a), Rgb::hex(0xffb347));
  setColour(cr, Rgb::hex(0xffffff), 0.18);
  // Eight rays of 22.5 degrees with equal gaps. cairo_arc joins the centre to the arc's start,
  // which makes each a wedge.
  for (int i = 0; i < 16; i += 2) {
    cairo_move_to(cr, w / 2, h * 0.6);
    cairo_arc(cr, w / 2, h * 0.6, w, i * M_PI / 8, (i + 1) * M_PI / 8);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  hills(cr, w, h, h * 0.82, Rgb::hex(0x9bd35a), Rgb::hex(0x7cc242));
}

void henhouse(cairo_t* cr, double w, double h, const std::string&) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  gradient(cr, 0, 0, w, h * 0.62, Rgb::hex(0xd98c5f), Rgb::hex(0xc07048));
  setColour(cr, Rgb::hex(0xa85a38));
  cairo_set_line_width(cr, 3 * s);
  for (double x = 0; x < w; x += 64 * s) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h * 0.62);
  }
  // Stroking here also empties the path; otherwise the planks would join the rectangle that
  // gradient fills next.
  cairo_stroke(cr);
  gradient(cr, 0, h * 0.62, w, h * 0.38, Rgb::hex(0x9bd35a), Rgb::hex(0x6aa33a));
  // Wider than the picture by lw on each side, so the beam's ends stay out of view.
  box(cr, -lw, h * 0.3, w + 2 * lw, h * 0.04, 4, Rgb::hex(0x8a5a2b), lw);
  for (double x : {0.168, 0.334, 0.5, 0.666, 0.832})
    blob(cr, w * x, h * 0.3, 70 * s, 18 * s, Rgb::hex(0xe8c77a), lw);
  // The fixed seed gives the same flowers at each drawing.
  flowers(cr, w, h * 0.7, h * 0.98, 30, 7, lw);
}

}  // namespace

void addScreenScenery(SceneryTable& table) {
  table["notif"] = notice;
  table["splash"] = splash;
  table["henhouse"] = henhouse;
}

}  // namespace assetgen
