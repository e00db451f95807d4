#include <algorithm>
#include <cmath>

#include "draw.h"
#include "fonts.h"
#include "paint.h"

namespace assetgen {

namespace {

const Rgb kWood = Rgb::hex(0xa8703a);
const Rgb kGold = Rgb::hex(0xf2c14e);
const Rgb kGlass = Rgb::hex(0xbfe3ff);
const Rgb kSteel = Rgb::hex(0xc9d3dc);
const Rgb kWhite = Rgb::hex(0xffffff);

void fruit(const DrawArgs& a, const Rgb& skin, const Rgb& leaf, double squash) {
  blob(a.cr, a.w / 2, a.h * 0.58, a.w / 2 - a.lw, a.h * 0.4 * squash, skin, a.lw);
  setColour(a.cr, kWhite, 0.45);
  ellipse(a.cr, a.w * 0.38, a.h * 0.48, a.w * 0.1, a.h * 0.08);
  cairo_fill(a.cr);
  band(a.cr, a.w / 2, a.h * 0.22, a.w / 2, a.lw * 1.5, std::max(2.0, a.w * 0.06), kWood,
       a.lw * 0.5);
  blob(a.cr, a.w * 0.66, a.h * 0.14, a.w * 0.16, a.h * 0.07, leaf, a.lw * 0.6);
}

void eggHalf(const DrawArgs& a, bool left) {
  // The two halves meet along a zigzag crack; together they make one egg.
  const double cx = left ? a.w : 0;
  cairo_move_to(a.cr, cx, a.h - a.lw);
  cairo_curve_to(a.cr, left ? a.lw : a.w - a.lw, a.h - a.lw, left ? a.lw : a.w - a.lw, a.h * 0.15,
                 cx, a.lw);
  const int teeth = 5;
  for (int i = 1; i <= teeth; ++i) {
    const double y = a.lw + (a.h - 2 * a.lw) * i / teeth;
    const double x = cx + (left ? -1 : 1) * ((i % 2) ? a.w * 0.15 : 0);
    cairo_line_to(a.cr, x, y);
  }
  cairo_close_path(a.cr);
  shade(a.cr, Rgb::hex(0xfaf3e0), a.lw);
  setColour(a.cr, Rgb::hex(0xe8c77a), 0.7);
  ellipse(a.cr, left ? a.w * 0.45 : a.w * 0.55, a.h * 0.45, a.w * 0.08, a.h * 0.04);
  cairo_fill(a.cr);
}

void tick(cairo_t* cr, double w, double h, bool win, double lw) {
  box(cr, lw, lw, w - 2 * lw, h - 2 * lw, h * 0.25, win ? Rgb::hex(0x4caf50) : Rgb::hex(0xd9534f),
      lw);
  setColour(cr, kWhite);
  cairo_set_line_width(cr, h * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (win) {
    cairo_move_to(cr, w * 0.3, h * 0.5);
    cairo_line_to(cr, w * 0.45, h * 0.7);
    cairo_line_to(cr, w * 0.72, h * 0.3);
  } else {
    cairo_move_to(cr, w * 0.35, h * 0.3);
    cairo_line_to(cr, w * 0.65, h * 0.7);
    cairo_move_to(cr, w * 0.65, h * 0.3);
    cairo_line_to(cr, w * 0.35, h * 0.7);
  }
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A thing drawn to fill its picture, shrunk a little about the centre so that its outline keeps
// clear of the picture's edge.
Drawer withMargin(const Drawer& draw) {
  return [draw](const DrawArgs& a) {
    const double m = 2 + a.lw * 0.6;
    cairo_save(a.cr);
    cairo_translate(a.cr, m, m);
    cairo_scale(a.cr, (a.w - 2 * m) / a.w, (a.h - 2 * m) / a.h);
    draw(a);
    cairo_restore(a.cr);
  };
}

}  // namespace

void addPropDrawers(DrawerTable& shared) {
  DrawerTable table;
  table["fence"] = [](const DrawArgs& a) {
    const Rgb stone = Rgb::hex(0xe8d9b5);
    box(a.cr, a.lw, a.h * 0.35, a.w - 2 * a.lw, a.h * 0.65 - a.lw, 6, stone, a.lw);
    for (double x = a.w * 0.03; x < a.w; x += a.w / 11) {
      box(a.cr, x, a.h * 0.12, a.w * 0.05, a.h * 0.88 - a.lw, 4, stone.darker(0.08), a.lw);
      blob(a.cr, x + a.w * 0.025, a.h * 0.1, a.w * 0.03, a.h * 0.07, kGold, a.lw * 0.7);
    }
    setColour(a.cr, stone.darker(0.2));
    cairo_set_line_width(a.cr, a.lw * 0.6);
    for (double y = a.h * 0.55; y < a.h; y += a.h * 0.18) {
      cairo_move_to(a.cr, a.lw * 2, y);
      cairo_line_to(a.cr, a.w - a.lw * 2, y);
    }
    cairo_stroke(a.cr);
  };
  table["wardrobe"] = [](const DrawArgs& a) {
    box(a.cr, a.lw, a.h * 0.06, a.w - 2 * a.lw, a.h * 0.92, 10, kWood, a.lw);
    box(a.cr, a.lw * 3, a.h * 0.1, a.w - 6 * a.lw, a.h * 0.03, 3, kWood.darker(0.2), a.lw * 0.6);
    for (double y : {0.36, 0.62})
      box(a.cr, a.w * 0.04, a.h * y, a.w * 0.92, a.h * 0.03, 3, kWood.darker(0.15), a.lw * 0.7);
    for (double x : {0.25, 0.75}) {
      box(a.cr, a.w * x - a.w * 0.2, a.h * 0.68, a.w * 0.4, a.h * 0.26, 6, kWood.lighter(0.12),
          a.lw);
      blob(a.cr, a.w * x, a.h * 0.8, a.w * 0.02, a.w * 0.02, kGold, a.lw * 0.5);
    }
  };
  table["jewel_bowl"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.h * 0.2);
    cairo_line_to(a.cr, a.w - a.lw, a.h * 0.2);
    cairo_curve_to(a.cr, a.w * 0.9, a.h * 0.9, a.w * 0.1, a.h * 0.9, a.lw, a.h * 0.2);
    shade(a.cr, kGold, a.lw);
    for (double x : {0.3, 0.5, 0.7})
      blob(a.cr, a.w * x, a.h * 0.45, a.w * 0.06, a.w * 0.06, Rgb::hex(0xc8323c), a.lw * 0.5);
    box(a.cr, a.w * 0.35, a.h * 0.8, a.w * 0.3, a.h * 0.18, 3, kGold.darker(0.1), a.lw);
  };
  table["jewel_lid"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.h - a.lw);
    cairo_curve_to(a.cr, a.w * 0.15, a.h * 0.2, a.w * 0.85, a.h * 0.2, a.w - a.lw, a.h - a.lw);
    cairo_close_path(a.cr);
    shade(a.cr, kGold, a.lw);
    blob(a.cr, a.w / 2, a.h * 0.25, a.w * 0.08, a.h * 0.18, Rgb::hex(0x2e9e8f), a.lw * 0.6);
  };
  table["mirror_wide"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw, a.h / 2 - a.lw, kGold, a.lw);
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw * 4, a.h / 2 - a.lw * 4, kGlass, a.lw * 0.6);
    setColour(a.cr, kWhite, 0.7);
    cairo_set_line_width(a.cr, a.lw * 1.5);
    cairo_move_to(a.cr, a.w * 0.3, a.h * 0.35);
    cairo_line_to(a.cr, a.w * 0.42, a.h * 0.25);
    cairo_stroke(a.cr);
  };
  table["mirror_stand"] = [](const DrawArgs& a) {
    box(a.cr, a.w * 0.25, a.h * 0.82, a.w * 0.5, a.h * 0.16, 3, kWood, a.lw);
    blob(a.cr, a.w / 2, a.h * 0.42, a.w / 2 - a.lw, a.h * 0.4, kGold, a.lw);
    blob(a.cr, a.w / 2, a.h * 0.42, a.w / 2 - a.lw * 3.5, a.h * 0.4 - a.lw * 2.5, kGlass,
         a.lw * 0.6);
  };
  table["vase"] = [](const DrawArgs& a) {
    const Rgb blue = Rgb::hex(0x4a7fc1);
    cairo_move_to(a.cr, a.w * 0.35, a.lw);
    cairo_line_to(a.cr, a.w * 0.65, a.lw);
    cairo_curve_to(a.cr, a.w * 0.6, a.h * 0.25, a.w - a.lw, a.h * 0.35, a.w * 0.85, a.h * 0.75);
    cairo_curve_to(a.cr, a.w * 0.8, a.h - a.lw, a.w * 0.2, a.h - a.lw, a.w * 0.15, a.h * 0.75);
    cairo_curve_to(a.cr, a.lw, a.h * 0.35, a.w * 0.4, a.h * 0.25, a.w * 0.35, a.lw);
    shade(a.cr, kWhite, a.lw);
    setColour(a.cr, blue);
    cairo_set_line_width(a.cr, a.lw * 1.4);
    ellipse(a.cr, a.w / 2, a.h * 0.6, a.w * 0.18, a.h * 0.12);
    cairo_stroke(a.cr);
    cairo_move_to(a.cr, a.w * 0.2, a.h * 0.42);
    cairo_line_to(a.cr, a.w * 0.8, a.h * 0.42);
    cairo_stroke(a.cr);
  };
  table["bundle"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    band(a.cr, a.w * 0.3, a.h * 0.55, px, py, a.h * 0.07, kWood, a.lw * 0.7);
    blob(a.cr, a.w * 0.3, a.h * 0.55, a.w * 0.28, a.h * 0.38, Rgb::hex(0xd9534f), a.lw);
    for (int i = 0; i < 6; ++i)
      blob(a.cr, a.w * (0.15 + (i % 3) * 0.15), a.h * (0.4 + (i / 3) * 0.3), a.w * 0.03, a.w * 0.03,
           kWhite, 0.5);
    cairo_move_to(a.cr, a.w * 0.3, a.h * 0.2);
    cairo_line_to(a.cr, a.w * 0.18, a.lw * 2);
    cairo_line_to(a.cr, a.w * 0.42, a.lw * 2);
    cairo_close_path(a.cr);
    shade(a.cr, Rgb::hex(0xd9534f), a.lw);
  };
  table["sword"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.w / 2, a.h - a.lw);
    cairo_line_to(a.cr, a.w * 0.2, a.h * 0.82);
    cairo_line_to(a.cr, a.w * 0.3, a.h * 0.2);
    cairo_line_to(a.cr, a.w * 0.7, a.h * 0.2);
    cairo_line_to(a.cr, a.w * 0.8, a.h * 0.82);
    cairo_close_path(a.cr);
    shade(a.cr, kSteel, a.lw);
    box(a.cr, a.lw, a.h * 0.16, a.w - 2 * a.lw, a.h * 0.05, 2, kGold, a.lw);
    box(a.cr, a.w * 0.3, a.lw, a.w * 0.4, a.h * 0.16, 3, kWood, a.lw);
  };
  table["sword_flat"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.w - a.lw, a.h / 2);
    cairo_line_to(a.cr, a.w * 0.82, a.h * 0.2);
    cairo_line_to(a.cr, a.w * 0.22, a.h * 0.3);
    cairo_line_to(a.cr, a.w * 0.22, a.h * 0.7);
    cairo_line_to(a.cr, a.w * 0.82, a.h * 0.8);
    cairo_close_path(a.cr);
    shade(a.cr, kSteel, a.lw);
    box(a.cr, a.w * 0.18, a.lw, a.w * 0.04, a.h - 2 * a.lw, 2, kGold, a.lw);
    box(a.cr, a.lw, a.h * 0.32, a.w * 0.17, a.h * 0.36, 3, kWood, a.lw);
  };
  table["pinwheel"] = [](const DrawArgs& a) {
    const Rgb colours[4] = {Rgb::hex(0xd9534f), Rgb::hex(0xf2c14e), Rgb::hex(0x4caf50),
                            Rgb::hex(0x4a7fc1)};
    const double c = a.w / 2, r = a.w / 2 - a.lw;
    for (int i = 0; i < 4; ++i) {
      const double t = i * M_PI / 2;
      cairo_move_to(a.cr, c, c);
      cairo_line_to(a.cr, c + r * std::cos(t), c + r * std::sin(t));
      cairo_line_to(a.cr, c + r * 0.7 * std::cos(t + 0.8), c + r * 0.7 * std::sin(t + 0.8));
      cairo_close_path(a.cr);
      shade(a.cr, colours[i], a.lw);
    }
    blob(a.cr, c, c, a.w * 0.07, a.w * 0.07, kGold, a.lw * 0.6);
  };
  table["stem_leaf"] = [](const DrawArgs& a) {
    band(a.cr, a.w * 0.15, a.h * 0.7, a.w * 0.85, a.h * 0.6, a.h * 0.16, Rgb::hex(0x6b8e3a), a.lw);
    cairo_move_to(a.cr, a.w * 0.5, a.h * 0.6);
    cairo_curve_to(a.cr, a.w * 0.4, a.h * 0.1, a.w * 0.8, a.lw, a.w * 0.9, a.lw * 2);
    cairo_curve_to(a.cr, a.w * 0.85, a.h * 0.4, a.w * 0.7, a.h * 0.55, a.w * 0.5, a.h * 0.6);
    shade(a.cr, Rgb::hex(0x7cc242), a.lw);
  };
  table["stem_caterpillar"] = [](const DrawArgs& a) {
    band(a.cr, a.w * 0.15, a.h * 0.75, a.w * 0.85, a.h * 0.65, a.h * 0.16, Rgb::hex(0x6b8e3a),
         a.lw);
    for (int i = 0; i < 5; ++i)
      blob(a.cr, a.w * (0.25 + i * 0.11), a.h * (0.45 - (i % 2) * 0.06), a.h * 0.12, a.h * 0.12,
           i == 4 ? Rgb::hex(0xf2c14e) : Rgb::hex(0x9bd35a), a.lw * 0.6);
  };
  table["axe"] = [](const DrawArgs& a) {
    band(a.cr, a.w * 0.5, a.h * 0.12, a.w * 0.5, a.h - a.lw * 3, a.w * 0.1, kWood, a.lw);
    cairo_move_to(a.cr, a.w * 0.5, a.h * 0.08);
    cairo_line_to(a.cr, a.w * 0.08, a.lw * 1.5);
    cairo_curve_to(a.cr, a.lw, a.h * 0.15, a.lw, a.h * 0.25, a.w * 0.08, a.h * 0.34);
    cairo_line_to(a.cr, a.w * 0.5, a.h * 0.28);
    cairo_close_path(a.cr);
    shade(a.cr, kSteel, a.lw);
  };
  table["cloth"] = [](const DrawArgs& a) {
    box(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, a.h * 0.3, Rgb::hex(0xf7e3a3), a.lw);
    setColour(a.cr, Rgb::hex(0xd9534f));
    cairo_set_line_width(a.cr, a.lw);
    cairo_move_to(a.cr, a.w * 0.2, a.h / 2);
    cairo_line_to(a.cr, a.w * 0.8, a.h / 2);
    cairo_stroke(a.cr);
  };
  table["egg_left"] = [](const DrawArgs& a) { eggHalf(a, true); };
  table["egg_right"] = [](const DrawArgs& a) { eggHalf(a, false); };
  table["balloon"] = [](const DrawArgs& a) {
    const bool right = a.text("tail", "right") == "right";
    const double bh = a.h * 0.78;
    cairo_move_to(a.cr, a.w * (right ? 0.62 : 0.38), bh * 0.9);
    cairo_line_to(a.cr, a.w * (right ? 0.72 : 0.28), a.h - a.lw);
    cairo_line_to(a.cr, a.w * 0.5, bh * 0.9);
    cairo_close_path(a.cr);
    shade(a.cr, kWhite, a.lw);
    blob(a.cr, a.w / 2, bh / 2 + a.lw, a.w / 2 - a.lw, bh / 2 - a.lw, kWhite, a.lw);
  };
  table["king_silhouette"] = [](const DrawArgs& a) {
    Style shadow = styleFor("raja");
    shadow.skin = shadow.cloth = shadow.trim = shadow.hair = Rgb::hex(0x4a4a55);
    drawHead(a.cr, a.w / 2, a.h * 0.6, a.w * 0.3, shadow, "", a.lw);
    setColour(a.cr, kWhite);
    drawText(a.cr, "?", a.w * 0.5, a.h * 0.62, {Font::Rounded, a.h * 0.35, kWhite, 0, 0});
  };
  table["king_portrait"] = [](const DrawArgs& a) {
    drawHead(a.cr, a.w / 2, a.h * 0.6, a.w * 0.3, styleFor("raja"), "happy", a.lw);
  };
  table["spear"] = [](const DrawArgs& a) {
    const double x0 = a.w * 0.06, y0 = a.h * 0.92, x1 = a.w * 0.85, y1 = a.h * 0.12;
    band(a.cr, x0, y0, x1, y1, std::max(4.0, a.h * 0.035), kWood, a.lw);
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    cairo_move_to(a.cr, x1 + ux * a.w * 0.12, y1 + uy * a.w * 0.12);
    cairo_line_to(a.cr, x1 - uy * a.h * 0.06, y1 + ux * a.h * 0.06);
    cairo_line_to(a.cr, x1 + uy * a.h * 0.06, y1 - ux * a.h * 0.06);
    cairo_close_path(a.cr);
    shade(a.cr, kSteel, a.lw);
    blob(a.cr, x1 - ux * 8, y1 - uy * 8, a.h * 0.03, a.h * 0.03, Rgb::hex(0xc8323c), a.lw * 0.6);
  };
  table["shield"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.w / 2, a.h - a.lw);
    cairo_curve_to(a.cr, a.lw, a.h * 0.7, a.lw, a.h * 0.3, a.lw * 2, a.lw * 2);
    cairo_line_to(a.cr, a.w - a.lw * 2, a.lw * 2);
    cairo_curve_to(a.cr, a.w - a.lw, a.h * 0.3, a.w - a.lw, a.h * 0.7, a.w / 2, a.h - a.lw);
    shade(a.cr, Rgb::hex(0xc8323c), a.lw);
    starPath(a.cr, a.w / 2, a.h * 0.42, a.w * 0.22, a.w * 0.1, 5);
    shade(a.cr, kGold, a.lw * 0.7);
  };
  table["teapot"] = [](const DrawArgs& a) {
    const Rgb body = Rgb::hex(0x7fc6a4);
    band(a.cr, a.w * 0.72, a.h * 0.55, a.w - a.lw * 3, a.h * 0.3, a.h * 0.1, body, a.lw * 0.8);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.lw * 2);
    cairo_arc(a.cr, a.w * 0.2, a.h * 0.55, a.h * 0.18, M_PI * 0.5, M_PI * 1.5);
    cairo_stroke(a.cr);
    blob(a.cr, a.w * 0.47, a.h * 0.6, a.w * 0.3, a.h * 0.34, body, a.lw);
    blob(a.cr, a.w * 0.47, a.h * 0.24, a.w * 0.15, a.h * 0.08, body.darker(0.1), a.lw);
    blob(a.cr, a.w * 0.47, a.h * 0.13, a.w * 0.05, a.w * 0.05, kGold, a.lw * 0.6);
  };
  table["cup"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.h * 0.2);
    cairo_line_to(a.cr, a.w - a.lw, a.h * 0.2);
    cairo_line_to(a.cr, a.w * 0.75, a.h - a.lw);
    cairo_line_to(a.cr, a.w * 0.25, a.h - a.lw);
    cairo_close_path(a.cr);
    shade(a.cr, Rgb::hex(0xf7f2e6), a.lw);
    box(a.cr, a.lw, a.h * 0.18, a.w - 2 * a.lw, a.h * 0.12, 2, Rgb::hex(0x7fc6a4), a.lw * 0.6);
  };
  table["treasure"] = [](const DrawArgs& a) {
    for (int i = 0; i < 5; ++i)
      blob(a.cr, a.w * (0.25 + i * 0.12), a.h * 0.3, a.w * 0.09, a.w * 0.09, kGold, a.lw * 0.6);
    box(a.cr, a.lw, a.h * 0.35, a.w - 2 * a.lw, a.h * 0.6, 6, kWood, a.lw);
    box(a.cr, a.lw, a.h * 0.35, a.w - 2 * a.lw, a.h * 0.12, 4, kGold, a.lw * 0.8);
    box(a.cr, a.w * 0.44, a.h * 0.5, a.w * 0.12, a.h * 0.16, 2, kGold, a.lw * 0.8);
  };
  table["noose"] = [](const DrawArgs& a) {
    const Rgb rope = Rgb::hex(0xc9a46a);
    band(a.cr, a.w / 2, a.lw, a.w / 2, a.h * 0.45, a.w * 0.08, rope, a.lw * 0.7);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.w * 0.08 + a.lw * 1.4);
    ellipse(a.cr, a.w / 2, a.h * 0.68, a.w * 0.28, a.h * 0.2);
    cairo_stroke_preserve(a.cr);
    setColour(a.cr, rope);
    cairo_set_line_width(a.cr, a.w * 0.08);
    cairo_stroke(a.cr);
    box(a.cr, a.w * 0.4, a.h * 0.4, a.w * 0.2, a.h * 0.12, 3, rope.darker(0.1), a.lw * 0.7);
  };
  table["sign_lose"] = [](const DrawArgs& a) { tick(a.cr, a.w, a.h, false, a.lw); };
  table["sign_win"] = [](const DrawArgs& a) { tick(a.cr, a.w, a.h, true, a.lw); };
  table["mango"] = [](const DrawArgs& a) { fruit(a, Rgb::hex(0xf2a83a), Rgb::hex(0x4caf50), 1.0); };
  table["guava"] = [](const DrawArgs& a) { fruit(a, Rgb::hex(0xa6d65a), Rgb::hex(0x4caf50), 0.9); };
  table["orange"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw, a.h / 2 - a.lw, Rgb::hex(0xf28c28), a.lw);
    blob(a.cr, a.w * 0.6, a.h * 0.2, a.w * 0.14, a.h * 0.08, Rgb::hex(0x4caf50), a.lw * 0.5);
  };
  table["rambutan"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    band(a.cr, px, py, a.w / 2, a.h * 0.4, std::max(2.0, a.w * 0.06), kWood, a.lw * 0.5);
    const Rgb red = Rgb::hex(0xd9382f);
    const double cx[3] = {0.32, 0.68, 0.5}, cy[3] = {0.55, 0.58, 0.76};
    for (int i = 0; i < 3; ++i) {
      const double x = a.w * cx[i], y = a.h * cy[i], r = a.w * 0.2;
      for (int k = 0; k < 10; ++k) {
        const double t = k * M_PI / 5;
        band(a.cr, x, y, x + std::cos(t) * r * 1.35, y + std::sin(t) * r * 1.35, 1.5,
             Rgb::hex(0x6b8e3a), 0.3);
      }
      blob(a.cr, x, y, r, r, red, a.lw);
    }
  };
  table["fan"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    const Rgb paper = a.style.trim;
    const double r = std::min(a.w / 2, a.h) - a.lw * 1.5;
    cairo_move_to(a.cr, px, py);
    cairo_arc(a.cr, px, py, r, M_PI * 1.15, M_PI * 1.85);
    cairo_close_path(a.cr);
    shade(a.cr, paper, a.lw);
    setColour(a.cr, kInk, 0.6);
    cairo_set_line_width(a.cr, a.lw * 0.6);
    for (int i = 0; i <= 6; ++i) {
      const double t = M_PI * (1.15 + 0.7 * i / 6);
      cairo_move_to(a.cr, px, py);
      cairo_line_to(a.cr, px + r * std::cos(t), py + r * std::sin(t));
    }
    cairo_stroke(a.cr);
    blob(a.cr, px, py - a.lw * 1.5, a.lw * 1.5, a.lw * 1.5, kGold, a.lw * 0.5);
  };
  table["crown"] = [](const DrawArgs& a) {
    Style s = styleFor("raja");
    cairo_move_to(a.cr, a.lw, a.h - a.lw);
    cairo_line_to(a.cr, a.lw, a.h * 0.3);
    cairo_line_to(a.cr, a.w * 0.27, a.h * 0.6);
    cairo_line_to(a.cr, a.w * 0.5, a.lw);
    cairo_line_to(a.cr, a.w * 0.73, a.h * 0.6);
    cairo_line_to(a.cr, a.w - a.lw, a.h * 0.3);
    cairo_line_to(a.cr, a.w - a.lw, a.h - a.lw);
    cairo_close_path(a.cr);
    shade(a.cr, s.trim, a.lw);
    blob(a.cr, a.w / 2, a.h * 0.7, a.w * 0.08, a.w * 0.08, Rgb::hex(0xc8323c), a.lw * 0.6);
  };
  for (auto& [name, draw] : table) shared[name] = withMargin(draw);
}

}  // namespace assetgen
