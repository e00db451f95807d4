#include <algorithm>
#include <cmath>

#include "draw.h"
#include "figure.h"
#include "rooster.h"

namespace assetgen {

namespace {

Joins joinsOf(const DrawArgs& a) {
  Joins joins;
  if (!a.data.contains("joins")) return joins;
  for (const auto& j : a.data["joins"]) {
    double x, y;
    a.local(j[0].get<double>(), j[1].get<double>(), x, y);
    joins.emplace_back(x, y);
  }
  return joins;
}

std::string moodOf(const DrawArgs& a) {
  if (a.flag("angry")) return "angry";
  if (a.flag("sad")) return "sad";
  if (a.flag("happy")) return "happy";
  return "";
}

void drawHat(cairo_t* cr, double cx, double cy, double r, const Style& s, double lw) {
  if (s.hat == "crown") {
    cairo_move_to(cr, cx - r * 0.75, cy - r * 0.55);
    cairo_line_to(cr, cx - r * 0.85, cy - r * 1.35);
    cairo_line_to(cr, cx - r * 0.4, cy - r * 0.95);
    cairo_line_to(cr, cx, cy - r * 1.5);
    cairo_line_to(cr, cx + r * 0.4, cy - r * 0.95);
    cairo_line_to(cr, cx + r * 0.85, cy - r * 1.35);
    cairo_line_to(cr, cx + r * 0.75, cy - r * 0.55);
    cairo_close_path(cr);
    fillInk(cr, s.trim, lw);
    blob(cr, cx, cy - r * 0.85, r * 0.12, r * 0.12, Rgb::hex(0xc8323c), lw * 0.6);
  } else if (s.hat == "bun") {
    blob(cr, cx, cy - r * 1.05, r * 0.45, r * 0.38, s.hair, lw);
    blob(cr, cx + r * 0.35, cy - r * 1.1, r * 0.14, r * 0.14, s.accent, lw * 0.6);
  } else if (s.hat == "flower") {
    for (int i = 0; i < 5; ++i) {
      const double t = i * 2 * M_PI / 5;
      blob(cr, cx + r * 0.7 + std::cos(t) * r * 0.18, cy - r * 0.75 + std::sin(t) * r * 0.18,
           r * 0.14, r * 0.14, s.accent, lw * 0.5);
    }
    blob(cr, cx + r * 0.7, cy - r * 0.75, r * 0.09, r * 0.09, Rgb::hex(0xf2c14e), lw * 0.4);
  } else if (s.hat == "turban") {
    ellipse(cr, cx, cy - r * 0.7, r * 1.05, r * 0.55);
    fillInk(cr, s.cloth.lighter(0.35), lw);
    blob(cr, cx, cy - r * 0.75, r * 0.16, r * 0.16, s.trim, lw * 0.6);
  } else if (s.hat == "helmet") {
    cairo_arc(cr, cx, cy - r * 0.35, r * 1.02, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillInk(cr, s.accent, lw);
    box(cr, cx - r * 1.1, cy - r * 0.45, r * 2.2, r * 0.25, r * 0.1, s.trim, lw);
    cairo_move_to(cr, cx, cy - r * 1.37);
    cairo_line_to(cr, cx - r * 0.12, cy - r * 1.7);
    cairo_line_to(cr, cx + r * 0.12, cy - r * 1.7);
    cairo_close_path(cr);
    fillInk(cr, s.trim, lw * 0.7);
  } else if (s.hat == "iket") {
    box(cr, cx - r * 0.98, cy - r * 0.62, r * 1.96, r * 0.3, r * 0.12, s.trim, lw);
    cairo_move_to(cr, cx + r * 0.9, cy - r * 0.5);
    cairo_line_to(cr, cx + r * 1.35, cy - r * 0.75);
    cairo_line_to(cr, cx + r * 1.3, cy - r * 0.3);
    cairo_close_path(cr);
    fillInk(cr, s.trim, lw * 0.8);
  } else if (s.hat == "caping") {
    cairo_move_to(cr, cx - r * 1.5, cy - r * 0.45);
    cairo_line_to(cr, cx, cy - r * 1.45);
    cairo_line_to(cr, cx + r * 1.5, cy - r * 0.45);
    cairo_close_path(cr);
    fillInk(cr, s.accent, lw);
  } else if (s.hat == "peci") {
    box(cr, cx - r * 0.72, cy - r * 1.18, r * 1.44, r * 0.5, r * 0.08, s.accent, lw);
  }
}

void drawFace(cairo_t* cr, double cx, double cy, double r, const Style& s, const std::string& mood,
              double lw, const std::string& face) {
  const double eye = std::max(1.2, r * 0.11);
  const double ex = r * 0.36, ey = cy - r * 0.05;
  setColour(cr, kInk);
  if (face == "white_eyes") {
    for (int side : {-1, 1})
      blob(cr, cx + side * ex, ey, eye * 1.9, eye * 1.5, Rgb::hex(0xffffff), lw * 0.5);
  } else if (face == "no_eyes") {
  } else if (mood == "happy") {
    cairo_set_line_width(cr, std::max(1.0, lw * 0.8));
    for (int side : {-1, 1}) {
      cairo_arc(cr, cx + side * ex, ey + eye * 0.5, eye * 1.3, M_PI * 1.1, M_PI * 1.9);
      cairo_stroke(cr);
    }
  } else {
    for (int side : {-1, 1}) {
      ellipse(cr, cx + side * ex, ey, eye, eye * 1.25);
      cairo_fill(cr);
    }
  }
  cairo_set_line_width(cr, std::max(1.0, lw * 0.8));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (mood == "angry") {
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * ex * 1.6, ey - r * 0.32);
      cairo_line_to(cr, cx + side * ex * 0.4, ey - r * 0.18);
      cairo_stroke(cr);
    }
  }
  // Cheeks.
  setColour(cr, Rgb::hex(0xf28c8c), 0.55);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * r * 0.55, cy + r * 0.22, r * 0.15, r * 0.1);
    cairo_fill(cr);
  }
  setColour(cr, kInk);
  const double my = cy + r * 0.38;
  if (face != "no_mouth") {
    if (mood == "angry" || mood == "sad")
      cairo_arc(cr, cx, my + r * 0.25, r * 0.25, M_PI * 1.2, M_PI * 1.8);
    else
      cairo_arc(cr, cx, my - r * 0.12, r * 0.26, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  if (s.beard && face != "no_beard") {
    cairo_move_to(cr, cx - r * 0.45, cy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.3, cy + r * 1.2, cx + r * 0.3, cy + r * 1.2, cx + r * 0.45,
                   cy + r * 0.45);
    cairo_curve_to(cr, cx + r * 0.2, cy + r * 0.65, cx - r * 0.2, cy + r * 0.65, cx - r * 0.45,
                   cy + r * 0.45);
    fillInk(cr, s.hair, lw * 0.7);
  }
}

// Limb from the pivot to the far corner: sleeve in the cloth colour, hand at the tip.
void drawLimb(const DrawArgs& a) {
  double px, py;
  a.pivot(px, py);
  double tx = a.w - px, ty = a.h - py;
  if (std::abs(px - a.w / 2) < 1 && std::abs(py - a.h / 2) < 1) {
    px = a.w / 2;
    py = a.h * 0.12;
    tx = a.w / 2;
    ty = a.h * 0.88;
  }
  const double thick = std::min(a.w, a.h) * 0.42;
  const double hand = thick * 0.62;
  // Keep the round ends inside the picture.
  const double margin = thick / 2 + a.lw;
  auto inside = [&](double& x, double& y) {
    x = std::clamp(x, margin, a.w - margin);
    y = std::clamp(y, margin, a.h - margin);
  };
  inside(px, py);
  inside(tx, ty);
  const double hx = px + (tx - px) * 0.82, hy = py + (ty - py) * 0.82;
  band(a.cr, px, py, hx, hy, thick, a.style.cloth, a.lw);
  // Cuff in the trim colour.
  const double cx = px + (tx - px) * 0.68, cy = py + (ty - py) * 0.68;
  band(a.cr, cx, cy, cx + (tx - px) * 0.05, cy + (ty - py) * 0.05, thick * 1.02, a.style.trim,
       a.lw * 0.6);
  blob(a.cr, hx, hy, hand, hand, a.style.skin, a.lw);
  const std::string tool = a.text("tool");
  if (tool == "machete") {
    band(a.cr, hx, hy, hx + (tx - px) * 0.3, hy + (ty - py) * 0.3, hand * 0.5, Rgb::hex(0xc9d3dc),
         a.lw * 0.7);
  } else if (tool == "corn") {
    for (int i = 0; i < 4; ++i)
      blob(a.cr, hx + (i - 1.5) * hand * 0.5, hy - hand * 0.9, hand * 0.2, hand * 0.2,
           Rgb::hex(0xf7d64a), a.lw * 0.4);
  } else if (tool == "shirt") {
    cairo_move_to(a.cr, hx - hand, hy - hand * 0.2);
    cairo_line_to(a.cr, hx + hand * 1.2, hy - hand * 0.4);
    cairo_line_to(a.cr, hx + hand * 1.1, hy + hand * 0.9);
    cairo_line_to(a.cr, hx - hand * 0.8, hy + hand * 1.0);
    cairo_close_path(a.cr);
    fillInk(a.cr, Rgb::hex(0x7fc6e8), a.lw * 0.6);
  }
}

void drawTorso(cairo_t* cr, double nx, double ny, double w, double h, const Style& s,
               const std::string& pose, bool fat, double lw) {
  const double shoulder = std::min(w * (fat ? 0.46 : 0.36), h * 0.4);
  const double top = std::max(ny, lw);
  const double bottom = h - lw;
  const double hemHalf = std::min({w / 2 - lw, shoulder * (fat ? 1.15 : 1.3)});
  const double hemX = std::clamp(nx, hemHalf + lw, w - hemHalf - lw);
  // Neck.
  box(cr, nx - shoulder * 0.22, top - shoulder * 0.1, shoulder * 0.44, shoulder * 0.45,
      shoulder * 0.1, s.skin, lw);
  const double waistY = top + (bottom - top) * (pose == "crouch" ? 0.55 : 0.45);
  cairo_move_to(cr, nx - shoulder, top + shoulder * 0.25);
  cairo_curve_to(cr, nx - shoulder * 0.6, top, nx + shoulder * 0.6, top, nx + shoulder,
                 top + shoulder * 0.25);
  cairo_line_to(cr, hemX + hemHalf, bottom);
  cairo_line_to(cr, hemX - hemHalf, bottom);
  cairo_close_path(cr);
  fillInk(cr, s.cloth, lw);
  // Belt and hem in the trim colour.
  const double beltHalf = shoulder + (hemHalf - shoulder) * (waistY - top) / (bottom - top);
  const double beltX = nx + (hemX - nx) * (waistY - top) / (bottom - top);
  box(cr, beltX - beltHalf, waistY, beltHalf * 2, std::max(3.0, h * 0.045), 2, s.trim, lw * 0.7);
  box(cr, hemX - hemHalf, bottom - std::max(3.0, h * 0.05), hemHalf * 2, std::max(3.0, h * 0.05), 1,
      s.trim, lw * 0.7);
  if (pose == "sit") {
    const int side = nx < w / 2 ? 1 : -1;
    const double lapY = top + (bottom - top) * 0.55, lapH = (bottom - top) * 0.2;
    const double far = side > 0 ? w - lw : lw;
    box(cr, std::min(nx, far), lapY, std::abs(far - nx), lapH, lapH * 0.4, s.cloth.darker(0.12),
        lw);
    box(cr, far - side * lapH * 0.9 - lapH * 0.45, lapY, lapH * 0.9, bottom - lapY, lapH * 0.3,
        s.cloth.darker(0.12), lw);
  }
  if (pose == "crouch") {
    blob(cr, hemX - hemHalf * 0.5, bottom - h * 0.08, hemHalf * 0.45, h * 0.07, s.cloth.darker(0.2),
         lw);
    blob(cr, hemX + hemHalf * 0.5, bottom - h * 0.08, hemHalf * 0.45, h * 0.07, s.cloth.darker(0.2),
         lw);
  }
  // A collar line.
  setColour(cr, s.trim);
  cairo_set_line_width(cr, lw * 1.5);
  cairo_move_to(cr, nx - shoulder * 0.4, top + shoulder * 0.15);
  cairo_line_to(cr, nx, top + shoulder * 0.6);
  cairo_line_to(cr, nx + shoulder * 0.4, top + shoulder * 0.15);
  cairo_stroke(cr);
}

void legacyHead(cairo_t* cr, double cx, double cy, double r, const Style& s,
                const std::string& mood, double lw, const std::string& face = "") {
  // Hair behind the face: a bun sits on top; long hair falls in two locks beside the face.
  if (s.hat == "bun") blob(cr, cx, cy - r * 0.1, r * 1.08, r * 0.98, s.hair, lw);
  if (s.hat == "flower") {
    for (int side : {-1, 1})
      blob(cr, cx + side * r * 0.92, cy + r * 0.55, r * 0.34, r * 0.8, s.hair, lw);
    blob(cr, cx, cy - r * 0.15, r * 1.12, r * 0.95, s.hair, lw);
  }
  blob(cr, cx - r * 0.98, cy + r * 0.05, r * 0.18, r * 0.24, s.skin, lw);
  blob(cr, cx + r * 0.98, cy + r * 0.05, r * 0.18, r * 0.24, s.skin, lw);
  blob(cr, cx, cy, r, r, s.skin, lw);
  if (s.hat != "turban" && s.hat != "helmet" && s.hat != "caping") {
    cairo_arc(cr, cx, cy, r, M_PI * 1.05, M_PI * 1.95);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.5, cx - r * 0.4, cy - r * 0.6, cx - r * 0.99,
                   cy - r * 0.2);
    fillInk(cr, s.hair, lw);
  }
  drawFace(cr, cx, cy, r, s, mood, lw, face);
  drawHat(cr, cx, cy, r, s, lw);
}

