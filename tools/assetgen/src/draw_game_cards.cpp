/*
 * Draws the cards of the game chooser: a coloured plate, a paper window with a small illustration,
 * and a caption. The entry's "game" number picks both the colour and the illustration function,
 * which share one signature so that they fit in a table. Illustrations are laid out round a centre
 * point as fractions of one size s, and are built from drawObject, drawIcon and the local pieces.
 */
#include <cmath>

#include "draw.h"
#include "fonts.h"
#include "frames.h"
#include "icons.h"

namespace assetgen {

namespace {

using ui::kWhite;

// A little landscape tile: sky over grass, with a flower.
void tile(cairo_t* cr, double x, double y, double w, double h, double lw) {
  // The clip keeps the hill and the sun inside the rounded corners. It is lifted before the frame
  // is stroked, since it would otherwise cut off the outer half of the line.
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 6);
  cairo_clip_preserve(cr);
  setVerticalGradient(cr, y, y + h * 0.6, Rgb::hex(0x8fd0f5), Rgb::hex(0xd6f0fb));
  cairo_fill(cr);
  setColour(cr, Rgb::hex(0x7cc242));
  // The hill is an ellipse centred just below the tile, so only its upper part shows.
  ellipse(cr, x + w * 0.5, y + h * 1.05, w * 0.9, h * 0.5);
  cairo_fill(cr);
  blob(cr, x + w * 0.78, y + h * 0.2, w * 0.1, w * 0.1, Rgb::hex(0xffd54a), lw * 0.4);
  cairo_restore(cr);
  roundedRect(cr, x, y, w, h, 6);
  setColour(cr, kInk);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  drawObject(cr, "flower", x + w * 0.4, y + h * 0.66, w * 0.55, lw * 0.8);
}

// With s = 100 each tile is 44 wide and the gap between them is 4, centred on cx.
void spotCard(cairo_t* cr, double cx, double cy, double s, double lw) {
  tile(cr, cx - s * 0.46, cy - s * 0.36, s * 0.44, s * 0.6, lw);
  tile(cr, cx + s * 0.02, cy - s * 0.36, s * 0.44, s * 0.6, lw);
  // The difference: a butterfly only in the right-hand picture, under the glass.
  drawObject(cr, "butterfly", cx + s * 0.3, cy - s * 0.18, s * 0.2, lw * 0.7);
  drawIcon(cr, "magnifier", cx + s * 0.22, cy + s * 0.08, s * 0.62, lw);
}

// A jigsaw piece, square with one knob out on the right and one on top.
void piece(cairo_t* cr, double x, double y, double s, const Rgb& colour, double lw) {
  roundedRect(cr, x, y, s, s, s * 0.08);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s, y + s / 2, s * 0.17, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s / 2, y, s * 0.17, 0, 2 * M_PI);
  setColour(cr, kInk);
  // The fill painted afterwards covers the inner half of this stroke, so a double width leaves lw
  // visible. It also hides the lines where the knobs cross the square, which makes the three
  // shapes look like one.
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke_preserve(cr);
  setColour(cr, colour);
  cairo_fill(cr);
  setColour(cr, kWhite, 0.35);
  ellipse(cr, x + s * 0.3, y + s * 0.3, s * 0.14, s * 0.09);
  cairo_fill(cr);
}

void puzzleCard(cairo_t* cr, double cx, double cy, double s, double lw) {
  // For s = 100, p is 34 and the block of four places starts 40 left of and 30 above the centre.
  const double p = s * 0.34, x = cx - p - s * 0.06, y = cy - p + s * 0.04;
  piece(cr, x, y + p, p, Rgb::hex(0x7cc242), lw);
  piece(cr, x + p, y + p, p, Rgb::hex(0x4a9fe0), lw);
  piece(cr, x, y, p, Rgb::hex(0xf2c14e), lw);
  // The last piece lifted off, about to drop into its place.
  cairo_save(cr);
  // The origin moves to the middle of the lifted piece, so that the rotation turns it about its
  // own centre.
  cairo_translate(cr, x + p * 1.5 + s * 0.08, y + p * 0.5 - s * 0.12);
  cairo_rotate(cr, 0.3);
  piece(cr, -p / 2, -p / 2, p, Rgb::hex(0xe05a4f), lw);
  cairo_restore(cr);
}

