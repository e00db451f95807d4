#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"

namespace assetgen {

// The lines of a backdrop: a little thinner than a part's.
double sceneryInk(double w, double h) { return inkWidth(w, h) * 0.8; }

void gradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top,
              const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void hills(cairo_t* cr, double w, double h, double horizon, const Rgb& far, const Rgb& near) {
  cairo_move_to(cr, 0, horizon);
  for (int i = 0; i <= 8; ++i)
    cairo_curve_to(cr, w * (i + 0.3) / 8, horizon - h * 0.08, w * (i + 0.7) / 8, horizon - h * 0.08,
                   w * (i + 1) / 8, horizon + (i % 2 ? h * 0.01 : -h * 0.02));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  setColour(cr, far);
  cairo_fill(cr);
  gradient(cr, 0, horizon + h * 0.04, w, h - horizon, near, near.darker(0.12));
}

void flowers(cairo_t* cr, double w, double y0, double y1, int count, unsigned seed, double lw) {
  const Rgb colours[4] = {Rgb::hex(0xf29bc8), Rgb::hex(0xffffff), Rgb::hex(0xf2c14e),
                          Rgb::hex(0xd9534f)};
  unsigned state = seed;
  auto next = [&] {
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 10000 / 10000.0;
  };
  for (int i = 0; i < count; ++i) {
    const double x = next() * w, y = y0 + next() * (y1 - y0), r = 3 + next() * 4;
    blob(cr, x, y, r, r, colours[i % 4], lw * 0.5);
    blob(cr, x, y, r * 0.35, r * 0.35, Rgb::hex(0xf2a83a), 0.3);
  }
}

namespace {

void sky(cairo_t* cr, double w, double h, bool night = false) {
  if (night)
    gradient(cr, 0, 0, w, h, Rgb::hex(0x2c3e75), Rgb::hex(0x6a5f9e));
  else
    gradient(cr, 0, 0, w, h, Rgb::hex(0x8fd0f2), Rgb::hex(0xe6f6fb));
}

void cloud(cairo_t* cr, double x, double y, double s, double lw) {
  const Rgb white = Rgb::hex(0xffffff);
  cairo_new_path(cr);
  ellipse(cr, x, y, s, s * 0.55);
  ellipse(cr, x + s * 0.8, y + s * 0.1, s * 0.7, s * 0.45);
  ellipse(cr, x - s * 0.8, y + s * 0.12, s * 0.6, s * 0.4);
  setColour(cr, white, 0.9);
  cairo_fill(cr);
  (void)lw;
}

void sun(cairo_t* cr, double x, double y, double r, double lw) {
  setColour(cr, Rgb::hex(0xfff3b0), 0.6);
  ellipse(cr, x, y, r * 1.5, r * 1.5);
  cairo_fill(cr);
  blob(cr, x, y, r, r, Rgb::hex(0xffd54a), lw);
}

void tree(cairo_t* cr, double x, double base, double s, const Rgb& leaf, double lw) {
  box(cr, x - s * 0.12, base - s * 1.2, s * 0.24, s * 1.2, s * 0.05, Rgb::hex(0x8a5a2b), lw);
  blob(cr, x, base - s * 1.45, s * 0.75, s * 0.6, leaf, lw);
  blob(cr, x - s * 0.45, base - s * 1.15, s * 0.45, s * 0.38, leaf.darker(0.06), lw);
  blob(cr, x + s * 0.45, base - s * 1.2, s * 0.48, s * 0.38, leaf.lighter(0.06), lw);
}

void palace(cairo_t* cr, double x, double base, double s, double lw) {
  const Rgb wall = Rgb::hex(0xf7e3b5), roof = Rgb::hex(0xc0533a), gold = Rgb::hex(0xf2c14e);
  box(cr, x - s, base - s * 0.9, s * 2, s * 0.9, 4, wall, lw);
  for (int tier = 0; tier < 3; ++tier) {
    const double half = s * (1.15 - tier * 0.3), y = base - s * (0.9 + tier * 0.38);
    cairo_move_to(cr, x - half, y);
    cairo_line_to(cr, x - half * 0.7, y - s * 0.36);
    cairo_line_to(cr, x + half * 0.7, y - s * 0.36);
    cairo_line_to(cr, x + half, y);
    cairo_close_path(cr);
    fillInk(cr, roof, lw);
  }
  blob(cr, x, base - s * 2.08, s * 0.08, s * 0.08, gold, lw);
  box(cr, x - s * 0.18, base - s * 0.5, s * 0.36, s * 0.5, s * 0.18, Rgb::hex(0x8a5a2b), lw);
  for (int side : {-1, 1})
    for (int i = 1; i <= 2; ++i)
      box(cr, x + side * s * (0.2 + i * 0.25) - s * 0.08, base - s * 0.65, s * 0.16, s * 0.25,
          s * 0.08, Rgb::hex(0x6fa8dc), lw);
}

void house(cairo_t* cr, double x, double base, double s, double lw) {
  const Rgb wall = Rgb::hex(0xd9b07a), roof = Rgb::hex(0x8a5a2b);
  for (double px : {-0.8, 0.8})
    box(cr, x + px * s - s * 0.05, base - s * 0.15, s * 0.1, s * 0.15, 2, Rgb::hex(0x6b4420), lw);
  box(cr, x - s, base - s * 0.85, s * 2, s * 0.7, 4, wall, lw);
  cairo_move_to(cr, x - s * 1.25, base - s * 0.8);
  cairo_line_to(cr, x, base - s * 1.55);
  cairo_line_to(cr, x + s * 1.25, base - s * 0.8);
  cairo_close_path(cr);
  fillInk(cr, roof, lw);
  box(cr, x - s * 0.2, base - s * 0.6, s * 0.4, s * 0.45, 3, Rgb::hex(0x6b4420), lw);
  box(cr, x + s * 0.45, base - s * 0.65, s * 0.35, s * 0.25, 3, Rgb::hex(0xf7e3a3), lw);
}

void interior(cairo_t* cr, double w, double h, const Rgb& wall, const Rgb& floor, double lw) {
  gradient(cr, 0, 0, w, h * 0.7, wall.lighter(0.15), wall);
  gradient(cr, 0, h * 0.7, w, h * 0.3, floor, floor.darker(0.15));
  setColour(cr, floor.darker(0.25));
  cairo_set_line_width(cr, lw * 0.6);
  for (double x = -w; x < 2 * w; x += w / 10) {
    cairo_move_to(cr, w / 2 + (x - w / 2) * 0.6, h * 0.7);
    cairo_line_to(cr, x, h);
  }
  cairo_stroke(cr);
  box(cr, -lw, h * 0.68, w + 2 * lw, h * 0.03, 0, wall.darker(0.25), lw);
}

void column(cairo_t* cr, double x, double top, double bottom, double s, double lw) {
  const Rgb stone = Rgb::hex(0xf2e6c8);
  box(cr, x - s * 0.5, top, s, bottom - top, 3, stone, lw);
  box(cr, x - s * 0.7, top - s * 0.25, s * 1.4, s * 0.3, 3, Rgb::hex(0xf2c14e), lw);
  box(cr, x - s * 0.7, bottom - s * 0.3, s * 1.4, s * 0.3, 3, Rgb::hex(0xf2c14e), lw);
}

void window(cairo_t* cr, double x, double y, double w, double h, bool night, double lw) {
  box(cr, x, y, w, h, w * 0.5, Rgb::hex(0x8a5a2b), lw);
  box(cr, x + w * 0.1, y + w * 0.1, w * 0.8, h - w * 0.2, w * 0.4,
      night ? Rgb::hex(0x2c3e75) : Rgb::hex(0xbfe3ff), lw);
  if (night) blob(cr, x + w * 0.6, y + h * 0.3, w * 0.12, w * 0.12, Rgb::hex(0xfff3b0), lw * 0.5);
}

void curtains(cairo_t* cr, double w, double h, const Rgb& colour, double lw) {
  for (int side : {0, 1}) {
    const double x = side ? w : 0, dir = side ? -1 : 1;
    cairo_move_to(cr, x, -lw);
    cairo_line_to(cr, x + dir * w * 0.14, -lw);
    cairo_curve_to(cr, x + dir * w * 0.06, h * 0.3, x + dir * w * 0.09, h * 0.5, x + dir * w * 0.04,
                   h * 0.68);
    cairo_line_to(cr, x, h * 0.68);
    cairo_close_path(cr);
    fillInk(cr, colour, lw);
  }
  box(cr, -lw, -lw, w + 2 * lw, h * 0.05, 0, colour.darker(0.15), lw);
}

void crowd(cairo_t* cr, double w, double y, double s, double lw) {
  const Rgb colours[5] = {Rgb::hex(0xe07b39), Rgb::hex(0x4a7fc1), Rgb::hex(0x4f9d57),
                          Rgb::hex(0x8e6bb0), Rgb::hex(0xd9534f)};
  int i = 0;
  for (double x = s * 0.6; x < w; x += s * 1.1, ++i) {
    const double yy = y + (i % 2) * s * 0.3;
    box(cr, x - s * 0.45, yy, s * 0.9, s * 1.2, s * 0.35, colours[i % 5], lw);
    blob(cr, x, yy - s * 0.15, s * 0.32, s * 0.32, Rgb::hex(0xd9a06b), lw);
  }
}

void waterfall(cairo_t* cr, double w, double h, double lw) {
  const Rgb rock = Rgb::hex(0x8e8e96);
  cairo_move_to(cr, w * 0.3, 0);
  cairo_line_to(cr, w * 0.3, h * 0.25);
  cairo_curve_to(cr, w * 0.2, h * 0.4, w * 0.25, h * 0.55, w * 0.15, h * 0.7);
  cairo_line_to(cr, w * 0.85, h * 0.7);
  cairo_curve_to(cr, w * 0.75, h * 0.5, w * 0.8, h * 0.35, w * 0.7, h * 0.25);
  cairo_line_to(cr, w * 0.7, 0);
  cairo_close_path(cr);
  fillInk(cr, rock, lw);
  gradient(cr, w * 0.42, h * 0.12, w * 0.18, h * 0.6, Rgb::hex(0xbfe3ff), Rgb::hex(0x8fd0f2));
  setColour(cr, Rgb::hex(0xffffff), 0.8);
  cairo_set_line_width(cr, lw * 1.2);
  for (double x = w * 0.44; x < w * 0.59; x += w * 0.03) {
    cairo_move_to(cr, x, h * 0.14);
    cairo_line_to(cr, x, h * 0.7);
  }
  cairo_stroke(cr);
  blob(cr, w * 0.51, h * 0.71, w * 0.16, h * 0.04, Rgb::hex(0xffffff), lw * 0.6);
}

void meadow(cairo_t* cr, double w, double h, const std::string& scene) {
  const double lw = sceneryInk(w, h);
  flowers(cr, w, h * 0.72, h * 0.98, 40, static_cast<unsigned>(scene.size()) * 31u, lw);
}

void daySky(cairo_t* cr, double w, double h) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  sky(cr, w, h, false);
  sun(cr, w * 0.88, h * 0.12, 40 * s, lw);
  cloud(cr, w * 0.2, h * 0.12, 50 * s, lw);
  cloud(cr, w * 0.62, h * 0.2, 40 * s, lw);
}

void indoors(cairo_t* cr, double w, double h, const std::string& scene) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  const bool night = scene == "throne_room_night";
  const Rgb wall = scene == "bedroom" ? Rgb::hex(0xf2d7b6) : Rgb::hex(0xf0dcc0);
  interior(cr, w, h, night ? wall.darker(0.25) : wall, Rgb::hex(0xc99a66), lw);
  if (scene == "bedroom") {
    window(cr, w * 0.12, h * 0.1, w * 0.14, h * 0.3, false, lw);
    window(cr, w * 0.45, h * 0.08, w * 0.12, h * 0.26, false, lw);
    curtains(cr, w, h, Rgb::hex(0xa0449c), lw);
    return;
  }
  for (double x : {0.06, 0.32, 0.68, 0.94}) column(cr, w * x, h * 0.08, h * 0.7, 46 * s, lw);
  window(cr, w * 0.44, h * 0.12, w * 0.12, h * 0.3, night, lw);
  cairo_move_to(cr, w * 0.4, h);
  cairo_line_to(cr, w * 0.46, h * 0.7);
  cairo_line_to(cr, w * 0.54, h * 0.7);
  cairo_line_to(cr, w * 0.6, h);
  cairo_close_path(cr);
  fillInk(cr, Rgb::hex(0xc8323c), lw);
  if (scene != "palace_hall") {
    box(cr, w * 0.42, h * 0.36, w * 0.16, h * 0.36, 20 * s, Rgb::hex(0xd4a13a), lw);
    box(cr, w * 0.445, h * 0.42, w * 0.11, h * 0.22, 12 * s, Rgb::hex(0xc8323c), lw);
  }
}