void legacyFigure(cairo_t* cr, double hx, double hy, double r, double w, double h, const Style& s,
                  const std::string& mood, double lw, const Joins& joins, const std::string& face) {
  // Sleeves first, so that the robe covers their tops. A side with a separate arm gets an upper
  // arm that reaches it instead of a hanging sleeve.
  const double shoulder = std::min(w * 0.36, r * 1.35);
  bool joined[2] = {false, false};
  for (const auto& [jx, jy] : joins) {
    const int side = jx < hx ? -1 : 1;
    joined[side > 0] = true;
    band(cr, hx + side * shoulder * 0.8, hy + r * 1.35, jx, jy, r * 0.5, s.cloth.darker(0.1), lw);
  }
  for (int side : {-1, 1}) {
    if (joined[side > 0]) continue;
    const double sx = hx + side * shoulder * 0.85;
    const double sy = hy + r * 1.3;
    const double ex = std::clamp(sx + side * r * 0.25, r * 0.4, w - r * 0.4);
    const double ey = std::min(h - r * 0.5, sy + r * 1.5);
    band(cr, sx, sy, ex, ey, r * 0.5, s.cloth.darker(0.1), lw);
    blob(cr, ex, ey + r * 0.15, r * 0.26, r * 0.26, s.skin, lw);
  }
  drawTorso(cr, hx, hy + r * 0.9, w, h, s, "", false, lw);
  legacyHead(cr, hx, hy, r, s, mood, lw, face);
}

