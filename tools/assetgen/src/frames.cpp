#include "frames.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace assetgen {

namespace ui {
const Rgb kWood = Rgb::hex(0xe9a75a);
const Rgb kWoodLight = Rgb::hex(0xf7c98a);
const Rgb kWoodDark = Rgb::hex(0xb9783d);
const Rgb kPaper = Rgb::hex(0xfff8e6);
const Rgb kPaperShade = Rgb::hex(0xf6e2bb);
const Rgb kLetter = Rgb::hex(0x00446e);
const Rgb kGold = Rgb::hex(0xf2c14e);
const Rgb kWhite = Rgb::hex(0xffffff);

Rgb named(const std::string& name) {
  static const std::map<std::string, unsigned> colours = {
      {"orange", 0xf59a3c}, {"green", 0x5cb85c},  {"blue", 0x4a9fe0},
      {"red", 0xe05a4f},    {"purple", 0x9b6bd0}, {"grey", 0xa0a7b0},
      {"navy", 0x3f5fa8},   {"cream", 0xfff3d6},  {"gold", 0xf2c14e}};
  const auto found = colours.find(name);
  return Rgb::hex(found == colours.end() ? 0xf59a3c : found->second);
}
}  // namespace ui

using ui::kWhite;

void setVerticalGradient(cairo_t* cr, double y0, double y1, const Rgb& top, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void plate(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& colour,
           double lw) {
  box(cr, x, y + lw * 1.5, w, h - lw * 1.5, radius, colour.darker(0.3), lw);
  box(cr, x, y, w, h - lw * 2.5, radius, colour, lw);
  setColour(cr, kWhite, 0.35);
  roundedRect(cr, x + lw * 2, y + lw * 2, w - lw * 4, (h - lw * 2.5) * 0.42, radius * 0.8);
  cairo_fill(cr);
}

void woodFrame(cairo_t* cr, double x, double y, double w, double h, double radius, double rim,
               const Rgb& paper, double lw) {
  const double shadow = lw * 2;
  box(cr, x + lw / 2, y + lw / 2 + shadow, w - lw, h - lw - shadow, radius, ui::kWoodDark, lw);
  const double fh = h - lw - shadow;
  roundedRect(cr, x + lw / 2, y + lw / 2, w - lw, fh, radius);
  setVerticalGradient(cr, y, y + fh, ui::kWoodLight, ui::kWood);
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // The paper field, lit from above, with a soft shade under its top edge.
  const double px = x + lw / 2 + rim, py = y + lw / 2 + rim;
  const double pw = w - lw - 2 * rim, ph = fh - 2 * rim;
  const double pr = std::max(4.0, radius - rim * 0.7);
  roundedRect(cr, px, py, pw, ph, pr);
  setVerticalGradient(cr, py, py + ph, paper.lighter(0.4), paper);
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
  cairo_save(cr);
  roundedRect(cr, px, py, pw, ph, pr);
  cairo_clip(cr);
  setColour(cr, ui::kWoodDark, 0.18);
  cairo_set_line_width(cr, lw * 2.5);
  roundedRect(cr, px - lw * 0.6, py + lw * 0.6, pw + lw * 1.2, ph, pr);
  cairo_stroke(cr);
  cairo_restore(cr);
  // A light bevel along the top of the rim.
  setColour(cr, kWhite, 0.35);
  cairo_set_line_width(cr, lw * 0.8);
  cairo_move_to(cr, x + radius, y + lw * 1.6);
  cairo_line_to(cr, x + w - radius, y + lw * 1.6);
  cairo_stroke(cr);
}

void woodPill(cairo_t* cr, double x, double y, double w, double h, double lw) {
  box(cr, x, y + lw * 1.5, w, h - lw * 1.5, h / 2, ui::kWoodDark, lw);
  roundedRect(cr, x, y, w, h - lw * 1.5, h / 2);
  setVerticalGradient(cr, y, y + h, ui::kWoodLight, ui::kWood);
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  box(cr, x + lw * 3, y + lw * 3, w - lw * 6, h - lw * 7.5, h / 2, ui::kPaper, lw * 0.6);
}

void studs(cairo_t* cr, double x0, double x1, double y, double gap, double r, double lw) {
  const int n = std::max(1, static_cast<int>((x1 - x0) / gap));
  const double step = (x1 - x0) / n;
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + i * step;
    blob(cr, x, y, r, r, ui::kGold, lw * 0.5);
    setColour(cr, kWhite, 0.7);
    ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.35);
    cairo_fill(cr);
  }
}

void kawung(cairo_t* cr, double cx, double cy, double r, const Rgb& colour, double lw) {
  for (int i = 0; i < 4; ++i) {
    const double t = M_PI / 4 + i * M_PI / 2;
    cairo_save(cr);
    cairo_translate(cr, cx + std::cos(t) * r * 0.5, cy + std::sin(t) * r * 0.5);
    cairo_rotate(cr, t);
    ellipse(cr, 0, 0, r * 0.48, r * 0.3);
    cairo_restore(cr);
    fillInk(cr, colour, lw);
  }
  blob(cr, cx, cy, r * 0.14, r * 0.14, colour.darker(0.35), lw * 0.6);
}

}  // namespace assetgen
