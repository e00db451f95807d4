/*
 * Fills a table with named drawing functions for the buttons, signs, logos, icons and panels of
 * the interface. Every entry here is a captureless lambda, so it keeps nothing between calls: the
 * cairo context, size, line width and settings reach it in DrawArgs. Layouts are mostly fractions
 * of the width and height, and shapes are painted back to front, so the order of calls decides
 * what covers what. Transforms and clips sit between cairo_save and cairo_restore, because the
 * context would otherwise carry them into later drawing. The mascot and star helpers are shared by
 * several entries.
 */
#include <algorithm>
#include <cmath>

#include "draw.h"
#include "fonts.h"
#include "frames.h"
#include "icons.h"

namespace assetgen {

namespace {

using ui::kWhite;
using ui::named;

// Draws an outlined star, then a half-transparent white one up and to the left of its centre as a
// shine. With r = 100 the large star has radii 100 and 45, and the shine has radii 35 and 15,
// shifted by 12 each way.
void starBurst(cairo_t* cr, double cx, double cy, double r, const Rgb& colour, double lw) {
  starPath(cr, cx, cy, r, r * 0.45, 5);
  fillInk(cr, colour, lw);
  setColour(cr, kWhite, 0.5);
  starPath(cr, cx - r * 0.12, cy - r * 0.12, r * 0.35, r * 0.15, 5);
  cairo_fill(cr);
}

// The centre given is that of the body, not of the whole figure: the ear tips reach 1.35 r above
// it and the body only 0.95 r below. Callers that want the figure to look centred therefore pass a
// cy below the middle, such as 0.58 of the height.
void nolu(cairo_t* cr, double cx, double cy, double r, bool mouthOpen, double lw) {
  // The brand mascot: a round orange friend with big ears.
  const Style& s = styleFor("nolu");
  // The ears come before the body so that the body covers their lower edges; side mirrors each x
  // about cx.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * r * 0.35, cy - r * 0.8);
    cairo_line_to(cr, cx + side * r * 0.85, cy - r * 1.35);
    cairo_line_to(cr, cx + side * r * 0.9, cy - r * 0.55);
    cairo_close_path(cr);
    fillInk(cr, s.cloth, lw);
  }
  blob(cr, cx, cy, r, r * 0.95, s.cloth, lw);
  blob(cr, cx, cy + r * 0.3, r * 0.6, r * 0.5, s.trim, lw * 0.6);
  for (int side : {-1, 1}) {
    blob(cr, cx + side * r * 0.35, cy - r * 0.2, r * 0.22, r * 0.26, kWhite, lw * 0.8);
    blob(cr, cx + side * r * 0.3, cy - r * 0.15, r * 0.1, r * 0.13, kInk, 0.3);
  }
  blob(cr, cx, cy + r * 0.08, r * 0.1, r * 0.07, s.hair, lw * 0.5);
  if (mouthOpen)
    blob(cr, cx, cy + r * 0.38, r * 0.18, r * 0.14, Rgb::hex(0xc0392b), lw * 0.6);
  else {
    setColour(cr, kInk);
    cairo_set_line_width(cr, lw);
    // With y pointing down, the arc from 36 to 144 degrees is the lower part of the circle, which
    // makes a smile. It needs an empty path, as cairo_arc would join a leftover current point to
    // its start with a straight line.
    cairo_arc(cr, cx, cy + r * 0.2, r * 0.2, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
  }
}

}  // namespace

// The panel drawers go in first and the entries below are added to the same table. The keys are
// the names by which drawers are found, so renaming one here also means changing whatever asks for
// it.
void addInterfaceDrawers(DrawerTable& table) {
  addPanelDrawers(table);
  table["button"] = [](const DrawArgs& a) {
    plate(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, a.h * 0.35, named(a.text("colour")),
          a.lw);
    const std::string ic = a.text("icon");
    const double iconSize = a.h * 0.45;
    // The word is centred in the room the icon leaves it.
    const double left = ic.empty() ? a.h * 0.3 : a.h * 0.42 + iconSize * 0.6 + a.lw;
    // For h = 100, w = 300 and a line width of 4, an icon puts left at 42 + 27 + 4 = 73 and right
    // at 278, so the word is centred at 175.5 with 205 to fill. Without an icon, left is 30 and
    // the centre moves to 154.
    const double right = a.w - a.h * 0.22;
    if (!ic.empty()) drawIcon(a.cr, ic, a.h * 0.42, a.h * 0.45, iconSize, a.lw * 0.8);
    drawText(a.cr, a.text("text"), (left + right) / 2, a.h * 0.44,
             {Font::Rounded, a.h * 0.32, kWhite, a.lw, right - left});
  };
  table["round_button"] = [](const DrawArgs& a) {
    // The margin of 1.5 line widths leaves room for the rim, which sits one line width lower when
    // the button does not turn, and for half its outline.
    const double r = std::min(a.w, a.h) / 2 - a.lw * 1.5;
    const Rgb colour = named(a.text("colour"));
    if (a.flag("turns")) {
      // A button the screen turns: its rim goes all round, so it looks the same at any angle.
      blob(a.cr, a.w / 2, a.h / 2, r, r, colour.darker(0.3), a.lw);
      blob(a.cr, a.w / 2, a.h / 2, r - a.lw * 1.8, r - a.lw * 1.8, colour, a.lw * 0.7);
    } else {
      blob(a.cr, a.w / 2, a.h / 2 + a.lw, r, r, colour.darker(0.3), a.lw);
      // The face is raised and a little flatter than the rim behind it, so the rim shows only
      // below: its bottom edge lies 2.5 line widths under that of the face.
      blob(a.cr, a.w / 2, a.h / 2 - a.lw * 0.5, r, r - a.lw, colour, a.lw);
    }
    setColour(a.cr, kWhite, 0.3);
    ellipse(a.cr, a.w / 2, a.h * 0.33, r * 0.65, r * 0.35);
    cairo_fill(a.cr);
    drawIcon(a.cr, a.text("icon"), a.w / 2, a.h / 2, r * 1.1, a.lw * 0.8);
  };
  table["arrow_button"] = [](const DrawArgs& a) {
    const bool right = a.text("direction") == "right";
    cairo_save(a.cr);
    // The arrow is laid out pointing right. For any other direction the translate and scale map x
    // to w - x, so one set of points serves both ways; the order matters, since scaling first
    // would move the picture off to the wrong side.
    if (!right) {
      cairo_translate(a.cr, a.w, 0);
      cairo_scale(a.cr, -1, 1);
    }
    cairo_move_to(a.cr, a.lw, a.h * 0.3);
    cairo_line_to(a.cr, a.w * 0.55, a.h * 0.3);
    cairo_line_to(a.cr, a.w * 0.55, a.lw);
    cairo_line_to(a.cr, a.w - a.lw, a.h / 2);
    cairo_line_to(a.cr, a.w * 0.55, a.h - a.lw);
    cairo_line_to(a.cr, a.w * 0.55, a.h * 0.7);
    cairo_line_to(a.cr, a.lw, a.h * 0.7);
    cairo_close_path(a.cr);
    fillInk(a.cr, named("orange"), a.lw);
    setColour(a.cr, kWhite, 0.35);
    cairo_rectangle(a.cr, a.lw * 3, a.h * 0.34, a.w * 0.5, a.h * 0.1);
    cairo_fill(a.cr);
    cairo_restore(a.cr);
  };
  table["ribbon"] = [](const DrawArgs& a) {
    const Rgb red = Rgb::hex(0xe05a4f);
    // The two tails are drawn first and run under the band: their inner edges lie at 0.12 and 0.88
    // of the width, while the band covers 0.08 to 0.92.
    for (int side : {-1, 1}) {
      const double x = side < 0 ? a.lw : a.w - a.lw;
      cairo_move_to(a.cr, x, a.h * 0.3);
      cairo_line_to(a.cr, a.w / 2 + side * a.w * 0.38, a.h * 0.3);
      cairo_line_to(a.cr, a.w / 2 + side * a.w * 0.38, a.h - a.lw);
      cairo_line_to(a.cr, x, a.h - a.lw);
      // This point cuts the notch: side * -w turns the offset inwards at both ends, to the right
      // on the left tail and to the left on the right one.
      cairo_line_to(a.cr, x + side * -a.w * 0.05, a.h * 0.65);
      cairo_close_path(a.cr);
      fillInk(a.cr, red.darker(0.2), a.lw);
    }
    box(a.cr, a.w * 0.08, a.lw, a.w * 0.84, a.h * 0.8, a.h * 0.2, red, a.lw);
    drawText(a.cr, a.text("text"), a.w / 2, a.h * 0.4,
             {Font::Rounded, a.h * 0.42, kWhite, a.lw, a.w * 0.76});
  };
  table["title"] = [](const DrawArgs& a) {
    drawText(a.cr, a.text("text"), a.w / 2, a.h * 0.4,
             {Font::Rounded, a.h * 0.5, Rgb::hex(0xffd54a), a.lw * 2, a.w * 0.95});
    drawText(a.cr, a.text("subtitle"), a.w / 2, a.h * 0.8,
             {Font::Rounded, a.h * 0.17, kWhite, a.lw, a.w * 0.9});
  };
  table["text_block"] = [](const DrawArgs& a) {
    const std::string text = a.text("text");
    const auto bar = text.find('|');
    // Without a bar, find gives npos and substr(0, npos) is the whole text, so it is drawn as a
    // single line. Only the first bar splits; a later one stays in the second line as a character.
    drawText(a.cr, text.substr(0, bar), a.w / 2, a.h * 0.32,
             {Font::Rounded, a.h * 0.2, Rgb::hex(0x00446e), 0, a.w * 0.95});
    if (bar != std::string::npos)
      drawText(a.cr, text.substr(bar + 1), a.w / 2, a.h * 0.68,
               {Font::Rounded, a.h * 0.2, Rgb::hex(0x00446e), 0, a.w * 0.95});
  };
  table["word"] = [](const DrawArgs& a) {
    box(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, a.h * 0.3, kWhite, a.lw);
    drawText(a.cr, a.text("text"), a.w / 2, a.h / 2,
             {Font::Rounded, a.h * 0.5, Rgb::hex(0x00446e), 0, a.w * 0.85});
  };
  table["loader"] = [](const DrawArgs& a) {
    // White dots fading round the circle; the scene tints it.
    for (int i = 0; i < 12; ++i) {
      const double t = i * M_PI / 6;
      // Opacity climbs from 0.25 at i = 0, on the right, to 1 at i = 11, going clockwise because y
      // points down.
      setColour(a.cr, kWhite, 0.25 + 0.75 * i / 11.0);
      // Both radii come from the width, so the dots stay round even if the picture is not square.
      ellipse(a.cr, a.w / 2 + std::cos(t) * a.w * 0.36, a.h / 2 + std::sin(t) * a.h * 0.36,
              a.w * 0.07, a.w * 0.07);
      cairo_fill(a.cr);
    }
  };
  table["app_icon"] = [](const DrawArgs& a) {
    // A round picture that the more-stories ring covers at its edge: "disc" is where the ring
    // falls on this picture (centre and radius), as the menu places the two.
    static const unsigned colours[3] = {0x4a9fe0, 0x5cb85c, 0xe05a4f};
    // Variants count from 1, while the colours and the figures below count from 0: variant 2 gives
    // v = 1, the second colour and the rooster.
    const int v = static_cast<int>(a.number("variant", 1)) - 1;
    const auto& disc = a.data.at("disc");
    const double cx = disc[0].get<double>(), cy = disc[1].get<double>(), r = disc[2].get<double>();
    const Rgb colour = Rgb::hex(colours[v % 3]);
    cairo_save(a.cr);
    ellipse(a.cr, cx, cy, r, r);
    // Clipping to the disc keeps the background and any part of the figure that sticks out within
    // the circle. The restore at the end lifts the clip.
    cairo_clip(a.cr);
    // The inner circle has radius 0 and lies 0.4 r above the centre, so the light seems to fall
    // from above and fades to the plain colour at the edge.
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy - r * 0.4, 0, cx, cy, r);
    const Rgb top = colour.lighter(0.35);
    cairo_pattern_add_color_stop_rgb(light, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(light, 1, colour.r, colour.g, colour.b);
    cairo_set_source(a.cr, light);
    cairo_paint(a.cr);
    // The context holds its own reference to a pattern set as its source, so ours can be dropped
    // here.
    cairo_pattern_destroy(light);
    if (v == 0) nolu(a.cr, cx, cy + r * 0.12, r * 0.5, true, a.lw);
    if (v == 1)
      drawRooster(a.cr, cx - r * 0.62, cy - r * 0.62, r * 1.24, r * 1.24, styleFor("jago"), a.lw,
                  true);
    if (v == 2) drawHead(a.cr, cx, cy + r * 0.14, r * 0.46, styleFor("raja"), "happy", a.lw);
    cairo_restore(a.cr);
  };
  table["desktop_icon"] = [](const DrawArgs& a) {
    // The book on a desktop (its window, menus, software centres): the mascot on a rounded
    // square of sky, readable from 16 to 256 pixels.
    const double m = a.w * 0.04, side = a.w - 2 * m;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, m, 0, m + side);
    const Rgb top = Rgb::hex(0x7cc8f0), bottom = Rgb::hex(0x3a8fd0);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
    roundedRect(a.cr, m, m, side, side, side * 0.22);
    cairo_set_source(a.cr, sky);
    // The path is preserved because the outline below strokes the same rounded square.
    cairo_fill_preserve(a.cr);
    cairo_pattern_destroy(sky);
    setColour(a.cr, kInk);
    // Line widths here follow the picture's width instead of a.lw, so the outline keeps its
    // proportion at every size: 0.4 pixels at 16 and 6.4 at 256.
    cairo_set_line_width(a.cr, a.w * 0.025);
    cairo_stroke(a.cr);
    nolu(a.cr, a.w / 2, a.h * 0.6, a.w * 0.3, true, a.w * 0.022);
  };
  table["ring_button"] = [](const DrawArgs& a) {
    // The radius is that of the middle of the band. For w = 200 and a line width of 4, r is 82 and
    // the band 20: the ink ring covers 68 to 96 and the orange 72 to 92, which leaves an ink line
    // of 4 on both sides and 4 free at the edge.
    const double c = a.w / 2, r = a.w / 2 - a.lw * 2 - a.w * 0.05, band = a.w * 0.1;
    const Rgb orange = named("orange");
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, band + a.lw * 2);
    cairo_arc(a.cr, c, a.h / 2, r, 0, 2 * M_PI);
    cairo_stroke(a.cr);
    setColour(a.cr, orange);
    cairo_set_line_width(a.cr, band);
    cairo_arc(a.cr, c, a.h / 2, r, 0, 2 * M_PI);
    cairo_stroke(a.cr);
    // Light on the upper rim, a darker lower rim: the ring stands out of the screen.
    setColour(a.cr, kWhite, 0.45);
    cairo_set_line_width(a.cr, band * 0.3);
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_ROUND);
    // Angles above pi lie in the upper half, as y points down; this arc runs over the upper left
    // and just past the top.
    cairo_arc(a.cr, c, a.h / 2, r + band * 0.15, M_PI * 1.1, M_PI * 1.6);
    cairo_stroke(a.cr);
    // The cap style stays in the context until changed, so it is set back before the lower rim is
    // stroked.
    cairo_set_line_cap(a.cr, CAIRO_LINE_CAP_BUTT);
    setColour(a.cr, orange.darker(0.25));
    cairo_set_line_width(a.cr, band * 0.35);
    cairo_arc(a.cr, c, a.h / 2, r - band * 0.2, M_PI * 0.1, M_PI * 0.9);
    cairo_stroke(a.cr);
    // The sign is painted after the ring because it lies across the ring's lower part.
    plate(a.cr, a.w * 0.1, a.h * 0.75, a.w * 0.8, a.h * 0.22, a.h * 0.1, orange, a.lw);
    drawText(a.cr, a.text("text"), c, a.h * 0.845,
             {Font::Rounded, a.h * 0.11, kWhite, a.lw * 0.6, a.w * 0.72});
  };
  table["brand_logo"] = [](const DrawArgs& a) {
    // The mascot is placed and sized by the height alone, which keeps it at the left end however
    // wide the logo is.
    nolu(a.cr, a.h * 0.5, a.h * 0.55, a.h * 0.33, false, a.lw);
    drawText(a.cr, a.text("text"), a.w * 0.66, a.h * 0.55,
             {Font::Rounded, a.h * 0.45, Rgb::hex(0xf59a3c), a.lw, a.w * 0.55});
  };
  table["studio_logo"] = [](const DrawArgs& a) {
    starBurst(a.cr, a.w / 2, a.h * 0.4, a.h * 0.32, Rgb::hex(0xf59a3c), a.lw);
    drawText(a.cr, "Quelto Works", a.w / 2, a.h * 0.85,
             {Font::Rounded, a.h * 0.18, kWhite, a.lw * 0.6, a.w * 0.95});
  };
  table["studio_screen"] = [](const DrawArgs& a) {
    cairo_rectangle(a.cr, 0, 0, a.w, a.h);
    setColour(a.cr, kWhite);
    cairo_fill(a.cr);
    // The line widths and letter sizes on this screen are fixed numbers, while the positions
    // follow its size.
    starBurst(a.cr, a.w / 2, a.h * 0.42, a.h * 0.16, Rgb::hex(0xf59a3c), 4);
    drawText(a.cr, "Quelto Works", a.w / 2, a.h * 0.68,
             {Font::Rounded, 64, Rgb::hex(0xf59a3c), 3, 0});
    drawText(a.cr, "cerita untuk anak-anak", a.w / 2, a.h * 0.77,
             {Font::Rounded, 28, Rgb::hex(0x7a7a7a), 0, 0});
  };
  table["mascot"] = [](const DrawArgs& a) {
    nolu(a.cr, a.w / 2, a.h * 0.58, a.w * 0.38, true, a.lw);
  };
  table["bar_fill"] = [](const DrawArgs& a) {
    // The half-unit inset leaves room for the outline, and a radius of half the height gives the
    // bar round ends.
    box(a.cr, 0.5, 0.5, a.w - 1, a.h - 1, a.h / 2, Rgb::hex(0x5cb85c), 1.5);
    setColour(a.cr, kWhite, 0.4);
    roundedRect(a.cr, a.h * 0.3, a.h * 0.15, a.w - a.h * 0.6, a.h * 0.25, a.h * 0.12);
    cairo_fill(a.cr);
  };
  table["star"] = [](const DrawArgs& a) {
    // Any colour other than "gold" gives the grey star.
    const bool gold = a.text("colour") == "gold";
    starBurst(a.cr, a.w / 2, a.h * 0.53, a.w / 2 - a.lw * 1.5,
              gold ? Rgb::hex(0xffd54a) : Rgb::hex(0xc4c9d0), a.lw);
  };
  table["glow"] = [](const DrawArgs& a) {
    for (int i = 0; i < 12; ++i) {
      const double t0 = i * M_PI / 6, t1 = t0 + M_PI / 14;
      cairo_move_to(a.cr, a.w / 2, a.h / 2);
      // With the centre as current point, cairo_arc first draws a line to the start of the arc,
      // and closing the path completes a wedge. Each wedge is about 13 degrees wide and they start
      // 30 degrees apart, so gaps remain between the rays.
      cairo_arc(a.cr, a.w / 2, a.h / 2, a.w / 2, t0, t1);
      cairo_close_path(a.cr);
    }
    cairo_pattern_t* p =
        cairo_pattern_create_radial(a.w / 2, a.h / 2, 0, a.w / 2, a.h / 2, a.w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.5, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.3, 0);
    cairo_set_source(a.cr, p);
    // All twelve wedges are in one path, so a single fill paints them with the gradient, which
    // fades to nothing at the rim.
    cairo_fill(a.cr);
    cairo_pattern_destroy(p);
  };
  table["sticker_panel"] = [](const DrawArgs& a) {
    // A sheet of die-cut stickers. It is drawn inside the box the entry gives: the screen puts
    // this picture partly over the dialog's rim, and the sheet must lie within the dialog.
    const auto& sheet = a.data.at("sheet");
    const double x = sheet[0].get<double>(), y = sheet[1].get<double>();
    const double w = sheet[2].get<double>(), h = sheet[3].get<double>();
    const Rgb mint = Rgb::hex(0xdff3ee);
    // The darker box sits 1.5 line widths lower and both boxes are shortened by as much, so the
    // pair together ends exactly at y + h and stays inside the sheet.
    box(a.cr, x, y + a.lw * 1.5, w, h - a.lw * 1.5, 24, mint.darker(0.25), a.lw);
    box(a.cr, x, y, w, h - a.lw * 1.5, 24, mint, a.lw);
    setColour(a.cr, kWhite, 0.5);
    // Rows are 26 apart, so fmod(dy, 52) alternates between two values that differ by 26, and half
    // of that shifts every other row by 13, half the dot spacing. With y = 10 the rows at 80, 106
    // and 132 are shifted by 14, 1 and 14.
    for (double dy = y + 70; dy < y + h - 20; dy += 26)
      for (double dx = x + 20 + std::fmod(dy, 52) / 2; dx < x + w - 14; dx += 26) {
        ellipse(a.cr, dx, dy, 3, 3);
        cairo_fill(a.cr);
      }
    drawText(a.cr, a.text("text"), x + w / 2, y + 36, {Font::Rounded, 34, ui::kLetter, 0, w * 0.9});
    const double cx = x + w / 2, size = 140, gap = w * 0.24;
    struct Sticker {
      double x, y, turn;
    };
    // Columns spread with the sheet's width, but rows are at fixed distances: the lower stickers
    // end at y + 306 + 70 = y + 376, a little more once turned, so the sheet must be taller than
    // that.
    const Sticker places[4] = {{cx - gap, y + 142, -0.08},
                               {cx + gap, y + 142, 0.06},
                               {cx - gap, y + 306, 0.05},
                               {cx + gap, y + 306, -0.07}};
    for (int i = 0; i < 4; ++i) {
      const Sticker& p = places[i];
      cairo_save(a.cr);
      // Moving to the sticker's centre before turning makes it spin about itself, and everything
      // up to the restore is drawn with that centre as 0, 0.
      cairo_translate(a.cr, p.x, p.y);
      cairo_rotate(a.cr, p.turn);
      box(a.cr, -size / 2 + 3, -size / 2 + 5, size, size, 26, mint.darker(0.2), 0.01);
      box(a.cr, -size / 2, -size / 2, size, size, 26, kWhite, a.lw);
      setColour(a.cr, Rgb::hex(0xb0d8d0));
      cairo_set_line_width(a.cr, 1.5);
      const double dash[] = {5, 5};
      cairo_set_dash(a.cr, dash, 2, 0);
      roundedRect(a.cr, -size / 2 + 8, -size / 2 + 8, size - 16, size - 16, 20);
      cairo_stroke(a.cr);
      // The dashes are switched off before the figures are drawn, or their outlines would be
      // dashed too.
      cairo_set_dash(a.cr, nullptr, 0, 0);
      if (i == 0) nolu(a.cr, 0, 8, 44, true, a.lw);
      if (i == 1) drawHead(a.cr, 0, 6, 44, styleFor("bayuseta"), "happy", a.lw);
      if (i == 2) drawRooster(a.cr, -54, -54, 108, 108, styleFor("jago"), a.lw, true);
      if (i == 3) drawHead(a.cr, 0, 6, 44, styleFor("permaisuri"), "happy", a.lw);
      if (i == 3) {
        // One sticker half peeled at its corner.
        const double c = size / 2, f = 30;
        cairo_move_to(a.cr, c - f, c);
        cairo_line_to(a.cr, c, c - f);
        cairo_line_to(a.cr, c - f * 0.9, c - f * 0.9);
        cairo_close_path(a.cr);
        fillInk(a.cr, Rgb::hex(0xeef2f0), a.lw * 0.7);
      }
      cairo_restore(a.cr);
    }
  };
  table["score_panel"] = [](const DrawArgs& a) {
    // The games letter the score or clock on the paper, right of the sign.
    woodPill(a.cr, a.lw / 2, a.lw / 2, a.w - a.lw, a.h - a.lw, a.lw * 0.7);
    // An icon other than "star" shows the clock.
    if (a.text("icon") == "star")
      starBurst(a.cr, a.h * 0.55, a.h * 0.47, a.h * 0.34, Rgb::hex(0xffd54a), a.lw);
    else
      drawIcon(a.cr, "clock", a.h * 0.55, a.h * 0.47, a.h * 0.66, a.lw);
  };
  table["points"] = [](const DrawArgs& a) {
    drawText(a.cr, a.text("text"), a.w / 2, a.h / 2,
             {Font::Rounded, a.h * 0.8, named(a.text("colour")), a.lw, a.w * 0.95});
  };
  table["verdict"] = [](const DrawArgs& a) {
    static const unsigned colours[5] = {0x9aa7b8, 0x4a9fe0, 0x5cb85c, 0xf59a3c, 0xe05a4f};
    // One to five stars map to the five colours in order, so 3 stars give k = 2 and the green.
    const int k = static_cast<int>(a.number("stars", 1)) - 1;
    plate(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, a.h / 2, Rgb::hex(colours[k % 5]),
          a.lw);
    for (int side : {-1, 1})
      starBurst(a.cr, a.w / 2 + side * (a.w / 2 - a.h * 0.42), a.h * 0.44, a.h * 0.2,
                Rgb::hex(0xffd54a), a.lw);
    // For h = 100 and w = 500 the stars reach in to 62 and 438, and the text gets 320, from 90 to
    // 410, so it keeps clear of both.
    drawText(a.cr, a.text("text"), a.w / 2, a.h * 0.44,
             {Font::Rounded, a.h * 0.44, kWhite, a.lw * 1.2, a.w - a.h * 1.8});
  };
  table["count_button"] = [](const DrawArgs& a) {
    plate(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, 18, named("purple"), a.lw);
    // The cast to int makes to_string print "2" and not "2.000000".
    drawText(a.cr, std::to_string(static_cast<int>(a.number("count", 2))), a.w / 2, a.h * 0.44,
             {Font::Rounded, a.h * 0.5, kWhite, a.lw, a.w * 0.8});
  };
  table["object"] = [](const DrawArgs& a) {
    // Drawn once to measure it, then centred and sized to the card: objects drawn about a foot
    // or a handle would otherwise sit low or to one side.
    cairo_surface_t* drawn = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(drawn);
    drawObject(cr, a.text("object"), 0, 0, std::min(a.w, a.h) * 0.9, a.lw);
    // The recording lives on after its context is destroyed, because drawn still holds the
    // surface.
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(drawn, &x, &y, &w, &h);
    // An object that leaves no ink has no size to divide by, so the card stays empty.
    if (w > 0 && h > 0) {
      // The tighter side decides, and 1.25 caps the enlargement of small objects, whose lines grow
      // with them. On a 200 by 200 card, ink of 150 by 120 gives 1.12, 1.4 and 1.25, so the scale
      // is 1.12.
      const double fit = std::min({a.w * 0.84 / w, a.h * 0.84 / h, 1.25});
      cairo_save(a.cr);
      cairo_translate(a.cr, a.w / 2, a.h / 2);
      cairo_scale(a.cr, fit, fit);
      // The offset puts the middle of the measured ink at the origin, which the translate above
      // has moved to the middle of the card.
      cairo_set_source_surface(a.cr, drawn, -(x + w / 2), -(y + h / 2));
      cairo_paint(a.cr);
      cairo_restore(a.cr);
    }
    cairo_surface_destroy(drawn);
  };
  table["object_button"] = [](const DrawArgs& a) {
    plate(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, 22, named("blue"), a.lw);
    box(a.cr, a.w * 0.12, a.h * 0.1, a.w * 0.76, a.h * 0.7, 16, Rgb::hex(0xfff8e6), a.lw * 0.8);
    // The height of 0.45 is the middle of the cream box, which runs from 0.1 to 0.8. Unlike in
    // "object", nothing is measured here, so the object keeps its own anchor point.
    drawObject(a.cr, a.text("object"), a.w / 2, a.h * 0.45, a.w * 0.6, a.lw);
  };
  table["mascot_sheet"] = [](const DrawArgs& a) {
    const auto cells = a.data.at("cells");
    const double cw = cells[0].get<double>();
    for (int i = 0; i < 2; ++i) {
      // A cairo clip can only shrink, so each cell needs its own save and restore; without them
      // the second cell would be cut down to its overlap with the first, which is empty.
      cairo_save(a.cr);
      cairo_rectangle(a.cr, i * cw, 0, cw, a.h);
      cairo_clip(a.cr);
      // The first cell has the mouth closed and the second open, in the same place within the
      // cell, so only the mouth changes between the two.
      nolu(a.cr, i * cw + cw / 2, a.h * 0.58, cw * 0.36, i == 1, a.lw);
      cairo_restore(a.cr);
    }
  };
}

}  // namespace assetgen
