// Pictures of the readers' additions: the ribbon that marks, in the page chooser, the page the
// child last opened.
#include "draw.h"

namespace assetgen {

namespace {

const Rgb kRoyalRed = Rgb::hex(0xc8323c);
const Rgb kGold = Rgb::hex(0xf2c14e);

// A bookmark ribbon: a band that hangs from the top edge and ends in a V notch, red lit from the
// upper left, with a gold star where the finger would find it.
void drawRibbon(const DrawArgs& a) {
  const double m = 3 + a.lw / 2;
  const double left = m, right = a.w - m, top = m, bottom = a.h - m;
  const double notch = (right - left) * 0.45;
  auto outline = [&] {
    cairo_move_to(a.cr, left, top);
    cairo_line_to(a.cr, right, top);
    cairo_line_to(a.cr, right, bottom);
    cairo_line_to(a.cr, (left + right) / 2, bottom - notch);
    cairo_line_to(a.cr, left, bottom);
    cairo_close_path(a.cr);
  };
  outline();
  cairo_pattern_t* shade = cairo_pattern_create_linear(left, top, right, bottom);
  const Rgb light = kRoyalRed.lighter(0.12), dark = kRoyalRed.darker(0.15);
  cairo_pattern_add_color_stop_rgb(shade, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(shade, 1, dark.r, dark.g, dark.b);
  cairo_set_source(a.cr, shade);
  cairo_fill_preserve(a.cr);
  cairo_pattern_destroy(shade);
  setColour(a.cr, kInk);
  cairo_set_line_width(a.cr, a.lw);
  cairo_set_line_join(a.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(a.cr);

  // The fold where the ribbon comes over the edge, in a darker red.
  setColour(a.cr, kRoyalRed.darker(0.3));
  cairo_set_line_width(a.cr, a.lw / 2);
  cairo_move_to(a.cr, left + a.lw, top + a.h * 0.16);
  cairo_line_to(a.cr, right - a.lw, top + a.h * 0.16);
  cairo_stroke(a.cr);

  const double cx = (left + right) / 2, cy = top + a.h * 0.42, r = (right - left) * 0.34;
  starPath(a.cr, cx, cy, r, r * 0.45, 5);
  fillInk(a.cr, kGold, a.lw / 2);
}

}  // namespace

void addReadingDrawers(DrawerTable& table) { table["page_ribbon"] = drawRibbon; }

}  // namespace assetgen