Mood moodNamed(const std::string& mood) {
  if (mood == "happy") return Mood::Joy;
  if (mood == "angry") return Mood::Anger;
  if (mood == "sad") return Mood::Sorrow;
  return Mood::Calm;
}

}  // namespace

void drawHead(cairo_t* cr, double cx, double cy, double r, const Style& s, const std::string& mood,
              double lw) {
  FlipY flip(cr, cx, cy);
  Face face;
  face.mood = moodNamed(mood);
  drawPersonHead(cr, {0, 0}, r, s, face, lw);
}

void drawFigure(cairo_t* cr, double hx, double hy, double r, double, double h, const Style& s,
                const std::string& mood, double) {
  FlipY flip(cr, hx, hy);
  Figure figure = standingFigure(s, {0, 0}, r, -(h - hy) + r * 0.1);
  Face face;
  face.mood = moodNamed(mood);
  figure.face(face);
  figure.drawWhole(cr);
}

void addPeopleDrawers(DrawerTable& table) {
  table["figure"] = [](const DrawArgs& a) {
    const auto head = a.data.at("head");
    double hx, hy;
    a.local(head[0].get<double>(), head[1].get<double>(), hx, hy);
    legacyFigure(a.cr, hx, hy, head[2].get<double>(), a.w, a.h, a.style, moodOf(a), a.lw,
                 joinsOf(a), a.text("face"));
    if (a.flag("spear"))
      band(a.cr, a.w * 0.85, a.h * 0.05, a.w * 0.85, a.h * 0.97, a.w * 0.05, Rgb::hex(0x8a5a2b),
           a.lw);
  };
  table["torso"] = [](const DrawArgs& a) {
    const auto neck = a.data.at("neck");
    double nx, ny;
    a.local(neck[0].get<double>(), neck[1].get<double>(), nx, ny);
    const double shoulder = std::min(a.w * 0.36, a.h * 0.4);
    for (const auto& [jx, jy] : joinsOf(a)) {
      const int side = jx < nx ? -1 : 1;
      band(a.cr, nx + side * shoulder * 0.85, ny + shoulder * 0.35, jx, jy, shoulder * 0.42,
           a.style.cloth.darker(0.1), a.lw);
    }
    drawTorso(a.cr, nx, ny, a.w, a.h, a.style, a.text("pose"), a.flag("fat"), a.lw);
    if (a.text("holds") == "rooster")
      drawRoosterWhole(a.cr, a.w * 0.05, a.h * 0.25, a.w * 0.6, a.h * 0.45, styleFor("jago"), a.lw,
                       false);
  };
  table["head"] = [](const DrawArgs& a) {
    const double r = std::min(a.w, a.h) * 0.34;
    legacyHead(a.cr, a.w / 2, a.h * 0.56, r, a.style, moodOf(a), a.lw);
  };
  table["limb"] = drawLimb;
  table["leg"] = [](const DrawArgs& a) {
    Style s = a.style;
    s.cloth = s.cloth.darker(0.25);
    s.skin = Rgb::hex(0x4a3326);
    DrawArgs b{a.cr, a.w, a.h, a.data, s, a.lw};
    drawLimb(b);
  };
  table["hand"] = [](const DrawArgs& a) {
    const double r = std::min(a.w, a.h) * 0.4;
    for (int i = 0; i < 3; ++i)
      blob(a.cr, a.w / 2 + (i - 1) * r * 0.55, a.h / 2 - r * 0.7, r * 0.25, r * 0.35, a.style.skin,
           a.lw * 0.7);
    blob(a.cr, a.w / 2, a.h / 2, r, r * 0.9, a.style.skin, a.lw);
  };
  table["palm"] = [](const DrawArgs& a) {
    blob(a.cr, a.w / 2, a.h / 2, a.w / 2 - a.lw, a.h / 2 - a.lw, a.style.skin, a.lw);
  };
  table["mouth"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.h * 0.3);
    cairo_curve_to(a.cr, a.w * 0.3, a.h * 1.2, a.w * 0.7, a.h * 1.2, a.w - a.lw, a.h * 0.3);
    cairo_close_path(a.cr);
    fillInk(a.cr, Rgb::hex(0xc0392b), std::max(1.0, a.lw * 0.6));
  };
  table["pupils"] = [](const DrawArgs& a) {
    const double r = a.h / 2 - 1;
    for (double x : {a.w * 0.2, a.w * 0.8}) blob(a.cr, x, a.h / 2, r, r, kInk, 0.5);
  };
  table["eyes_sheet"] = [](const DrawArgs& a) {
    const double cw = a.w / 2;
    for (int cell = 0; cell < 2; ++cell) {
      for (double side : {0.27, 0.73}) {
        const double cx = cell * cw + cw * side, cy = a.h / 2;
        if (cell == 0) {
          blob(a.cr, cx, cy, cw * 0.2, a.h * 0.36, Rgb::hex(0xffffff), 1.2);
          blob(a.cr, cx + 1, cy + 1, cw * 0.1, a.h * 0.2, kInk, 0.5);
        } else {
          blob(a.cr, cx, cy, cw * 0.2, a.h * 0.36, a.style.skin, 1.2);
          setColour(a.cr, kInk);
          cairo_set_line_width(a.cr, 1.6);
          cairo_move_to(a.cr, cx - cw * 0.18, cy);
          cairo_curve_to(a.cr, cx - cw * 0.05, cy + a.h * 0.2, cx + cw * 0.05, cy + a.h * 0.2,
                         cx + cw * 0.18, cy);
          cairo_stroke(a.cr);
        }
      }
    }
  };
  table["mouth_sheet"] = [](const DrawArgs& a) {
    const double cw = a.w / 2;
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, std::max(1.0, a.h * 0.18));
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(a.cr, cw * 0.15, a.h * 0.4);
    cairo_curve_to(a.cr, cw * 0.4, a.h * 0.8, cw * 0.6, a.h * 0.8, cw * 0.85, a.h * 0.4);
    cairo_stroke(a.cr);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_BUTT);
    blob(a.cr, cw * 1.5, a.h / 2, cw * 0.32, a.h * 0.38, Rgb::hex(0xc0392b),
         std::max(0.8, a.h * 0.1));
  };
  table["jaw"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.lw);
    cairo_line_to(a.cr, a.w - a.lw, a.lw);
    cairo_curve_to(a.cr, a.w - a.lw, a.h, a.lw, a.h, a.lw, a.lw);
    fillInk(a.cr, a.style.beard ? a.style.hair : a.style.skin, a.lw * 0.7);
  };
  table["beard"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.lw, a.lw);
    cairo_line_to(a.cr, a.w - a.lw, a.lw);
    cairo_curve_to(a.cr, a.w * 0.9, a.h * 0.7, a.w * 0.6, a.h - a.lw, a.w / 2, a.h - a.lw);
    cairo_curve_to(a.cr, a.w * 0.4, a.h - a.lw, a.w * 0.1, a.h * 0.7, a.lw, a.lw);
    fillInk(a.cr, a.style.hair, a.lw);
  };
  table["person"] = [](const DrawArgs& a) {
    const double r = std::min(a.w * 0.24, a.h * 0.2);
    const double hx = a.w / 2, hy = r * 1.9;
    for (int side : {-1, 1}) {
      band(a.cr, hx + side * r * 0.9, hy + r * 1.6, hx + side * r * 1.9, hy - r * 0.4, r * 0.45,
           a.style.cloth.darker(0.1), a.lw);
      blob(a.cr, hx + side * r * 1.9, hy - r * 0.55, r * 0.3, r * 0.3, a.style.skin, a.lw);
    }
    drawTorso(a.cr, hx, hy + r * 0.9, a.w, a.h, a.style, "", false, a.lw);
    legacyHead(a.cr, hx, hy, r, a.style, "happy", a.lw);
  };
  table["legs_seated"] = [](const DrawArgs& a) {
    // Thighs from the seat at the right, knees to the left, shins down to the feet.
    const double t = a.h * 0.26;
    const Rgb trousers = a.style.cloth.darker(0.15);
    band(a.cr, a.w - t * 0.6 - a.lw, a.h * 0.25, a.w * 0.22, a.h * 0.28, t, trousers, a.lw);
    band(a.cr, a.w * 0.22, a.h * 0.28, a.w * 0.2, a.h * 0.8, t * 0.85, trousers, a.lw);
    box(a.cr, a.w * 0.04, a.h * 0.8, a.w * 0.28, a.h * 0.14, a.h * 0.07, Rgb::hex(0x4a3326), a.lw);
  };
  table["throne_hand"] = [](const DrawArgs& a) {
    box(a.cr, a.lw, a.h * 0.45, a.w - 2 * a.lw, a.h * 0.5, a.h * 0.2, Rgb::hex(0xd4a13a), a.lw);
    blob(a.cr, a.w * 0.45, a.h * 0.35, a.w * 0.28, a.h * 0.3, a.style.skin, a.lw);
  };
}

}  // namespace assetgen
