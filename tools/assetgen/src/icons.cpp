#include "icons.h"

#include <cmath>
#include <map>

#include "canvas.h"

namespace assetgen {

namespace {

const Rgb kWhite = Rgb::hex(0xffffff);

// Where one pictogram goes, and the strokes they share.
struct Pen {
  cairo_t* cr;
  double cx, cy, s, lw;

  double x(double f) const { return cx + s * f; }
  double y(double f) const { return cy + s * f; }
  void move(double fx, double fy) const { cairo_move_to(cr, x(fx), y(fy)); }
  void line(double fx, double fy) const { cairo_line_to(cr, x(fx), y(fy)); }
  // A white stroke of the current path with an ink edge.
  void strokeWhite(double width) const {
    cairo_set_line_width(cr, s * width + lw * 2);
    setColour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * width);
    setColour(cr, kWhite);
    cairo_stroke(cr);
  }
  void fillWhite() const {
    cairo_close_path(cr);
    fillInk(cr, kWhite, lw);
  }
  // The diagonal bar over an icon that is switched off.
  void strikeOut() const {
    move(-0.45, -0.45);
    line(0.45, 0.45);
    strokeWhite(0.1);
  }
};

void play(const Pen& p) {
  p.move(-0.35, -0.45);
  p.line(0.45, 0);
  p.line(-0.35, 0.45);
  p.fillWhite();
}

void book(const Pen& p) {
  for (int side : {-1, 1}) {
    p.move(0, -0.3);
    cairo_curve_to(p.cr, p.x(side * 0.2), p.y(-0.45), p.x(side * 0.4), p.y(-0.4), p.x(side * 0.5),
                   p.y(-0.35));
    p.line(side * 0.5, 0.4);
    cairo_curve_to(p.cr, p.x(side * 0.3), p.y(0.35), p.x(side * 0.15), p.y(0.38), p.x(0),
                   p.y(0.45));
    p.fillWhite();
  }
}

void lock(const Pen& p, bool shut) {
  cairo_arc(p.cr, p.cx, p.y(-0.1), p.s * 0.25, M_PI, shut ? 2 * M_PI : 1.6 * M_PI);
  p.strokeWhite(0.1);
  box(p.cr, p.x(-0.35), p.y(-0.1), p.s * 0.7, p.s * 0.5, p.s * 0.08, kWhite, p.lw);
}

void music(const Pen& p, bool on) {
  blob(p.cr, p.x(-0.22), p.y(0.28), p.s * 0.15, p.s * 0.12, kWhite, p.lw);
  blob(p.cr, p.x(0.25), p.y(0.2), p.s * 0.15, p.s * 0.12, kWhite, p.lw);
  p.move(-0.1, 0.28);
  p.line(-0.1, -0.35);
  p.line(0.37, -0.45);
  p.line(0.37, 0.2);
  p.strokeWhite(0.08);
  if (!on) p.strikeOut();
}

void close(const Pen& p) {
  p.move(-0.3, -0.3);
  p.line(0.3, 0.3);
  p.move(0.3, -0.3);
  p.line(-0.3, 0.3);
  p.strokeWhite(0.14);
}

void star(const Pen& p) {
  starPath(p.cr, p.cx, p.cy, p.s * 0.5, p.s * 0.22, 5);
  fillInk(p.cr, Rgb::hex(0xffe066), p.lw);
}

void exitDoor(const Pen& p) {
  box(p.cr, p.x(-0.4), p.y(-0.45), p.s * 0.45, p.s * 0.9, 3, kWhite, p.lw);
  p.move(-0.05, 0);
  p.line(0.45, 0);
  p.move(0.3, -0.15);
  p.line(0.45, 0);
  p.line(0.3, 0.15);
  p.strokeWhite(0.1);
}

void turnBack(const Pen& p) {
  cairo_arc(p.cr, p.cx, p.cy, p.s * 0.32, M_PI * 0.9, M_PI * 2.5);
  p.strokeWhite(0.12);
  p.move(-0.5, -0.05);
  p.line(-0.3, 0.2);
  p.line(-0.12, -0.05);
  p.fillWhite();
}

void download(const Pen& p) {
  p.move(0, -0.4);
  p.line(0, 0.15);
  p.move(-0.25, -0.05);
  p.line(0, 0.2);
  p.line(0.25, -0.05);
  p.move(-0.4, 0.4);
  p.line(0.4, 0.4);
  p.strokeWhite(0.1);
}

void grid(const Pen& p) {
  for (int i = 0; i < 4; ++i)
    box(p.cr, p.x(-0.4 + (i % 2) * 0.45), p.y(-0.4 + (i / 2) * 0.45), p.s * 0.35, p.s * 0.35,
        p.s * 0.08, kWhite, p.lw);
}

void mail(const Pen& p) {
  box(p.cr, p.x(-0.45), p.y(-0.3), p.s * 0.9, p.s * 0.6, p.s * 0.06, kWhite, p.lw);
  p.move(-0.42, -0.26);
  p.line(0, 0.05);
  p.line(0.42, -0.26);
  setColour(p.cr, kInk);
  cairo_set_line_width(p.cr, p.lw);
  cairo_stroke(p.cr);
}

void people(const Pen& p) {
  for (int side : {-1, 1}) {
    blob(p.cr, p.x(side * 0.2), p.y(-0.2), p.s * 0.16, p.s * 0.16, kWhite, p.lw);
    cairo_arc(p.cr, p.x(side * 0.2), p.y(0.35), p.s * 0.25, M_PI, 2 * M_PI);
    p.fillWhite();
  }
}

void home(const Pen& p) {
  p.move(-0.45, 0);
  p.line(0, -0.45);
  p.line(0.45, 0);
  p.line(0.3, 0);
  p.line(0.3, 0.4);
  p.line(-0.3, 0.4);
  p.line(-0.3, 0);
  p.fillWhite();
  box(p.cr, p.x(-0.09), p.y(0.12), p.s * 0.18, p.s * 0.28, 2, Rgb::hex(0xf59a3c), p.lw * 0.6);
}

void voice(const Pen& p, bool on) {
  p.move(-0.45, -0.15);
  p.line(-0.25, -0.15);
  p.line(0, -0.4);
  p.line(0, 0.4);
  p.line(-0.25, 0.15);
  p.line(-0.45, 0.15);
  p.fillWhite();
  if (on) {
    for (double r : {0.22, 0.38}) {
      cairo_arc(p.cr, p.x(0.05), p.cy, p.s * r, -M_PI / 4, M_PI / 4);
      p.strokeWhite(0.07);
    }
    return;
  }
  p.move(0.12, -0.2);
  p.line(0.45, 0.2);
  p.move(0.45, -0.2);
  p.line(0.12, 0.2);
  p.strokeWhite(0.08);
}

void text(const Pen& p, bool on) {
  box(p.cr, p.x(-0.42), p.y(-0.35), p.s * 0.84, p.s * 0.7, p.s * 0.1, kWhite, p.lw);
  setColour(p.cr, kInk);
  cairo_set_line_width(p.cr, p.s * 0.06);
  for (int i = 0; i < 3; ++i) {
    p.move(-0.28, -0.18 + i * 0.18);
    p.line(0.28, -0.18 + i * 0.18);
  }
  cairo_stroke(p.cr);
  if (!on) p.strikeOut();
}

void puzzle(const Pen& p) {
  box(p.cr, p.x(-0.35), p.y(-0.3), p.s * 0.6, p.s * 0.6, p.s * 0.06, kWhite, p.lw);
  blob(p.cr, p.x(0.3), p.cy, p.s * 0.13, p.s * 0.13, kWhite, p.lw);
  blob(p.cr, p.x(-0.05), p.y(-0.35), p.s * 0.13, p.s * 0.13, kWhite, p.lw);
}

void magnifier(const Pen& p) {
  blob(p.cr, p.x(-0.1), p.y(-0.1), p.s * 0.3, p.s * 0.3, Rgb::hex(0xbfe3ff), p.lw * 1.5);
  band(p.cr, p.x(0.12), p.y(0.12), p.x(0.42), p.y(0.42), p.s * 0.12, Rgb::hex(0x8a5a2b), p.lw);
}

void clock(const Pen& p) {
  blob(p.cr, p.cx, p.cy, p.s * 0.45, p.s * 0.45, kWhite, p.lw);
  setColour(p.cr, kInk);
  cairo_set_line_width(p.cr, p.lw * 1.2);
  cairo_move_to(p.cr, p.cx, p.cy);
  p.line(0, -0.3);
  cairo_move_to(p.cr, p.cx, p.cy);
  p.line(0.2, 0.05);
  cairo_stroke(p.cr);
}

using IconDrawer = void (*)(const Pen&);

const std::map<std::string, IconDrawer>& icons() {
  static const std::map<std::string, IconDrawer> table = {
      {"play", play},
      {"arrow_right", play},
      {"book", book},
      {"lock", [](const Pen& p) { lock(p, true); }},
      {"unlock", [](const Pen& p) { lock(p, false); }},
      {"music_on", [](const Pen& p) { music(p, true); }},
      {"music_off", [](const Pen& p) { music(p, false); }},
      {"close", close},
      {"star", star},
      {"exit", exitDoor},
      {"undo", turnBack},
      {"replay", turnBack},
      {"download", download},
      {"grid", grid},
      {"mail", mail},
      {"people", people},
      {"home", home},
      {"voice_on", [](const Pen& p) { voice(p, true); }},
      {"voice_off", [](const Pen& p) { voice(p, false); }},
      {"text_on", [](const Pen& p) { text(p, true); }},
      {"text_off", [](const Pen& p) { text(p, false); }},
      {"puzzle", puzzle},
      {"magnifier", magnifier},
      {"clock", clock},
  };
  return table;
}

}  // namespace

void drawIcon(cairo_t* cr, const std::string& name, double cx, double cy, double s, double lw) {
  const auto found = icons().find(name);
  if (found == icons().end()) return;
  setColour(cr, kWhite);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  found->second({cr, cx, cy, s, lw});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace assetgen