void woods(cairo_t* cr, double w, double h, const std::string& scene) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  daySky(cr, w, h);
  hills(cr, w, h, h * 0.45, Rgb::hex(0x7fb86a), Rgb::hex(0x6aa84f));
  for (int i = 0; i < 7; ++i)
    tree(cr, w * (0.07 + i * 0.145), h * 0.62, (80 + (i % 3) * 20) * s,
         Rgb::hex(i % 2 ? 0x4f9d57 : 0x5daa3c), lw);
  if (scene == "waterfall") waterfall(cr, w, h * 0.9, lw);
}

void arena(cairo_t* cr, double w, double h, const std::string&) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  daySky(cr, w, h);
  hills(cr, w, h, h * 0.5, Rgb::hex(0x9bd35a), Rgb::hex(0xd9b07a));
  crowd(cr, w, h * 0.38, 46 * s, lw);
  box(cr, -lw, h * 0.52, w + 2 * lw, h * 0.06, 6, Rgb::hex(0xa8703a), lw);
  for (double x = 20 * s; x < w; x += 90 * s)
    box(cr, x, h * 0.48, 14 * s, h * 0.16, 4, Rgb::hex(0x8a5a2b), lw);
  blob(cr, w * 0.55, h * 0.85, w * 0.35, h * 0.1, Rgb::hex(0xe8c99a), lw);
}

