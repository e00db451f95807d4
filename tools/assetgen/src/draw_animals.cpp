#include <algorithm>
#include <cmath>

#include "draw.h"

namespace assetgen {

namespace {

void eye(cairo_t* cr, double x, double y, double r) {
  blob(cr, x, y, r, r, Rgb::hex(0xffffff), std::max(0.8, r * 0.3));
  blob(cr, x + r * 0.2, y, r * 0.5, r * 0.5, kInk, 0.3);
}

void tailFeathers(cairo_t* cr, double px, double py, double w, double h, const Style& s, double lw,
                  int direction) {
  // Sweeping feathers from the pivot towards the far side; direction is -1 (left) or +1 (right).
  const Rgb colours[3] = {s.hair, s.hair.lighter(0.25), s.cloth.darker(0.1)};
  for (int i = 0; i < 3; ++i) {
    const double spread = (i - 1) * h * 0.28;
    const double tx = px + direction * (w - lw * 2) * (0.95 - i * 0.08);
    const double ty = std::clamp(h * 0.2 + spread, lw * 3, h - lw * 3);
    cairo_move_to(cr, px, py - h * 0.08);
    cairo_curve_to(cr, px + direction * w * 0.3, ty - h * 0.25, tx, ty - h * 0.2, tx, ty);
    cairo_curve_to(cr, tx - direction * w * 0.15, ty + h * 0.12, px + direction * w * 0.2,
                   py + h * 0.05, px, py + h * 0.08);
    cairo_close_path(cr);
    fillInk(cr, colours[i], lw);
  }
}

void roosterHead(cairo_t* cr, double cx, double cy, double r, const Style& s, double lw, int dir,
                 bool beak) {
  // Comb.
  for (int i = 0; i < 3; ++i)
    blob(cr, cx - dir * r * 0.35 + dir * i * r * 0.35, cy - r * 0.95, r * 0.28, r * 0.32, s.trim,
         lw * 0.8);
  if (beak) {
    cairo_move_to(cr, cx + dir * r * 0.8, cy - r * 0.2);
    cairo_line_to(cr, cx + dir * r * 1.45, cy + r * 0.05);
    cairo_line_to(cr, cx + dir * r * 0.8, cy + r * 0.25);
    cairo_close_path(cr);
    fillInk(cr, s.accent, lw * 0.8);
  }
  blob(cr, cx, cy, r, r, s.cloth, lw);
  blob(cr, cx + dir * r * 0.55, cy + r * 0.75, r * 0.2, r * 0.32, s.trim, lw * 0.7);
  eye(cr, cx + dir * r * 0.35, cy - r * 0.15, r * 0.2);
}

}  // namespace

void addAnimalDrawers(DrawerTable& table) {
  table["rooster_tail"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    const int dir = px > a.w / 2 ? -1 : 1;
    tailFeathers(a.cr, px, py, a.w - a.lw * 2, a.h, a.style, a.lw, dir);
  };
  table["rooster_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    // Legs reach the bottom edge.
    for (double x : {a.w * 0.42, a.w * 0.58}) {
      band(a.cr, x, a.h * 0.6, x, a.h - a.lw * 3, a.w * 0.035, s.accent, a.lw * 0.7);
      band(a.cr, x, a.h - a.lw * 3, x + a.w * 0.07, a.h - a.lw * 3, a.w * 0.03, s.accent,
           a.lw * 0.6);
    }
    blob(a.cr, a.w / 2, a.h * 0.42, a.w * 0.45 - a.lw, a.h * 0.3, s.cloth, a.lw);
    // Neck hackles towards the head side.
    blob(a.cr, a.w * 0.7, a.h * 0.22, a.w * 0.16, a.h * 0.2, s.cloth.lighter(0.15), a.lw);
    blob(a.cr, a.w * 0.45, a.h * 0.5, a.w * 0.25, a.h * 0.12, s.cloth.darker(0.12), a.lw * 0.6);
  };
  table["rooster_lying"] = [](const DrawArgs& a) {
    const auto s = a.style;
    blob(a.cr, a.w * 0.55, a.h * 0.55, a.w * 0.4, a.h * 0.38, s.cloth, a.lw);
    roosterHead(a.cr, a.w * 0.2, a.h * 0.55, std::min(a.w, a.h) * 0.28, s, a.lw, -1, true);
  };
  table["rooster_legs"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    for (double off : {0.0, 0.2}) {
      const double tx = a.w * (0.75 + off * 0.5), ty = a.h * (0.15 + off);
      band(a.cr, px + off * a.w * 0.3, py, tx, ty, a.w * 0.07, a.style.accent, a.lw * 0.7);
      for (double t : {-0.5, 0.0, 0.5})
        band(a.cr, tx, ty, tx + a.w * 0.1 * std::cos(t - 0.6), ty - a.h * 0.1 * std::sin(t + 1),
             a.w * 0.04, a.style.accent, a.lw * 0.5);
    }
  };
  table["rooster_wing"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    const double tx = a.w - px, ty = a.h - py;
    const double mx = (px + tx) / 2, my = (py + ty) / 2;
    cairo_move_to(a.cr, px, py);
    cairo_curve_to(a.cr, mx + (py - my) * 0.6, my - (px - mx) * 0.6, tx, ty, tx, ty);
    cairo_curve_to(a.cr, mx - (py - my) * 0.6, my + (px - mx) * 0.6, px, py, px, py);
    cairo_close_path(a.cr);
    fillInk(a.cr, a.style.hair.lighter(0.2), a.lw);
    setColour(a.cr, a.style.cloth);
    cairo_set_line_width(a.cr, a.lw);
    for (double t : {0.35, 0.55, 0.75}) {
      cairo_move_to(a.cr, px + (tx - px) * t, py + (ty - py) * t);
      cairo_line_to(a.cr, px + (tx - px) * (t - 0.12) + (ty - py) * 0.1,
                    py + (ty - py) * (t - 0.12) - (tx - px) * 0.1);
      cairo_stroke(a.cr);
    }
  };
  table["rooster_head"] = [](const DrawArgs& a) {
    const int dir = a.text("facing", "right") == "right" ? 1 : -1;
    const double r = std::min(a.w * 0.3, a.h * 0.32);
    roosterHead(a.cr, a.w / 2 - dir * a.w * 0.12, a.h * 0.58, r, a.style, a.lw, dir,
                !a.flag("nobeak"));
  };
  table["rooster_head_hang"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    const double r = std::min(a.w * 0.36, a.h * 0.25);
    band(a.cr, px, py + r * 0.3, a.w * 0.5, a.h - r * 1.4, r * 0.9, a.style.cloth.lighter(0.15),
         a.lw);
    roosterHead(a.cr, a.w * 0.5, a.h - r * 1.25, r, a.style, a.lw, -1, true);
  };
  table["beak"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    const double tx = px < a.w / 2 ? a.w - a.lw : a.lw;
    cairo_move_to(a.cr, px, a.lw);
    cairo_line_to(a.cr, tx, a.h / 2);
    cairo_line_to(a.cr, px, a.h - a.lw);
    cairo_close_path(a.cr);
    fillInk(a.cr, a.style.accent.darker(0.1), std::max(0.8, a.lw * 0.7));
  };
  table["beak_upper"] = table["beak"];
  table["wattle"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw, a.h / 2 - a.lw, a.style.trim, a.lw * 0.8);
  };
  table["feather"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.w / 2, a.lw);
    cairo_curve_to(a.cr, a.w - a.lw, a.h * 0.3, a.w * 0.8, a.h * 0.8, a.w / 2, a.h - a.lw);
    cairo_curve_to(a.cr, a.w * 0.2, a.h * 0.8, a.lw, a.h * 0.3, a.w / 2, a.lw);
    fillInk(a.cr, a.style.cloth, a.lw);
    setColour(a.cr, kInk);
    cairo_move_to(a.cr, a.w / 2, a.h * 0.15);
    cairo_line_to(a.cr, a.w / 2, a.h - a.lw);
    cairo_stroke(a.cr);
  };
  table["dizzy_eye"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - 1, a.h / 2 - 1, Rgb::hex(0xffffff), 1);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, 1.4);
    for (double t = 0; t < 4 * M_PI; t += 0.2) {
      const double r = t / (4 * M_PI) * (a.w / 2 - 3);
      cairo_line_to(a.cr, a.w / 2 + r * std::cos(t), a.h / 2 + r * std::sin(t));
    }
    cairo_stroke(a.cr);
  };
  table["bird_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    blob(a.cr, a.w * 0.45, a.h * 0.55, a.w * 0.32, a.h * 0.3, s.cloth, a.lw);
    blob(a.cr, a.w * 0.45, a.h * 0.62, a.w * 0.18, a.h * 0.17, s.trim, a.lw * 0.6);
    cairo_move_to(a.cr, a.w * 0.15, a.h * 0.5);
    cairo_line_to(a.cr, a.lw, a.h * 0.35);
    cairo_line_to(a.cr, a.lw, a.h * 0.7);
    cairo_close_path(a.cr);
    fillInk(a.cr, s.hair, a.lw);
    blob(a.cr, a.w * 0.75, a.h * 0.32, a.h * 0.22, a.h * 0.22, s.cloth, a.lw);
    cairo_move_to(a.cr, a.w * 0.85, a.h * 0.25);
    cairo_line_to(a.cr, a.w - a.lw, a.h * 0.36);
    cairo_line_to(a.cr, a.w * 0.86, a.h * 0.42);
    cairo_close_path(a.cr);
    fillInk(a.cr, s.accent, a.lw * 0.7);
    eye(a.cr, a.w * 0.78, a.h * 0.28, a.h * 0.06);
  };
  table["bird_wing"] = table["rooster_wing"];
  table["eagle"] = [](const DrawArgs& a) {
    const auto s = a.style;
    for (int side : {-1, 1}) {
      cairo_move_to(a.cr, a.w / 2, a.h * 0.55);
      cairo_curve_to(a.cr, a.w / 2 + side * a.w * 0.2, a.h * 0.1, a.w / 2 + side * a.w * 0.4,
                     a.h * 0.1, a.w / 2 + side * (a.w / 2 - a.lw), a.h * 0.2);
      cairo_curve_to(a.cr, a.w / 2 + side * a.w * 0.35, a.h * 0.45, a.w / 2 + side * a.w * 0.2,
                     a.h * 0.55, a.w / 2, a.h * 0.65);
      fillInk(a.cr, s.cloth, a.lw);
    }
    blob(a.cr, a.w / 2, a.h * 0.62, a.w * 0.1, a.h * 0.2, s.cloth.darker(0.1), a.lw);
    blob(a.cr, a.w / 2, a.h * 0.38, a.w * 0.08, a.w * 0.08, s.trim, a.lw);
    cairo_move_to(a.cr, a.w / 2 - a.w * 0.03, a.h * 0.42);
    cairo_line_to(a.cr, a.w / 2, a.h * 0.55);
    cairo_line_to(a.cr, a.w / 2 + a.w * 0.03, a.h * 0.42);
    cairo_close_path(a.cr);
    fillInk(a.cr, s.accent, a.lw * 0.6);
  };
  table["chick_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    blob(a.cr, a.w * 0.5, a.h * 0.6, a.w * 0.38, a.h * 0.34, s.cloth, a.lw);
    blob(a.cr, a.w * 0.32, a.h * 0.32, a.w * 0.22, a.w * 0.22, s.cloth, a.lw);
    cairo_move_to(a.cr, a.w * 0.12, a.h * 0.3);
    cairo_line_to(a.cr, a.lw, a.h * 0.36);
    cairo_line_to(a.cr, a.w * 0.12, a.h * 0.42);
    fillInk(a.cr, s.skin, a.lw * 0.6);
    eye(a.cr, a.w * 0.28, a.h * 0.28, a.w * 0.05);
  };
  table["chick_wing"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw, a.h / 2 - a.lw, a.style.trim, a.lw);
  };
  table["skunk_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    for (double x : {0.35, 0.7})
      box(a.cr, a.w * x, a.h * 0.6, a.w * 0.08, a.h * 0.38, 3, s.cloth, a.lw);
    blob(a.cr, a.w * 0.55, a.h * 0.5, a.w * 0.36, a.h * 0.3, s.cloth, a.lw);
    blob(a.cr, a.w * 0.55, a.h * 0.3, a.w * 0.3, a.h * 0.08, s.trim, a.lw * 0.7);
    blob(a.cr, a.w * 0.18, a.h * 0.45, a.w * 0.15, a.h * 0.2, s.cloth, a.lw);
    blob(a.cr, a.w * 0.06, a.h * 0.5, a.w * 0.04, a.w * 0.04, s.accent, a.lw * 0.5);
    eye(a.cr, a.w * 0.15, a.h * 0.4, a.h * 0.05);
  };
  table["skunk_tail"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    cairo_move_to(a.cr, px, py);
    cairo_curve_to(a.cr, a.w * 0.2, a.h * 0.4, a.w * 0.3, a.lw, a.w * 0.7, a.lw * 2);
    cairo_curve_to(a.cr, a.w - a.lw, a.h * 0.1, a.w * 0.9, a.h * 0.5, a.w * 0.6, a.h * 0.45);
    cairo_curve_to(a.cr, a.w * 0.45, a.h * 0.5, a.w * 0.4, a.h * 0.8, px + a.w * 0.2, py);
    cairo_close_path(a.cr);
    fillInk(a.cr, a.style.cloth, a.lw);
    setColour(a.cr, a.style.trim);
    cairo_set_line_width(a.cr, a.w * 0.08);
    cairo_move_to(a.cr, px + a.w * 0.08, py - a.h * 0.05);
    cairo_curve_to(a.cr, a.w * 0.3, a.h * 0.4, a.w * 0.4, a.h * 0.1, a.w * 0.75, a.h * 0.12);
    cairo_stroke(a.cr);
  };
  table["smell"] = [](const DrawArgs& a) {
    const Rgb green = Rgb::hex(0xa8d66a);
    const double cx[5] = {0.3, 0.55, 0.75, 0.45, 0.65}, cy[5] = {0.55, 0.4, 0.55, 0.7, 0.7};
    for (int i = 0; i < 5; ++i)
      blob(a.cr, a.w * cx[i], a.h * cy[i], a.w * 0.2, a.h * 0.22, green, a.lw * 0.8);
    setColour(a.cr, kInk, 0.6);
    cairo_set_line_width(a.cr, a.lw);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(a.cr, a.w * (0.35 + i * 0.15), a.h * 0.3);
      cairo_curve_to(a.cr, a.w * (0.3 + i * 0.15), a.h * 0.2, a.w * (0.4 + i * 0.15), a.h * 0.15,
                     a.w * (0.35 + i * 0.15), a.h * 0.05);
      cairo_stroke(a.cr);
    }
  };
  table["rhino_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    for (double x : {0.25, 0.45, 0.65, 0.8})
      box(a.cr, a.w * x - a.w * 0.05, a.h * 0.55, a.w * 0.1, a.h * 0.42, 4, s.cloth.darker(0.1),
          a.lw);
    blob(a.cr, a.w * 0.52, a.h * 0.45, a.w * 0.46, a.h * 0.32, s.cloth, a.lw);
    blob(a.cr, a.w * 0.95, a.h * 0.35, a.w * 0.03, a.h * 0.05, s.hair, a.lw * 0.5);
  };
  table["rhino_head"] = [](const DrawArgs& a) {
    const auto s = a.style;
    cairo_move_to(a.cr, a.w * 0.12, a.h * 0.45);
    cairo_line_to(a.cr, a.w * 0.05, a.lw);
    cairo_line_to(a.cr, a.w * 0.3, a.h * 0.35);
    fillInk(a.cr, s.trim, a.lw);
    blob(a.cr, a.w * 0.5, a.h * 0.55, a.w * 0.45, a.h * 0.38, s.cloth, a.lw);
    blob(a.cr, a.w * 0.75, a.h * 0.2, a.w * 0.1, a.h * 0.14, s.cloth.darker(0.1), a.lw);
    eye(a.cr, a.w * 0.5, a.h * 0.45, a.h * 0.07);
    blob(a.cr, a.w * 0.18, a.h * 0.62, a.w * 0.03, a.h * 0.04, kInk, 0.3);
  };
  table["iguana"] = [](const DrawArgs& a) {
    const auto s = a.style;
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.w * 0.12 + 2 * a.lw);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(a.cr, a.w * 0.5, a.h * 0.55);
    cairo_curve_to(a.cr, a.w * 0.7, a.h * 0.75, a.w * 0.3, a.h * 0.85, a.w * 0.55, a.h * 0.95);
    cairo_stroke_preserve(a.cr);
    setColour(a.cr, s.cloth);
    cairo_set_line_width(a.cr, a.w * 0.12);
    cairo_stroke(a.cr);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < 2; ++i)
      for (int side : {-1, 1})
        band(a.cr, a.w * 0.5, a.h * (0.3 + i * 0.25), a.w * (0.5 + side * 0.38),
             a.h * (0.25 + i * 0.25), a.w * 0.07, s.cloth, a.lw * 0.7);
    blob(a.cr, a.w * 0.5, a.h * 0.4, a.w * 0.2, a.h * 0.22, s.cloth, a.lw);
    blob(a.cr, a.w * 0.5, a.h * 0.13, a.w * 0.15, a.h * 0.11, s.cloth, a.lw);
    for (double t : {0.28, 0.38, 0.48})
      blob(a.cr, a.w * 0.5, a.h * t, a.w * 0.05, a.w * 0.05, s.trim, a.lw * 0.4);
    eye(a.cr, a.w * 0.42, a.h * 0.1, a.w * 0.05);
    eye(a.cr, a.w * 0.58, a.h * 0.1, a.w * 0.05);
  };
  table["beetle_sheet"] = [](const DrawArgs& a) {
    const double cw = a.w / 2;
    for (int cell = 0; cell < 2; ++cell) {
      const double ox = cell * cw, cx = ox + cw / 2;
      const double spread = cell == 0 ? 0.15 : 0.45;
      for (int side : {-1, 1})
        blob(a.cr, cx + side * cw * spread, a.h * 0.4, cw * 0.22, a.h * 0.3,
             a.style.accent.lighter(0.3), a.lw * 0.6);
      blob(a.cr, cx, a.h * 0.6, cw * 0.28, a.h * 0.3, a.style.cloth, a.lw);
      blob(a.cr, cx, a.h * 0.25, cw * 0.16, a.h * 0.12, a.style.hair, a.lw);
      setColour(a.cr, kInk);
      cairo_set_line_width(a.cr, 1);
      cairo_move_to(a.cr, cx, a.h * 0.35);
      cairo_line_to(a.cr, cx, a.h * 0.88);
      cairo_stroke(a.cr);
    }
  };
  table["grasshopper_body"] = [](const DrawArgs& a) {
    const auto s = a.style;
    band(a.cr, a.w * 0.35, a.h * 0.45, a.w * 0.9, a.h * 0.2, a.h * 0.18, s.hair, a.lw * 0.7);
    band(a.cr, a.w * 0.9, a.h * 0.2, a.w * 0.95, a.h * 0.85, a.h * 0.1, s.hair, a.lw * 0.6);
    blob(a.cr, a.w * 0.55, a.h * 0.55, a.w * 0.42, a.h * 0.3, s.cloth, a.lw);
    blob(a.cr, a.w * 0.6, a.h * 0.45, a.w * 0.3, a.h * 0.12, s.trim, a.lw * 0.6);
  };
  table["grasshopper_head"] = [](const DrawArgs& a) {
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, 1.2);
    cairo_move_to(a.cr, a.w * 0.5, a.h * 0.3);
    cairo_curve_to(a.cr, a.w * 0.4, a.lw, a.w * 0.2, a.lw, a.lw, a.lw);
    cairo_stroke(a.cr);
    blob(a.cr, a.w * 0.5, a.h * 0.6, a.w * 0.4, a.h * 0.36, a.style.cloth, a.lw);
    eye(a.cr, a.w * 0.35, a.h * 0.5, a.w * 0.12);
  };
  table["grasshopper_leg"] = [](const DrawArgs& a) {
    double px, py;
    a.pivot(px, py);
    band(a.cr, px - a.lw * 2, py, a.w * 0.5, a.h * 0.2, a.h * 0.22, a.style.hair, a.lw * 0.6);
    band(a.cr, a.w * 0.5, a.h * 0.2, a.lw * 2, a.h * 0.8, a.h * 0.16, a.style.hair, a.lw * 0.6);
  };
  table["worm"] = [](const DrawArgs& a) {
    const Rgb pink = Rgb::hex(0xf29b9b);
    setColour(a.cr, kInk);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(a.cr, a.w * 0.1, a.h * 0.8);
    cairo_curve_to(a.cr, a.w * 0.3, a.h * 0.2, a.w * 0.6, a.h * 1.0, a.w * 0.8, a.h * 0.3);
    cairo_set_line_width(a.cr, a.h * 0.24 + 2 * a.lw);
    cairo_stroke_preserve(a.cr);
    setColour(a.cr, pink);
    cairo_set_line_width(a.cr, a.h * 0.24);
    cairo_stroke(a.cr);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_BUTT);
    eye(a.cr, a.w * 0.82, a.h * 0.26, a.h * 0.07);
  };
  table["tuft"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.h - a.lw);
    cairo_curve_to(a.cr, a.w * 0.3, a.h * 0.2, a.w * 0.7, a.lw, a.w - a.lw, a.h * 0.2);
    cairo_curve_to(a.cr, a.w * 0.7, a.h * 0.5, a.w * 0.5, a.h * 0.8, a.w * 0.4, a.h - a.lw);
    cairo_close_path(a.cr);
    fillInk(a.cr, a.style.hair, a.lw);
  };
}

}  // namespace assetgen
