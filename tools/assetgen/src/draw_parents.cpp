// The parents' pages: the settings page's options button, the option rows with their switches,
// and the buttons of the progress page. Raised plates and white pictograms with an ink edge, on
// cream paper in a wooden rim, like the rest of the interface.
#include <algorithm>
#include <cmath>
#include <map>

#include "draw.h"
#include "fonts.h"
#include "frames.h"
#include "icons.h"

namespace assetgen {

namespace {

using ui::kWhite;

const Rgb kOnGreen = Rgb::hex(0x5cb85c);
const Rgb kOffGrey = Rgb::hex(0xa0a7b0);
const Rgb kHighlight = Rgb::hex(0xffe066);

// One pictogram, about s across, centred on (cx, cy): white shapes with an ink edge.
struct Glyph {
  cairo_t* cr;
  double cx, cy, s, lw;

  double x(double f) const { return cx + s * f; }
  double y(double f) const { return cy + s * f; }
  void stroke(double width, const Rgb& colour = kWhite) const {
    cairo_set_line_width(cr, s * width + lw * 2);
    setColour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * width);
    setColour(cr, colour);
    cairo_stroke(cr);
  }
  void line(double x0, double y0, double x1, double y1, double width) const {
    cairo_move_to(cr, x(x0), y(y0));
    cairo_line_to(cr, x(x1), y(y1));
    stroke(width);
  }
};

// Three sliders: the options.
void sliders(const Glyph& g) {
  const double knobs[] = {-0.2, 0.25, -0.05};
  for (int i = 0; i < 3; ++i) {
    const double ly = -0.3 + i * 0.3;
    g.line(-0.42, ly, 0.42, ly, 0.08);
    blob(g.cr, g.x(knobs[i]), g.y(ly), g.s * 0.11, g.s * 0.11, kHighlight, g.lw);
  }
}

// Columns on a base line: the progress record.
void chart(const Glyph& g) {
  const double heights[] = {0.35, 0.6, 0.45, 0.8};
  for (int i = 0; i < 4; ++i) {
    const double left = -0.42 + i * 0.22;
    box(g.cr, g.x(left), g.y(0.4 - heights[i]), g.s * 0.16, g.s * heights[i], g.s * 0.03,
        i == 3 ? kHighlight : kWhite, g.lw);
  }
  g.line(-0.48, 0.42, 0.48, 0.42, 0.07);
}

// A waste bin: clearing the record.
void bin(const Glyph& g) {
  cairo_move_to(g.cr, g.x(-0.3), g.y(-0.25));
  cairo_line_to(g.cr, g.x(0.3), g.y(-0.25));
  cairo_line_to(g.cr, g.x(0.24), g.y(0.45));
  cairo_line_to(g.cr, g.x(-0.24), g.y(0.45));
  cairo_close_path(g.cr);
  fillInk(g.cr, kWhite, g.lw);
  box(g.cr, g.x(-0.4), g.y(-0.38), g.s * 0.8, g.s * 0.12, g.s * 0.04, kWhite, g.lw);
  box(g.cr, g.x(-0.12), g.y(-0.48), g.s * 0.24, g.s * 0.1, g.s * 0.04, kWhite, g.lw);
  for (double lx : {-0.12, 0.0, 0.12}) {
    setColour(g.cr, kInk);
    cairo_set_line_width(g.cr, g.lw);
    cairo_move_to(g.cr, g.x(lx), g.y(-0.12));
    cairo_line_to(g.cr, g.x(lx * 0.85), g.y(0.35));
    cairo_stroke(g.cr);
  }
}

// A turtle in no hurry: relaxed play.
void turtle(const Glyph& g) {
  for (double fx : {-0.28, 0.2}) {
    blob(g.cr, g.x(fx), g.y(0.22), g.s * 0.09, g.s * 0.12, kWhite, g.lw);
  }
  blob(g.cr, g.x(0.38), g.y(0.02), g.s * 0.13, g.s * 0.11, kWhite, g.lw);
  cairo_move_to(g.cr, g.x(-0.45), g.y(0.18));
  cairo_curve_to(g.cr, g.x(-0.45), g.y(-0.45), g.x(0.32), g.y(-0.45), g.x(0.32), g.y(0.18));
  cairo_close_path(g.cr);
  fillInk(g.cr, kHighlight, g.lw);
  setColour(g.cr, kHighlight.darker(0.35));
  cairo_set_line_width(g.cr, g.lw * 0.8);
  for (double fx : {-0.22, 0.08}) {
    cairo_move_to(g.cr, g.x(fx), g.y(-0.22));
    cairo_line_to(g.cr, g.x(fx), g.y(0.1));
  }
  cairo_move_to(g.cr, g.x(-0.38), g.y(-0.06));
  cairo_line_to(g.cr, g.x(0.26), g.y(-0.06));
  cairo_stroke(g.cr);
  blob(g.cr, g.x(0.42), g.y(-0.01), g.s * 0.025, g.s * 0.025, kInk, 0);
}

// Lines of text with one word marked: word-by-word marking.
void marking(const Glyph& g) {
  box(g.cr, g.x(-0.05), g.y(-0.12), g.s * 0.36, g.s * 0.22, g.s * 0.06, kHighlight, g.lw);
  g.line(-0.42, -0.32, 0.42, -0.32, 0.08);
  g.line(-0.42, -0.01, -0.16, -0.01, 0.08);
  g.line(-0.42, 0.3, 0.3, 0.3, 0.08);
}

// A globe: the language of the story.
void globe(const Glyph& g) {
  blob(g.cr, g.cx, g.cy, g.s * 0.45, g.s * 0.45, Rgb::hex(0xbfe3ff), g.lw);
  setColour(g.cr, kInk);
  cairo_set_line_width(g.cr, g.lw * 0.9);
  ellipse(g.cr, g.cx, g.cy, g.s * 0.2, g.s * 0.45);
  cairo_stroke(g.cr);
  cairo_move_to(g.cr, g.x(-0.45), g.cy);
  cairo_line_to(g.cr, g.x(0.45), g.cy);
  cairo_stroke(g.cr);
  blob(g.cr, g.x(-0.16), g.y(-0.18), g.s * 0.13, g.s * 0.09, kOnGreen, g.lw * 0.6);
  blob(g.cr, g.x(0.2), g.y(0.2), g.s * 0.12, g.s * 0.1, kOnGreen, g.lw * 0.6);
}

using GlyphDrawer = void (*)(const Glyph&);

// The parents' own pictograms; any other name is one of the interface's.
void drawGlyph(cairo_t* cr, const std::string& name, double cx, double cy, double s, double lw) {
  static const std::map<std::string, GlyphDrawer> glyphs = {
      {"sliders", sliders}, {"chart", chart},     {"bin", bin},
      {"turtle", turtle},   {"marking", marking}, {"globe", globe},
  };
  const auto found = glyphs.find(name);
  if (found == glyphs.end()) {
    drawIcon(cr, name, cx, cy, s, lw);
    return;
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  found->second({cr, cx, cy, s, lw});
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A round raised plate with the pictogram on it.
void iconPlate(cairo_t* cr, double cx, double cy, double r, const Rgb& colour,
               const std::string& glyph, double lw) {
  blob(cr, cx, cy + lw, r, r, colour.darker(0.3), lw);
  blob(cr, cx, cy - lw * 0.5, r, r - lw, colour, lw);
  setColour(cr, kWhite, 0.3);
  ellipse(cr, cx, cy - r * 0.35, r * 0.65, r * 0.35);
  cairo_fill(cr);
  drawGlyph(cr, glyph, cx, cy, r * 1.3, lw * 0.8);
}

// The on/off switch: a green track with its knob to the right and a tick, or a grey one with
// its knob to the left and a cross.
void toggleSwitch(cairo_t* cr, double cx, double cy, double w, double h, bool on, double lw) {
  const Rgb track = on ? kOnGreen : kOffGrey;
  box(cr, cx - w / 2, cy - h / 2 + lw * 1.5, w, h, h / 2, track.darker(0.3), lw);
  box(cr, cx - w / 2, cy - h / 2, w, h, h / 2, track, lw);
  setColour(cr, kWhite, 0.3);
  roundedRect(cr, cx - w / 2 + lw * 2, cy - h / 2 + lw * 2, w - lw * 4, h * 0.35, h * 0.2);
  cairo_fill(cr);
  const double knobR = h / 2 - lw * 2;
  const double knobX = on ? cx + w / 2 - h / 2 : cx - w / 2 + h / 2;
  blob(cr, knobX, cy, knobR, knobR, kWhite, lw);
  const double markX = on ? cx - w / 2 + h * 0.6 : cx + w / 2 - h * 0.6, m = h * 0.17;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  auto white = [&](double width) {
    cairo_set_line_width(cr, width + lw * 2);
    setColour(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    setColour(cr, kWhite);
    cairo_stroke(cr);
  };
  if (on) {
    cairo_move_to(cr, markX - m, cy);
    cairo_line_to(cr, markX - m * 0.2, cy + m * 0.8);
    cairo_line_to(cr, markX + m * 1.1, cy - m);
  } else {
    cairo_move_to(cr, markX - m * 0.8, cy - m * 0.8);
    cairo_line_to(cr, markX + m * 0.8, cy + m * 0.8);
    cairo_move_to(cr, markX + m * 0.8, cy - m * 0.8);
    cairo_line_to(cr, markX - m * 0.8, cy + m * 0.8);
  }
  white(h * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The two languages side by side; the chosen one raised in colour, the other flat and grey.
void languageChoice(cairo_t* cr, double cx, double cy, double w, double h, bool english,
                    double lw) {
  const double pw = w / 2 - lw * 2;
  struct Choice {
    const char* word;
    Rgb colour;
    bool chosen;
    double x;
  };
  const Choice choices[] = {{"ID", Rgb::hex(0xc8323c), !english, cx - w / 2},
                            {"EN", Rgb::hex(0x2f4f7f), english, cx + lw * 2}};
  for (const Choice& c : choices) {
    if (c.chosen) {
      plate(cr, c.x, cy - h / 2, pw, h, h * 0.3, c.colour, lw);
    } else {
      box(cr, c.x, cy - h / 2 + lw * 1.5, pw, h - lw * 1.5, h * 0.3, kOffGrey.lighter(0.4),
          lw * 0.7);
    }
    drawText(cr, c.word, c.x + pw / 2, cy - (c.chosen ? lw : 0),
             {Font::Rounded, h * 0.45, c.chosen ? kWhite : kOffGrey.darker(0.3), c.chosen ? lw : 0,
              pw * 0.8});
  }
}

// A play arrow on an orange plate: the row opens another page.
void openArrow(cairo_t* cr, double cx, double cy, double h, double lw) {
  iconPlate(cr, cx, cy, h * 0.36, ui::named("orange"), "arrow_right", lw);
}

}  // namespace

void addParentDrawers(DrawerTable& table) {
  // A raised plate with a pictogram and its word: side by side on a wide button, the pictogram
  // above the word on a tall one.
  table["parent_button"] = [](const DrawArgs& a) {
    plate(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, std::min(a.w, a.h) * 0.3,
          ui::named(a.text("colour")), a.lw);
    const std::string word = a.text("text");
    if (a.h > a.w * 0.6) {
      drawGlyph(a.cr, a.text("icon"), a.w / 2, a.h * 0.4, a.h * 0.42, a.lw * 0.9);
      drawText(a.cr, word, a.w / 2, a.h * 0.77,
               {Font::Rounded, a.h * 0.17, kWhite, a.lw, a.w * 0.8});
      return;
    }
    const double iconSize = a.h * 0.5;
    const double left = a.h * 0.42 + iconSize * 0.6 + a.lw, right = a.w - a.h * 0.22;
    drawGlyph(a.cr, a.text("icon"), a.h * 0.45, a.h * 0.45, iconSize, a.lw * 0.8);
    drawText(a.cr, word, (left + right) / 2, a.h * 0.44,
             {Font::Rounded, a.h * 0.32, kWhite, a.lw, right - left});
  };
  // One row of the options page: a card with the option's pictogram at the left, room for its
  // words in the middle (the page letters them) and its state at the right: a switch, the two
  // languages, or the arrow of a row that opens a page.
  table["option_row"] = [](const DrawArgs& a) {
    woodFrame(a.cr, 0, 0, a.w, a.h, a.h * 0.22, 7, ui::kPaper, a.lw);
    const double cy = (a.h - a.lw * 3) / 2;
    iconPlate(a.cr, a.h * 0.56, cy, a.h * 0.33, ui::named(a.text("colour")), a.text("icon"), a.lw);
    const std::string state = a.text("state");
    const double sw = a.h * 1.45, sh = a.h * 0.6, sx = a.w - sw / 2 - a.h * 0.25;
    if (state == "id" || state == "en") {
      languageChoice(a.cr, sx, cy, sw, sh, state == "en", a.lw);
    } else if (state == "open") {
      openArrow(a.cr, a.w - a.h * 0.62, cy, a.h, a.lw);
    } else {
      toggleSwitch(a.cr, sx, cy, sw, sh, state == "on", a.lw);
    }
  };
}

}  // namespace assetgen