void openCountry(cairo_t* cr, double w, double h) {
  daySky(cr, w, h);
  hills(cr, w, h, h * 0.55, Rgb::hex(0x9bd35a), Rgb::hex(0x7cc242));
}

void palaceGrounds(cairo_t* cr, double w, double h, const std::string& scene) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  openCountry(cr, w, h);
  palace(cr, w * (scene == "menu" ? 0.78 : 0.55), h * 0.58, (scene == "menu" ? 120 : 170) * s, lw);
  tree(cr, w * 0.26, h * 0.62, 110 * s, Rgb::hex(0x5daa3c), lw);
  tree(cr, w * 0.92, h * 0.6, 80 * s, Rgb::hex(0x4f9d57), lw);
  meadow(cr, w, h, scene);
}

void homestead(cairo_t* cr, double w, double h, const std::string& scene) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  openCountry(cr, w, h);
  house(cr, w * 0.56, h * 0.62, 150 * s, lw);
  if (scene == "village") {
    // A tall cassava stalk beside the path, the one the boy cuts.
    band(cr, w * 0.282, h * 0.72, w * 0.28, h * 0.36, 10 * s, Rgb::hex(0x6b8e3a), lw);
    for (int i = 0; i < 4; ++i) {
      const double y = h * (0.42 + i * 0.07), dir = i % 2 ? 1 : -1;
      cairo_move_to(cr, w * 0.28, y);
      cairo_curve_to(cr, w * 0.28 + dir * 30 * s, y - 30 * s, w * 0.28 + dir * 60 * s, y - 10 * s,
                     w * 0.28 + dir * 70 * s, y + 5 * s);
      cairo_curve_to(cr, w * 0.28 + dir * 40 * s, y + 5 * s, w * 0.28 + dir * 20 * s, y + 5 * s,
                     w * 0.28, y);
      fillInk(cr, Rgb::hex(0x7cc242), lw);
    }
  }
  tree(cr, w * 0.14, h * 0.6, 90 * s, Rgb::hex(0x5daa3c), lw);
  tree(cr, w * 0.88, h * 0.58, 100 * s, Rgb::hex(0x4f9d57), lw);
  if (scene == "yard") {
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2 * s);
    cairo_move_to(cr, w * 0.62, h * 0.38);
    cairo_curve_to(cr, w * 0.72, h * 0.42, w * 0.82, h * 0.42, w * 0.95, h * 0.38);
    cairo_stroke(cr);
  }
  meadow(cr, w, h, scene);
}

}  // namespace