void catchCard(cairo_t* cr, double cx, double cy, double s, double lw) {
  // The basket is painted first, so the eggs lie in front of it.
  drawObject(cr, "basket", cx, cy + s * 0.22, s * 0.78, lw);
  drawObject(cr, "egg", cx - s * 0.14, cy + s * 0.02, s * 0.26, lw);
  drawObject(cr, "egg", cx + s * 0.12, cy + s * 0.04, s * 0.26, lw);
  drawObject(cr, "egg", cx + s * 0.02, cy - s * 0.3, s * 0.28, lw);
  setColour(cr, kInk, 0.6);
  cairo_set_line_width(cr, lw * 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Three short strokes end just above the top egg and suggest its fall.
  for (double dx : {-0.08, 0.02, 0.12}) {
    cairo_move_to(cr, cx + s * dx, cy - s * 0.5);
    cairo_line_to(cr, cx + s * dx, cy - s * 0.43);
  }
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void pairCard(cairo_t* cr, double cx, double cy, double s, double lw, double turn, bool face) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  const double w = s * 0.36, h = s * 0.48;
  box(cr, -w / 2, -h / 2, w, h, 6, face ? ui::kPaper : Rgb::hex(0xf59a3c), lw);
  if (face)
    drawObject(cr, "orange", 0, 0, w * 0.8, lw * 0.8);
  else {
    starPath(cr, 0, 0, w * 0.3, w * 0.13, 5);
    fillInk(cr, Rgb::hex(0xffd54a), lw * 0.7);
  }
  cairo_restore(cr);
}

// The face-down card is drawn first, and the two fanned-out faces overlap its sides.
void pairsCard(cairo_t* cr, double cx, double cy, double s, double lw) {
  pairCard(cr, cx, cy - s * 0.06, s, lw, 0, false);
  pairCard(cr, cx - s * 0.26, cy + s * 0.02, s, lw, -0.22, true);
  pairCard(cr, cx + s * 0.26, cy + s * 0.02, s, lw, 0.22, true);
}

}  // namespace

void addGameCardDrawers(DrawerTable& table) {
  table["game_card"] = [](const DrawArgs& a) {
    // Narrower than its picture: the chooser puts the outer cards close to its frame.
    static const unsigned colours[4] = {0x4a9fe0, 0x9b6bd0, 0x5cb85c, 0xf59a3c};
    using CardArt = void (*)(cairo_t*, double, double, double, double);
    static const CardArt art[4] = {spotCard, puzzleCard, catchCard, pairsCard};
    // Games are numbered from 1 in the entry and from 0 here. Numbers above 4 start again: game 5
    // gives g = 4 and uses the first colour and illustration.
    const int g = static_cast<int>(a.number("game", 1)) - 1;
    const double inset = a.number("inset", 0);
    // The inset is taken from both sides, so the card stays centred: with a.w = 300, inset 10 and
    // lw 3, x is 13 and w is 274. The caption can therefore be centred on a.w / 2.
    const double x = inset + a.lw, w = a.w - 2 * (inset + a.lw);
    plate(a.cr, x, a.lw, w, a.h - 2 * a.lw, 26, Rgb::hex(colours[g % 4]), a.lw);
    const double wx = x + w * 0.08, wy = a.h * 0.07, ww = w * 0.84, wh = a.h * 0.63;
    box(a.cr, wx, wy, ww, wh, 18, ui::kPaper, a.lw);
    art[g % 4](a.cr, wx + ww / 2, wy + wh / 2, ww * 0.85, a.lw);
    drawText(a.cr, a.text("text"), a.w / 2, a.h * 0.84,
             {Font::Rounded, a.h * 0.1, kWhite, a.lw, w * 0.88});
  };
}

}  // namespace assetgen
