#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "fonts.h"
#include "frames.h"
#include "icons.h"

namespace assetgen {

namespace {

using ui::kWhite;

// The box [x, y, w, h] (picture coordinates) an entry gives under key.
struct Box {
  double x, y, w, h;
};
Box boxOf(const DrawArgs& a, const char* key) {
  const auto& b = a.data.at(key);
  return {b[0].get<double>(), b[1].get<double>(), b[2].get<double>(), b[3].get<double>()};
}

// Lines of a text split at '|', one under the other, centred on (cx, cy).
void textLines(cairo_t* cr, const std::string& text, double cx, double cy, double size,
               double maxWidth, const Rgb& colour) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
    lines.push_back(text.substr(start, bar - start));
  lines.push_back(text.substr(start));
  const double step = size * 1.25;
  double y = cy - step * (lines.size() - 1) / 2;
  for (const auto& line : lines) {
    drawText(cr, line, cx, y, {Font::Rounded, size, colour, 0, maxWidth});
    y += step;
  }
}

// Small batik flowers in the four corners of a paper field.
void cornerFlowers(cairo_t* cr, double x, double y, double w, double h, double r, double lw) {
  const Rgb colour = ui::kWoodLight;
  for (int i = 0; i < 4; ++i) {
    const double cx = i % 2 ? x + w - r * 1.3 : x + r * 1.3;
    const double cy = i / 2 ? y + h - r * 1.3 : y + r * 1.3;
    kawung(cr, cx, cy, r, colour, lw * 0.5);
  }
}

// A paper field with the wooden rim of the book's dialogs; its rim width comes from the entry
// (narrow where the screen puts pictures close to the edge).
void framedPanel(const DrawArgs& a) {
  const double rim = a.number("rim", 20);
  woodFrame(a.cr, 0, 0, a.w, a.h, 30, rim, ui::named(a.text("colour")), a.lw);
  const double fh = a.h - a.lw - a.lw * 2;
  if (a.w > 200) {
    studs(a.cr, 40, a.w - 40, a.lw / 2 + rim / 2, 64, rim * 0.22, a.lw);
    studs(a.cr, 40, a.w - 40, fh - rim / 2 + a.lw / 2, 64, rim * 0.22, a.lw);
  }
  if (a.flag("flowers"))
    cornerFlowers(a.cr, rim + a.lw, rim + a.lw, a.w - 2 * rim - 2 * a.lw, fh - 2 * rim - a.lw, 15,
                  a.lw);
}

// A landscape of the story's country at sunset, in an arched window: rice terraces under the
// palace on its hill, coconut palms, birds going home.
void sunsetWindow(cairo_t* cr, const Box& b, double lw) {
  const double r = std::min(b.w, b.h) * 0.45;
  auto arch = [&](double inset) {
    const double x = b.x + inset, y = b.y + inset, w = b.w - 2 * inset, h = b.h - 2 * inset;
    const double ar = r - inset;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + ar);
    cairo_arc(cr, x + ar, y + ar, ar, M_PI, 1.5 * M_PI);
    cairo_arc(cr, x + w - ar, y + ar, ar, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
  };
  arch(0);
  setVerticalGradient(cr, b.y, b.y + b.h, ui::kWoodLight, ui::kWood);
  cairo_fill_preserve(cr);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  const double rim = 10;
  const double x = b.x + rim, y = b.y + rim, w = b.w - 2 * rim, h = b.h - 2 * rim;
  cairo_save(cr);
  arch(rim);
  cairo_clip_preserve(cr);
  setVerticalGradient(cr, y, y + h * 0.6, Rgb::hex(0xffd9a0), Rgb::hex(0xfff1c9));
  cairo_fill(cr);
  const double horizon = y + h * 0.52;
  // The sun going down behind the hills, with its glow.
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(x + w * 0.62, horizon, 0, x + w * 0.62, horizon, w * 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.45, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.45, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  blob(cr, x + w * 0.62, horizon - h * 0.1, h * 0.14, h * 0.14, Rgb::hex(0xffb347), lw * 0.6);
  // Far hills, then the palace's hill with its roofs.
  const Rgb far = Rgb::hex(0xb9a6c9), hill = Rgb::hex(0x9cc46a);
  cairo_move_to(cr, x, horizon);
  cairo_curve_to(cr, x + w * 0.2, horizon - h * 0.16, x + w * 0.4, horizon - h * 0.05, x + w * 0.5,
                 horizon - h * 0.1);
  cairo_curve_to(cr, x + w * 0.7, horizon - h * 0.2, x + w * 0.85, horizon - h * 0.06, x + w,
                 horizon - h * 0.12);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  fillInk(cr, far, lw * 0.5);
  const double px = x + w * 0.3, pb = horizon - h * 0.02;
  cairo_move_to(cr, x, horizon + h * 0.06);
  cairo_curve_to(cr, x + w * 0.15, pb - h * 0.02, x + w * 0.45, pb - h * 0.02, x + w * 0.6,
                 horizon + h * 0.08);
  cairo_line_to(cr, x + w * 0.6, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  fillInk(cr, hill, lw * 0.5);
  // The palace: a joglo roof in two tiers over white walls.
  const double s = h * 0.14;
  box(cr, px - s * 1.2, pb - s * 0.9, s * 2.4, s * 0.9, 2, Rgb::hex(0xfff3d6), lw * 0.5);
  for (int tier = 0; tier < 2; ++tier) {
    const double top = pb - s * (1.5 + tier * 0.7), base = top + s * 0.65;
    const double half = s * (1.7 - tier * 0.6);
    cairo_move_to(cr, px - half, base);
    cairo_line_to(cr, px - half * 0.45, top);
    cairo_line_to(cr, px + half * 0.45, top);
    cairo_line_to(cr, px + half, base);
    cairo_close_path(cr);
    fillInk(cr, Rgb::hex(0xc8553d), lw * 0.5);
  }
  box(cr, px - s * 0.2, pb - s * 0.55, s * 0.4, s * 0.55, 2, Rgb::hex(0x8a5a2b), lw * 0.4);
  // Rice terraces: bands of green, each with a lighter lip.
  const Rgb rice[4] = {Rgb::hex(0x8cc152), Rgb::hex(0x7cb342), Rgb::hex(0x6aa338),
                       Rgb::hex(0x5b952f)};
  for (int i = 0; i < 4; ++i) {
    const double top = horizon + h * (0.08 + i * 0.1);
    cairo_move_to(cr, x - 2, top + h * 0.03);
    cairo_curve_to(cr, x + w * 0.3, top - h * 0.03, x + w * 0.7, top + h * 0.05, x + w + 2, top);
    cairo_line_to(cr, x + w + 2, y + h + 2);
    cairo_line_to(cr, x - 2, y + h + 2);
    cairo_close_path(cr);
    fillInk(cr, rice[i], lw * 0.5);
    setColour(cr, Rgb::hex(0xd8ef9a), 0.8);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_move_to(cr, x, top + h * 0.035);
    cairo_curve_to(cr, x + w * 0.3, top - h * 0.02, x + w * 0.7, top + h * 0.06, x + w, top + 1);
    cairo_stroke(cr);
  }
  // Coconut palms leaning in from both sides.
  for (int side : {-1, 1}) {
    const double base = side < 0 ? x + w * 0.1 : x + w * 0.9;
    const double tx = base - side * w * 0.06, ty = y + h * 0.3;
    cairo_move_to(cr, base, y + h);
    cairo_curve_to(cr, base, y + h * 0.7, tx + side * w * 0.02, ty + h * 0.2, tx, ty);
    setColour(cr, kInk);
    cairo_set_line_width(cr, lw * 3.2);
    cairo_stroke_preserve(cr);
    setColour(cr, Rgb::hex(0x9c6b3c));
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke(cr);
    for (int leaf = 0; leaf < 7; ++leaf) {
      const double t = M_PI * (0.95 + leaf * 0.18);
      const double lx = tx + std::cos(t) * w * 0.15, ly = ty + std::sin(t) * h * 0.14 + h * 0.1;
      cairo_move_to(cr, tx, ty);
      cairo_curve_to(cr, (tx + lx) / 2, ty - h * 0.1, lx, ly - h * 0.06, lx, ly);
      cairo_curve_to(cr, lx - std::cos(t) * w * 0.03, ly - h * 0.12, (tx + lx) / 2, ty - h * 0.01,
                     tx, ty);
      fillInk(cr, Rgb::hex(0x4f9a3a), lw * 0.5);
    }
  }
  // Birds flying home.
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double birds[3][3] = {{0.42, 0.2, 1}, {0.5, 0.14, 0.8}, {0.56, 0.24, 0.7}};
  for (const auto& bird : birds) {
    const double bx = x + w * bird[0], by = y + h * bird[1], bs = h * 0.04 * bird[2];
    cairo_move_to(cr, bx - bs, by - bs * 0.4);
    cairo_curve_to(cr, bx - bs * 0.5, by - bs * 0.8, bx - bs * 0.2, by - bs * 0.5, bx, by);
    cairo_curve_to(cr, bx + bs * 0.2, by - bs * 0.5, bx + bs * 0.5, by - bs * 0.8, bx + bs,
                   by - bs * 0.4);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_restore(cr);
  arch(rim);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
}

// A bubble of paper with an ink edge; tail: "right" adds a point on the right side, at mid
// height, reaching the picture's edge.
void bubble(cairo_t* cr, double w, double h, bool tailRight, double lw) {
  const double bw = tailRight ? w - h * 0.26 : w - 2 * lw;
  const double x = lw, y = lw, bh = h - 2 * lw - lw * 2;
  auto outline = [&](double dy) {
    roundedRect(cr, x, y + dy, bw, bh, 26);
    if (!tailRight || dy > 0) return;
    cairo_move_to(cr, x + bw - 30, y + dy + bh * 0.3);
    cairo_line_to(cr, w - lw * 1.5, y + dy + bh * 0.5);
    cairo_line_to(cr, x + bw - 30, y + dy + bh * 0.7);
    cairo_close_path(cr);
  };
  // Ink round both shapes first, then paper over both: the seam between them disappears.
  outline(lw * 2);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke_preserve(cr);
  setColour(cr, ui::kPaperShade.darker(0.15));
  cairo_fill(cr);
  outline(0);
  setColour(cr, kInk);
  cairo_stroke_preserve(cr);
  setColour(cr, ui::kPaper);
  cairo_fill(cr);
}

}  // namespace

void addPanelDrawers(DrawerTable& table) {
  table["panel"] = framedPanel;
  table["end_panel"] = [](const DrawArgs& a) {
    framedPanel(a);
    sunsetWindow(a.cr, boxOf(a, "window"), a.lw);
  };
  table["story_panel"] = [](const DrawArgs& a) {
    // It hangs from the top of the screen: no edge at the top, a thin wooden rim round the
    // rest, well clear of the four lines of text.
    const double bottom = a.h - a.lw * 1.5, rim = 6, r = 24;
    setColour(a.cr, kInk, 0.25);
    roundedRect(a.cr, a.lw, -r * 2, a.w - 2 * a.lw, bottom + r * 2 + a.lw * 1.2, r);
    cairo_fill(a.cr);
    roundedRect(a.cr, a.lw / 2, -r * 2, a.w - a.lw, bottom + r * 2, r);
    setVerticalGradient(a.cr, 0, bottom, ui::kWood, ui::kWoodLight);
    cairo_fill_preserve(a.cr);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.lw * 0.8);
    cairo_stroke(a.cr);
    roundedRect(a.cr, a.lw / 2 + rim, -r * 2, a.w - a.lw - 2 * rim, bottom + r * 2 - rim, r - rim);
    setVerticalGradient(a.cr, 0, bottom, Rgb::hex(0xfffdf7), ui::kPaper);
    cairo_fill_preserve(a.cr);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.lw * 0.5);
    cairo_stroke(a.cr);
  };
  table["strip"] = [](const DrawArgs& a) {
    // A shelf for round buttons that comes in from the left edge of the screen: square and
    // open on the left, rounded on the right, narrower than the buttons it carries.
    const double top = a.h * 0.16, bh = a.h * 0.68, right = a.w - a.lw;
    box(a.cr, -bh, top + a.lw * 1.5, right + bh, bh, bh / 2, ui::kWoodDark, a.lw);
    roundedRect(a.cr, -bh, top, right + bh, bh, bh / 2);
    setVerticalGradient(a.cr, top, top + bh, ui::kWoodLight, ui::kWood);
    cairo_fill_preserve(a.cr);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.lw);
    cairo_stroke(a.cr);
    const double inset = a.lw * 2.2;
    box(a.cr, -bh, top + inset, right + bh - inset, bh - 2 * inset, bh / 2 - inset, ui::kPaper,
        a.lw * 0.6);
  };
  table["strip_panel"] = [](const DrawArgs& a) {
    woodPill(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, a.lw);
  };
  table["bar_frame"] = [](const DrawArgs& a) {
    // The fill lies where the slot says, at the top: a sign board hangs under its track.
    const Box slot = boxOf(a, "slot");
    const double pad = std::min(6.0, slot.y - a.lw / 2);
    const double trackTop = slot.y - pad, trackH = slot.h + 2 * pad;
    const double boardTop = trackTop + trackH * 0.5;
    woodFrame(a.cr, a.lw, boardTop, a.w - 2 * a.lw, a.h - boardTop - a.lw, 26, 10, ui::kPaper,
              a.lw);
    box(a.cr, slot.x - pad, trackTop, slot.w + 2 * pad, trackH, trackH / 2, Rgb::hex(0x6b4423),
        a.lw);
    setColour(a.cr, kInk, 0.35);
    roundedRect(a.cr, slot.x, slot.y + slot.h * 0.1, slot.w, slot.h * 0.3, slot.h * 0.15);
    cairo_fill(a.cr);
    const double textY = boardTop + (a.h - boardTop) * 0.52;
    drawText(a.cr, a.text("text", "Memuat cerita..."), a.w / 2, textY,
             {Font::Rounded, 30, ui::kLetter, 0, a.w * 0.7});
    for (int side : {-1, 1})
      kawung(a.cr, a.w / 2 + side * a.w * 0.4, textY, 22, ui::kWoodLight, a.lw * 0.5);
  };
  table["note"] = [](const DrawArgs& a) {
    // A small ribbon caption; the entry's "band" is where it goes in the picture, clear of the
    // button below it on the screen.
    const Box band = boxOf(a, "band");
    const Rgb red = ui::named("red");
    for (int side : {-1, 1}) {
      const double x = side < 0 ? band.x : band.x + band.w;
      cairo_move_to(a.cr, x - side * band.h * 0.6, band.y + band.h * 0.25);
      cairo_line_to(a.cr, x + side * band.h * 0.5, band.y + band.h * 0.25);
      cairo_line_to(a.cr, x + side * band.h * 0.2, band.y + band.h * 0.62);
      cairo_line_to(a.cr, x + side * band.h * 0.5, band.y + band.h);
      cairo_line_to(a.cr, x - side * band.h * 0.6, band.y + band.h);
      cairo_close_path(a.cr);
      fillInk(a.cr, red.darker(0.2), a.lw);
    }
    box(a.cr, band.x, band.y, band.w, band.h * 0.85, band.h * 0.2, red, a.lw);
    drawText(a.cr, a.text("text"), band.x + band.w / 2, band.y + band.h * 0.43,
             {Font::Rounded, band.h * 0.52, kWhite, a.lw * 0.6, band.w * 0.92});
  };
  table["badge"] = [](const DrawArgs& a) {
    // Kept well inside its picture: the screens put it at the corners of buttons near the edge.
    const double r = a.w * 0.36;
    blob(a.cr, a.w / 2, a.h / 2, r + a.lw, r + a.lw, kWhite, a.lw);
    blob(a.cr, a.w / 2, a.h / 2, r - a.lw, r - a.lw, ui::named("red"), 0.01);
    drawText(a.cr, a.text("text"), a.w / 2, a.h / 2, {Font::Rounded, r * 1.4, kWhite, 0, 0});
  };
  table["help"] = [](const DrawArgs& a) {
    const bool tail = a.text("tail") == "right";
    bubble(a.cr, a.w, a.h, tail, a.lw);
    const std::string text = a.text("text");
    const Rgb orange = ui::named("orange");
    if (a.w > a.h * 1.5) {
      // Wide: the picture on the left, the words beside it.
      const double r = a.h * 0.3, cx = a.h * 0.45, cy = a.h * 0.47;
      blob(a.cr, cx, cy + a.lw * 1.5, r, r, orange.darker(0.3), a.lw);
      blob(a.cr, cx, cy, r, r, orange, a.lw);
      drawIcon(a.cr, a.text("icon"), cx, cy, r * 1.3, a.lw);
      const double left = a.h * 0.85, right = (tail ? a.w - a.h * 0.26 : a.w) - a.lw * 6;
      textLines(a.cr, text, (left + right) / 2, a.h * 0.47, a.h * 0.15, right - left, ui::kLetter);
      return;
    }
    // Narrow: the picture above the words.
    const double bw = tail ? a.w - a.h * 0.26 : a.w;
    const double r = a.h * 0.17, cx = bw / 2, cy = a.h * 0.27;
    blob(a.cr, cx, cy + a.lw * 1.5, r, r, orange.darker(0.3), a.lw);
    blob(a.cr, cx, cy, r, r, orange, a.lw);
    drawIcon(a.cr, a.text("icon"), cx, cy, r * 1.3, a.lw);
    textLines(a.cr, text, cx, a.h * 0.66, a.h * 0.13, bw - a.lw * 10, ui::kLetter);
  };
  table["slot_panel"] = [](const DrawArgs& a) {
    const double rim = 14;
    woodFrame(a.cr, 0, 0, a.w, a.h, 24, rim, ui::kWoodLight, a.lw);
    const auto centre = a.data.at("centre");
    for (const auto& slot : a.data.at("slots")) {
      const double x = slot[0].get<double>() - centre[0].get<double>() + a.w / 2;
      box(a.cr, x - 80, a.h / 2 - 72, 160, 144, 18, ui::kPaper, a.lw);
      setColour(a.cr, ui::kWoodDark, 0.5);
      cairo_set_line_width(a.cr, a.lw * 0.6);
      const double dash[] = {6, 6};
      cairo_set_dash(a.cr, dash, 2, 0);
      roundedRect(a.cr, x - 68, a.h / 2 - 60, 136, 120, 12);
      cairo_stroke(a.cr);
      cairo_set_dash(a.cr, nullptr, 0, 0);
    }
  };
}

}  // namespace assetgen
