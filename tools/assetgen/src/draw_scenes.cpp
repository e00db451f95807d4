#include "draw.h"
#include "figure.h"
#include "scenery.h"

namespace assetgen {

void addSceneDrawers(DrawerTable& table) {
  table["backdrop"] = [](const DrawArgs& a) { drawScenery(a.cr, a.text("scene"), a.w, a.h); };
  table["foreground"] = [](const DrawArgs& a) { drawForeground(a.cr, a.text("scene"), a.w, a.h); };
  table["bed_scene"] = [](const DrawArgs& a) {
    // A bed in the lower right, the concubine lying in it with her head on the pillow.
    const auto head = a.data.at("head");
    double hx, hy;
    a.local(head[0].get<double>(), head[1].get<double>(), hx, hy);
    const double r = head[2].get<double>();
    const Rgb wood = Rgb::hex(0xa8703a);
    box(a.cr, hx + r * 1.6, hy - r * 3.5, r * 0.8, r * 6.2, r * 0.3, wood, a.lw);
    box(a.cr, hx - r * 9.5, hy - r * 0.6, r * 0.7, r * 4.6, r * 0.3, wood, a.lw);
    box(a.cr, hx - r * 9.3, hy + r * 0.6, r * 11.2, r * 2.2, r * 0.4, Rgb::hex(0xfff3d6), a.lw);
    blob(a.cr, hx + r * 0.3, hy + r * 0.3, r * 1.4, r * 0.9, Rgb::hex(0xffffff), a.lw);
    {
      FlipY flip(a.cr, hx, hy);
      Face face;
      face.eyes = Face::Eyes::Whites;
      drawPersonHead(a.cr, {0, 0}, r, a.style, face, a.lw);
    }
    cairo_move_to(a.cr, hx - r * 9.1, hy + r * 0.4);
    cairo_curve_to(a.cr, hx - r * 6, hy - r * 0.6, hx - r * 3, hy - r * 0.3, hx - r * 0.6,
                   hy + r * 0.8);
    cairo_line_to(a.cr, hx - r * 0.6, hy + r * 2.2);
    cairo_line_to(a.cr, hx - r * 9.1, hy + r * 2.2);
    cairo_close_path(a.cr);
    fillInk(a.cr, a.style.cloth, a.lw);
    setColour(a.cr, a.style.trim);
    cairo_set_line_width(a.cr, a.lw * 1.5);
    for (double x = hx - r * 8; x < hx - r; x += r * 1.4) {
      cairo_move_to(a.cr, x, hy + r * 0.6);
      cairo_line_to(a.cr, x + r * 0.5, hy + r * 2.0);
    }
    cairo_stroke(a.cr);
  };
}

}  // namespace assetgen
