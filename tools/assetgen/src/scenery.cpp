/*
 * Paints a scene's backdrop, and separately the strip that lies over the parts, back to front on
 * the caller's cairo context. drawScenery looks the name up in a table filled by addStoryBackdrops
 * and addScreenScenery, and falls back to sky, hills and flowers when it is missing.
 * drawForeground does not use that table: it compares the name itself. Scattered flowers come from
 * a seeded generator, so the same name and size repeat the same picture.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"

namespace assetgen {

// The lines of a backdrop: a little thinner than a part's.
double sceneryInk(double w, double h) { return inkWidth(w, h) * 0.8; }

void gradient(cairo_t* cr, double x, double y, double w, double h, const Rgb& top,
              const Rgb& bottom) {
  // The pattern runs in absolute y, so its ends must match the rectangle's. It stays the context's
  // source afterwards: set a colour again before the next fill.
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
  // Nine humps, each an eighth of w wide, so the last ends at 9/8 of w, beyond the right edge. The
  // joints alternate between 0.02 h above the horizon and 0.01 h below it.
  for (int i = 0; i <= 8; ++i)
    cairo_curve_to(cr, w * (i + 0.3) / 8, horizon - h * 0.08, w * (i + 0.7) / 8, horizon - h * 0.08,
                   w * (i + 1) / 8, horizon + (i % 2 ? h * 0.01 : -h * 0.02));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  setColour(cr, far);
  cairo_fill(cr);
  // With h 1000 and horizon 550 this covers 590 to 1040, leaving a strip of the far colour under
  // the crest and running off the bottom.
  gradient(cr, 0, horizon + h * 0.04, w, h - horizon, near, near.darker(0.12));
}

void flowers(cairo_t* cr, double w, double y0, double y1, int count, unsigned seed, double lw) {
  const Rgb colours[4] = {Rgb::hex(0xf29bc8), Rgb::hex(0xffffff), Rgb::hex(0xf2c14e),
                          Rgb::hex(0xd9534f)};
  unsigned state = seed;
  auto next = [&] {
    // Unsigned overflow wraps, which the generator relies on. The shift drops the low bits, which
    // repeat soonest; the result runs from 0 to 0.9999.
    state = state * 1103515245u + 12345u;
    return (state >> 8) % 10000 / 10000.0;
  };
  for (int i = 0; i < count; ++i) {
    // Three draws per flower, in this order; one more or fewer would move every later flower.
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
  // One fill for all three ellipses keeps the overlaps at the same opacity; separate fills would
  // show them as denser patches.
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

void meadow(cairo_t* cr, double w, double h, const std::string& scene) {
  const double lw = sceneryInk(w, h);
  // The seed depends on the name's length alone: any six-letter name gives 186 and the same
  // scatter.
  flowers(cr, w, h * 0.72, h * 0.98, 40, static_cast<unsigned>(scene.size()) * 31u, lw);
}

void daySky(cairo_t* cr, double w, double h) {
  const double lw = sceneryInk(w, h), s = w / 1024.0;
  sky(cr, w, h, false);
  sun(cr, w * 0.88, h * 0.12, 40 * s, lw);
  cloud(cr, w * 0.2, h * 0.12, 50 * s, lw);
  cloud(cr, w * 0.62, h * 0.2, 40 * s, lw);
}

void openCountry(cairo_t* cr, double w, double h) {
  daySky(cr, w, h);
  hills(cr, w, h, h * 0.55, Rgb::hex(0x9bd35a), Rgb::hex(0x7cc242));
}

}  // namespace

void drawScenery(cairo_t* cr, const std::string& scene, double w, double h) {
  // Built once, on the first call. The screens are added second, so they would win if both used
  // the same name.
  static const SceneryTable table = [] {
    SceneryTable t;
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
  // The band is 56 high from a height of about 102 up; below that it shrinks, so h 80 gives 44.
  const double band = std::min(h * 0.55, 56.0), top = h - band;
  cairo_move_to(cr, -lw, top + band * 0.3);
  for (int i = 0; i < 16; ++i)
    cairo_curve_to(cr, w * (i + 0.3) / 16, top + (i % 2 ? 0 : band * 0.15), w * (i + 0.7) / 16,
                   top + (i % 2 ? 0 : band * 0.15), w * (i + 1) / 16, top + band * 0.3);
  // The sides and bottom are pushed out by lw so that their outline falls outside the strip and
  // only the grass tops show ink.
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
    // The flowers keep to between 0.45 and 0.84 of the band, below the wavy edge.
    const double y = top + band * (0.45 + ((seed >> 4) % 40) / 100.0);
    blob(cr, x, y, 5, 5, i % 2 ? Rgb::hex(0xf29bc8) : Rgb::hex(0xffffff), 1);
  }
}
}  // namespace assetgen