void addStoryScenery(SceneryTable& table) {
  for (const char* scene : {"bedroom", "palace_hall", "throne_room", "throne_room_night"})
    table[scene] = indoors;
  table["forest"] = table["waterfall"] = woods;
  table["arena"] = arena;
  table["palace_garden"] = table["menu"] = palaceGrounds;
  table["village"] = table["yard"] = homestead;
}

void drawScenery(cairo_t* cr, const std::string& scene, double w, double h) {
  static const SceneryTable table = [] {
    SceneryTable t;
    addStoryScenery(t);
    addStoryBackdrops(t);
    addScreenScenery(t);
    return t;
  }();
  const auto found = table.find(scene);
  if (found != table.end()) return found->second(cr, w, h, scene);
  openCountry(cr, w, h);
  meadow(cr, w, h, scene);
}

void drawForeground(cairo_t* cr, const std::string& scene, double w, double h) {
  const double lw = 2.5;
  if (scene == "forest") {
    for (int side : {0, 1}) {
      const double x = side ? w - 40 : 40;
      box(cr, x - 30, -lw, 60, h + 2 * lw, 10, Rgb::hex(0x7a4a2a), lw);
      blob(cr, x, 60, 110, 90, Rgb::hex(0x3f8a45), lw);
    }
    for (double x = 0; x <= w; x += 120)
      blob(cr, x, h - 20, 90, 60, Rgb::hex(static_cast<int>(x / 120) % 2 ? 0x4f9d57 : 0x3f8a45),
           lw);
    return;
  }
  // A low band of grass, so that what stands behind it keeps its feet in view.
  const Rgb grass = scene == "waterfall" ? Rgb::hex(0x5daa3c) : Rgb::hex(0x6fba4a);
  const double band = std::min(h * 0.55, 56.0), top = h - band;
  cairo_move_to(cr, -lw, top + band * 0.3);
  for (int i = 0; i < 16; ++i)
    cairo_curve_to(cr, w * (i + 0.3) / 16, top + (i % 2 ? 0 : band * 0.15), w * (i + 0.7) / 16,
                   top + (i % 2 ? 0 : band * 0.15), w * (i + 1) / 16, top + band * 0.3);
  cairo_line_to(cr, w + lw, h + lw);
  cairo_line_to(cr, -lw, h + lw);
  cairo_close_path(cr);
  fillInk(cr, grass, lw);
  if (scene == "waterfall") {
    gradient(cr, w * 0.3, h - band * 0.45, w * 0.45, band * 0.45, Rgb::hex(0x8fd0f2),
             Rgb::hex(0x6fa8dc));
    for (double x : {0.08, 0.9}) blob(cr, w * x, h - band * 0.6, 80, 34, Rgb::hex(0x8e8e96), lw);
  } else {
    for (double x = 30; x < w; x += 160)
      blob(cr, x, top + band * 0.35, 40, band * 0.3, Rgb::hex(0x4f9d57), lw);
  }
  unsigned seed = static_cast<unsigned>(scene.size());
  for (int i = 0; i < 24; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double x = (seed >> 8) % 1024 / 1024.0 * w;
    const double y = top + band * (0.45 + ((seed >> 4) % 40) / 100.0);
    blob(cr, x, y, 5, 5, i % 2 ? Rgb::hex(0xf29bc8) : Rgb::hex(0xffffff), 1);
  }
}
}  // namespace assetgen
