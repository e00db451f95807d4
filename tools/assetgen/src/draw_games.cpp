/*
 * Draws the pictures of the mini-games: spot-the-difference scenes, jigsaw pieces with their
 * outline and board, the hen and eggs, and the memory cards. addGameDrawers registers one function
 * per picture name, and drawObject lends small versions of many drawings to other pictures. Most
 * drawings are plain cairo paths, but the jigsaw ones write pixels straight into the target
 * surface, asking JigsawCut which piece owns each point. The pieces of a level copy from one
 * cached board picture, so neighbours match exactly.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "draw.h"
#include "frames.h"
#include "jigsaw.h"
#include "render.h"
#include "rooster.h"
#include "scenery.h"

namespace assetgen {

namespace {

const Rgb kWhite = Rgb::hex(0xffffff);

// Six petals stand 60 degrees apart round the centre. The stem is drawn before them and the yellow
// heart after, so both joints are covered.
void flower(cairo_t* cr, double cx, double cy, double s, const Rgb& petal, double lw) {
  band(cr, cx, cy, cx, cy + s * 0.5, s * 0.08, Rgb::hex(0x4caf50), lw * 0.6);
  for (int i = 0; i < 6; ++i) {
    const double t = i * M_PI / 3;
    blob(cr, cx + std::cos(t) * s * 0.2, cy + std::sin(t) * s * 0.2, s * 0.14, s * 0.14, petal,
         lw * 0.6);
  }
  blob(cr, cx, cy, s * 0.12, s * 0.12, Rgb::hex(0xf2c14e), lw * 0.6);
}

// Upper and lower wings are mirrored by side; the body comes last and covers the place where they
// meet.
void butterfly(cairo_t* cr, double cx, double cy, double s, const Rgb& wing, double lw) {
  for (int side : {-1, 1}) {
    blob(cr, cx + side * s * 0.22, cy - s * 0.12, s * 0.22, s * 0.2, wing, lw * 0.6);
    blob(cr, cx + side * s * 0.18, cy + s * 0.15, s * 0.15, s * 0.14, wing.darker(0.1), lw * 0.6);
  }
  blob(cr, cx, cy, s * 0.05, s * 0.28, kInk, 0.3);
}

void mushroom(cairo_t* cr, double cx, double cy, double s, const Rgb& cap, double lw) {
  box(cr, cx - s * 0.1, cy, s * 0.2, s * 0.35, s * 0.05, Rgb::hex(0xfaf3e0), lw * 0.6);
  // With y growing down, the arc from pi to 2 pi passes over the top, and closing it gives the
  // flat underside of the cap.
  cairo_arc(cr, cx, cy + s * 0.02, s * 0.35, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  fillInk(cr, cap, lw * 0.6);
  blob(cr, cx - s * 0.12, cy - s * 0.12, s * 0.05, s * 0.05, kWhite, 0.3);
  blob(cr, cx + s * 0.1, cy - s * 0.18, s * 0.05, s * 0.05, kWhite, 0.3);
}

void balloon(cairo_t* cr, double cx, double cy, double s, const Rgb& colour, double lw) {
  setColour(cr, kInk);
  cairo_set_line_width(cr, 1);
  // The string begins at the lowest point of the balloon: -0.02 + 0.3 = 0.28.
  cairo_move_to(cr, cx, cy + s * 0.28);
  cairo_curve_to(cr, cx - s * 0.08, cy + s * 0.35, cx + s * 0.08, cy + s * 0.42, cx, cy + s * 0.5);
  cairo_stroke(cr);
  blob(cr, cx, cy - s * 0.02, s * 0.24, s * 0.3, colour, lw * 0.7);
  setColour(cr, kWhite, 0.6);
  ellipse(cr, cx - s * 0.08, cy - s * 0.12, s * 0.05, s * 0.08);
  cairo_fill(cr);
}

void littleBird(cairo_t* cr, double cx, double cy, double s, const Rgb& colour, double lw) {
  blob(cr, cx, cy, s * 0.3, s * 0.2, colour, lw * 0.7);
  blob(cr, cx + s * 0.25, cy - s * 0.12, s * 0.13, s * 0.13, colour, lw * 0.7);
  cairo_move_to(cr, cx + s * 0.36, cy - s * 0.14);
  cairo_line_to(cr, cx + s * 0.48, cy - s * 0.1);
  cairo_line_to(cr, cx + s * 0.36, cy - s * 0.06);
  fillInk(cr, Rgb::hex(0xf2a83a), lw * 0.4);
  blob(cr, cx - s * 0.05, cy - s * 0.08, s * 0.14, s * 0.08, colour.darker(0.15), lw * 0.5);
}

void apple(cairo_t* cr, double cx, double cy, double s, const Rgb& colour, double lw) {
  band(cr, cx, cy - s * 0.3, cx + s * 0.05, cy - s * 0.42, s * 0.05, Rgb::hex(0x8a5a2b), lw * 0.4);
  blob(cr, cx + s * 0.14, cy - s * 0.38, s * 0.1, s * 0.05, Rgb::hex(0x4caf50), lw * 0.4);
  blob(cr, cx, cy, s * 0.34, s * 0.3, colour, lw * 0.7);
}

// The beetle seen from above, wing cases closed, in the colours it has on its story page.
void beetle(cairo_t* cr, double cx, double cy, double s, double lw) {
  // Legs and feelers are collected in a single path and stroked before the body, which then covers
  // their inner ends.
  const Style& style = styleFor("kumbang");
  setColour(cr, kInk);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, lw * 1.3);
  for (int side : {-1, 1}) {
    for (int leg = 0; leg < 3; ++leg) {
      // The legs start at -0.08, 0.06 and 0.2 of s from the centre. The front pair bends upwards
      // at its tip and the other two downwards.
      const double y = cy + s * (-0.08 + leg * 0.14);
      cairo_move_to(cr, cx + side * s * 0.12, y);
      cairo_line_to(cr, cx + side * s * 0.34, y - s * 0.04 + leg * s * 0.03);
      cairo_line_to(cr, cx + side * s * 0.4, y + s * (leg == 0 ? -0.1 : 0.08));
    }
    cairo_move_to(cr, cx + side * s * 0.04, cy - s * 0.3);
    cairo_curve_to(cr, cx + side * s * 0.08, cy - s * 0.42, cx + side * s * 0.16, cy - s * 0.44,
                   cx + side * s * 0.2, cy - s * 0.4);
  }
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  blob(cr, cx, cy - s * 0.27, s * 0.11, s * 0.08, style.hair, lw);
  blob(cr, cx, cy - s * 0.17, s * 0.17, s * 0.09, style.hair.lighter(0.1), lw);
  // Each wing case is closed along the middle line, so the outlines of the two sides meet there
  // and form the seam.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx, cy - s * 0.1);
    cairo_curve_to(cr, cx + side * s * 0.3, cy - s * 0.12, cx + side * s * 0.3, cy + s * 0.3, cx,
                   cy + s * 0.4);
    cairo_close_path(cr);
    fillInk(cr, style.cloth, lw);
    setColour(cr, style.trim, 0.8);
    ellipse(cr, cx + side * s * 0.12, cy + s * 0.02, s * 0.04, s * 0.1);
    cairo_fill(cr);
    blob(cr, cx + side * s * 0.11, cy + s * 0.22, s * 0.035, s * 0.035, style.accent, lw * 0.4);
  }
}

// One small thing for a spot-the-difference area: things of the sky above the horizon, of the
// meadow below it; tint gives the other colour of a recoloured difference.
void spotThing(cairo_t* cr, int kind, bool sky, bool tint, double cx, double cy, double s,
               double lw) {
  // The kind is taken modulo 3 for both shape and colour: kind 4 is a balloon in the sky or a
  // mushroom on the meadow, blue at first and orange when tinted.
  static const unsigned first[3] = {0xf29bc8, 0x6fa8dc, 0xd9382f};
  static const unsigned second[3] = {0xf2c14e, 0xf28c28, 0x9b6bd0};
  const Rgb colour = Rgb::hex(tint ? second[kind % 3] : first[kind % 3]);
  if (sky) {
    switch (kind % 3) {
      case 0:
        return butterfly(cr, cx, cy, s, colour, lw);
      case 1:
        return balloon(cr, cx, cy, s, colour, lw);
      default:
        return littleBird(cr, cx, cy, s, colour, lw);
    }
  }
  switch (kind % 3) {
    case 0:
      return flower(cr, cx, cy - s * 0.1, s, colour, lw);
    case 1:
      return mushroom(cr, cx, cy, s, colour, lw);
    default:
      return apple(cr, cx, cy, s, colour, lw);
  }
}

// A standing story figure whose head is centred at (cx, cy) and whose feet reach bottom.
void standing(cairo_t* cr, double cx, double cy, double r, double bottom, const std::string& who,
              const std::string& mood) {
  // Puts the head at (w / 2, 2 r) of a local box that is 5 r wide and ends at bottom, as
  // drawFigure counts from its own top. With r = 18 the box is 90 wide and starts 36 above the
  // head's centre.
  const double w = r * 5, top = cy - r * 2;
  cairo_save(cr);
  cairo_translate(cr, cx - w / 2, top);
  drawFigure(cr, w / 2, r * 2, r, w, bottom - top, styleFor(who), mood, 2.0);
  cairo_restore(cr);
}

// Story folk standing in a spot-the-difference picture, the same in both versions.
void spotCast(cairo_t* cr, int pair, double w, double h) {
  // The cast depends on the pair number alone and not on the side, since any change here between
  // the two versions would be a difference that the entry does not list. Other pair numbers get
  // three villagers, "rakyat1" to "rakyat3".
  const double lw = 2;
  switch (pair) {
    case 1:
      standing(cr, w * 0.3, h * 0.62, 18, h * 0.97, "raja", "happy");
      standing(cr, w * 0.7, h * 0.64, 16, h * 0.97, "permaisuri", "happy");
      break;
    case 2:
      standing(cr, w * 0.72, h * 0.62, 18, h * 0.97, "bayuseta", "happy");
      drawRooster(cr, w * 0.08, h * 0.72, w * 0.3, h * 0.24, styleFor("jago"), lw, true);
      break;
    case 3:
      drawObject(cr, "skunk", w * 0.75, h * 0.85, 100, lw);
      standing(cr, w * 0.5, h * 0.66, 16, h * 0.97, "permaisuri", "");
      break;
    case 4:
      drawRooster(cr, w * 0.6, h * 0.68, w * 0.32, h * 0.26, styleFor("jago"), lw, false);
      standing(cr, w * 0.88, h * 0.64, 16, h * 0.97, "bayuseta", "happy");
      break;
    default:
      for (int i = 0; i < 3; ++i)
        standing(cr, w * (0.55 + i * 0.16), h * 0.66, 14, h * 0.97,
                 "rakyat" + std::to_string(i + 1), "happy");
      break;
  }
}

// The board picture of a jigsaw level, drawn once and shared by its pieces.
cairo_surface_t* boardPicture(int level) {
  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
  // The lock is held through the drawing as well, so two threads that ask for the same level
  // cannot both draw it, and no one gets a half-drawn board.
  static std::mutex mutex;
  static std::map<int, Surface> cache;
  std::lock_guard lock(mutex);
  const auto found = cache.find(level);
  if (found != cache.end()) return found->second.get();
  const auto& data = jigsawData();
  // Levels are numbered from 1, the list from 0.
  const auto& lv = data.levels.at(level - 1);
  const double w = data.boardWidth, h = data.boardHeight;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
  // The cache owns the surface until the program ends. Callers borrow the pointer and must not
  // destroy it.
  cache.emplace(level, Surface(surface, &cairo_surface_destroy));
  cairo_t* cr = cairo_create(surface);
  drawScenery(cr, lv.scene, w, h);
  const double lw = 2.5;
  switch (level) {
    case 1:
      standing(cr, w * 0.3, h * 0.42, 34, h * 0.95, "raja", "happy");
      standing(cr, w * 0.7, h * 0.45, 30, h * 0.95, "permaisuri", "happy");
      break;
    case 2:
      drawRooster(cr, w * 0.15, h * 0.45, w * 0.5, h * 0.45, styleFor("jago"), lw, true);
      standing(cr, w * 0.75, h * 0.45, 32, h * 0.95, "bayuseta", "happy");
      break;
    case 3:
      standing(cr, w * 0.32, h * 0.48, 30, h * 0.95, "permaisuri", "happy");
      standing(cr, w * 0.62, h * 0.58, 24, h * 0.95, "bayuseta", "happy");
      break;
    case 4:
      drawObject(cr, "skunk", w * 0.25, h * 0.82, 150, lw);
      drawObject(cr, "lizard", w * 0.75, h * 0.75, 140, lw);
      drawObject(cr, "beetle", w * 0.5, h * 0.35, 90, lw);
      break;
    default:
      standing(cr, w * 0.25, h * 0.45, 30, h * 0.95, "raja", "happy");
      standing(cr, w * 0.5, h * 0.55, 24, h * 0.95, "bayuseta", "happy");
      standing(cr, w * 0.75, h * 0.45, 28, h * 0.95, "permaisuri", "happy");
      break;
  }
  cairo_destroy(cr);
  // Callers read the pixels directly, so pending drawing has to reach the memory first.
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace

// Draws a named thing centred at (cx, cy) within about size by size. Some names have their own
// code here; the others are looked up and handed to the registered drawing of a full picture, run
// in a small box.
void drawObject(cairo_t* cr, const std::string& object, double cx, double cy, double size,
                double lw) {
  // The drawing's registered name, the box as fractions of size, the style name, and the anchor
  // passed on in the data. An orange at size 100 gets a box of 75 by 75.
  struct Look {
    const char* kind;
    double w, h;
    const char* style;
    double ax, ay;
  };
  static const std::map<std::string, Look> looks = {
      {"egg", {"egg", 0.62, 0.8, "", 0.5, 0.5}},
      {"crown", {"crown", 0.9, 0.62, "", 0.5, 0.5}},
      {"fan", {"fan", 0.95, 0.8, "selir", 0.5, 0.05}},
      {"orange", {"orange", 0.75, 0.75, "", 0.5, 0.5}},
      {"rambutan", {"rambutan", 0.75, 0.95, "", 0.5, 0.95}},
      {"bird", {"bird_body", 0.95, 0.72, "garuda", 0.5, 0.5}},
      {"mirror", {"mirror_stand", 0.62, 0.9, "", 0.5, 0.5}},
      {"vase", {"vase", 0.7, 0.85, "", 0.5, 0.5}},
      {"bowl", {"jewel_bowl", 0.9, 0.55, "", 0.5, 0.5}},
      {"skunk", {"skunk_body", 0.95, 0.6, "sigung", 0.5, 0.5}},
      {"bundle", {"bundle", 0.95, 0.7, "", 0.95, 0.5}},
      {"lizard", {"iguana", 0.7, 0.9, "bunglon", 0.5, 0.5}},
      {"basket", {"basket", 0.95, 0.5, "", 0.5, 0.5}},
  };
  if (object == "rooster") {
    drawRooster(cr, cx - size * 0.45, cy - size * 0.45, size * 0.9, size * 0.9, styleFor("jago"),
                lw, true);
    return;
  }
  // The names from here to "frame" have no entry in the table of looks, so they must be handled
  // before the lookup.
  if (object == "beetle") return beetle(cr, cx, cy, size, lw);
  if (object == "flower") return flower(cr, cx, cy - size * 0.1, size, Rgb::hex(0xf29bc8), lw);
  if (object == "butterfly") return butterfly(cr, cx, cy, size, Rgb::hex(0x6fa8dc), lw);
  if (object == "frame") {
    box(cr, cx - size * 0.4, cy - size * 0.45, size * 0.8, size * 0.9, 6, Rgb::hex(0xd4a13a), lw);
    box(cr, cx - size * 0.3, cy - size * 0.35, size * 0.6, size * 0.7, 4, Rgb::hex(0xbfe3ff), lw);
    drawHead(cr, cx, cy + size * 0.02, size * 0.17, styleFor("permaisuri"), "happy", lw * 0.7);
    return;
  }
  const auto found = looks.find(object);
  // An unknown name draws nothing and raises no error.
  if (found == looks.end()) return;
  const Look& s = found->second;
  const double w = size * s.w, h = size * s.h;
  // Built as a named variable because DrawArgs only refers to it, and it has to live until the
  // drawing is done.
  nlohmann::json data = {{"anchor", {s.ax, s.ay}}};
  cairo_save(cr);
  // The drawing expects its own picture with the origin at the top left, so the box is moved there
  // and clipped to its size. Drawings that write pixels directly ignore both and cannot be used
  // this way.
  cairo_translate(cr, cx - w / 2, cy - h / 2);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  drawers().at(s.kind)({cr, w, h, data, styleFor(s.style), lw});
  cairo_restore(cr);
}

// Fills the table by name; an entry assigned later replaces an earlier one of the same name.
void addGameDrawers(DrawerTable& table) {
  addGameCardDrawers(table);
  table["spot_picture"] = [](const DrawArgs& a) {
    drawScenery(a.cr, a.text("scene"), a.w, a.h);
    const int pair = static_cast<int>(a.number("pair", 1));
    spotCast(a.cr, pair, a.w, a.h);
    // Both sides run through the same code, and a side other than "B" counts as A.
    const bool sideB = a.text("side") == "B";
    const auto position = a.data.at("position");
    // Both pictures share local coordinates: each area lies at the same place in either one.
    const double left = position[0].get<double>() - a.number("offset", 0) - a.w / 2;
    // Page coordinates grow upwards, so top is the page height of the picture's upper edge. With
    // position y 400 and height 300 it is 550, and an area from 450 to 510 starts 40 below that
    // edge.
    const double top = position[1].get<double>() + a.h / 2;
    int i = 0;
    for (const auto& r : a.data.at("differences")) {
      const double x = r[0].get<double>() - left,
                   y = top - (r[1].get<double>() + r[3].get<double>());
      const double w = r[2].get<double>(), h = r[3].get<double>();
      // The pair number shifts the sequence so that pairs begin with different things: pair 1
      // starts with kind 2, pair 2 with kind 4.
      const int kind = (pair * 2 + i) % 6;
      const int variant = i % 3;  // 0: only in A, 1: recoloured in B, 2: only in B
      // A recoloured thing is drawn on both sides; the other two variants appear on one side each.
      // With three areas, A shows the first two and B the last two.
      const bool draw = variant == 1 || (variant == 0 ? !sideB : sideB);
      if (draw) {
        // The clip holds each thing inside its listed area, so that no part of a difference shows
        // outside it.
        cairo_save(a.cr);
        cairo_rectangle(a.cr, x, y, w, h);
        cairo_clip(a.cr);
        // An area whose centre lies in the upper half of the picture gets a thing of the sky. The
        // tint is used only for variant 1 on side B.
        spotThing(a.cr, kind, y + h / 2 < a.h * 0.5, variant == 1 && sideB, x + w / 2, y + h / 2,
                  std::min(w, h) * 0.95, 2.0);
        cairo_restore(a.cr);
      }
      ++i;
    }
    // A paper mount round the picture, narrow enough to leave every difference area clear.
    cairo_rectangle(a.cr, 0, 0, a.w, a.h);
    setColour(a.cr, ui::kPaper);
    // The stroke is centred on the picture's edge, so only the inner 6 of its 12 units show.
    cairo_set_line_width(a.cr, 12);
    cairo_stroke(a.cr);
    cairo_rectangle(a.cr, 1.5, 1.5, a.w - 3, a.h - 3);
    cairo_rectangle(a.cr, 6.5, 6.5, a.w - 13, a.h - 13);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, 2.5);
    cairo_stroke(a.cr);
  };
  // Cuts one piece out of the board picture by asking for the owner of each pixel. It writes to
  // the target's memory without regard to cairo's transformation or clip, so it needs an image
  // surface of its own at exactly the piece's size.
  table["puzzle_piece"] = [](const DrawArgs& a) {
    const int level = static_cast<int>(a.number("level", 1));
    const int piece = static_cast<int>(a.number("piece", 1)) - 1;
    const auto& data = jigsawData();
    const JigsawCut cut(data, level);
    const PieceBox& b = cut.box(piece);
    // The loops below run over the cut's box but write into the picture. A different size would
    // shift the piece or write beyond the surface.
    if (b.width != static_cast<int>(a.w) || b.height != static_cast<int>(a.h))
      throw std::runtime_error("the manifest size of a puzzle piece does not match its cut");
    cairo_surface_t* board = boardPicture(level);
    cairo_surface_t* target = cairo_get_target(a.cr);
    // Cairo must finish its own drawing before the memory is touched, and must be told of the
    // change afterwards with cairo_surface_mark_dirty.
    cairo_surface_flush(target);
    const int bstride = cairo_image_surface_get_stride(board);
    const auto* bpix = cairo_image_surface_get_data(board);
    const int stride = cairo_image_surface_get_stride(target);
    auto* pix = cairo_image_surface_get_data(target);
    const int boardTop = data.boardBottom + data.boardHeight;
    // Asks at the middle of the pixel, hence the halves. Columns grow to the right from b.left,
    // rows grow down from b.top, while the cut counts y upwards.
    auto ownerAt = [&](int i, int j) { return cut.owner(b.left + i + 0.5, b.top - j - 0.5); };
    for (int j = 0; j < b.height; ++j) {
      for (int i = 0; i < b.width; ++i) {
        // Pixels of other pieces are skipped and keep the cleared, transparent value.
        if (ownerAt(i, j) != piece) continue;
        // Turns the box pixel into a board pixel. With a board top of 650 and b.top at 450, row 0
        // of the piece is row 200 of the board.
        const int bx = b.left + i - data.boardLeft, by = boardTop - b.top + j;
        // The stride counts bytes, so the row is found on the byte pointer before the cast to
        // 32-bit pixels.
        uint32_t p = reinterpret_cast<const uint32_t*>(bpix + by * bstride)[bx];
        // A pixel is on the edge when one of its four neighbours has another owner. The questions
        // may go one pixel outside the box, so the answer does not depend on where the box ends.
        const bool edge = ownerAt(i - 1, j) != piece || ownerAt(i + 1, j) != piece ||
                          ownerAt(i, j - 1) != piece || ownerAt(i, j + 1) != piece;
        // Edge pixels keep their hue at a third of the brightness: a channel of 0x90 becomes 0x30.
        if (edge)
          p = 0xff000000u | ((((p >> 16) & 0xff) / 3) << 16) | ((((p >> 8) & 0xff) / 3) << 8) |
              ((p & 0xff) / 3);
        // Full alpha makes the piece opaque, with a hard border and no half-transparent pixels.
        reinterpret_cast<uint32_t*>(pix + j * stride)[i] = p | 0xff000000u;
      }
    }
    cairo_surface_mark_dirty(target);
  };
  // Marks the cuts of a whole level in the same way as the pieces, but starting at the board's
  // left and top. Like them it writes pixels directly and needs a surface of its own.
  table["puzzle_outline"] = [](const DrawArgs& a) {
    const int level = static_cast<int>(a.number("level", 1));
    const auto& data = jigsawData();
    const JigsawCut cut(data, level);
    cairo_surface_t* target = cairo_get_target(a.cr);
    cairo_surface_flush(target);
    const int stride = cairo_image_surface_get_stride(target);
    auto* pix = cairo_image_surface_get_data(target);
    const int top = data.boardBottom + data.boardHeight;
    auto ownerAt = [&](int i, int j) { return cut.owner(data.boardLeft + i + 0.5, top - j - 0.5); };
    for (int j = 0; j < static_cast<int>(a.h); ++j)
      for (int i = 0; i < static_cast<int>(a.w); ++i) {
        // Both pixels at a cut differ from each other and are both marked, so a line is two pixels
        // wide.
        const int o = ownerAt(i, j);
        const bool edge = o != ownerAt(i + 1, j) || o != ownerAt(i, j + 1) ||
                          o != ownerAt(i - 1, j) || o != ownerAt(i, j - 1);
        // Premultiplied: a faint white ground with darker cut lines.
        reinterpret_cast<uint32_t*>(pix + j * stride)[i] = edge ? 0xc0604030u : 0x40404040u;
      }
    cairo_surface_mark_dirty(target);
  };
  // A wooden frame with a row of studs along its top and bottom, and the paper laid on it last.
  table["puzzle_board"] = [](const DrawArgs& a) {
    // The outline of the pieces lies on the paper, 20 points in from the board's edge.
    roundedRect(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, 24);
    setVerticalGradient(a.cr, 0, a.h, ui::kWoodLight, ui::kWood);
    // The path is kept so that the outline follows the same rounded shape.
    cairo_fill_preserve(a.cr);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.lw);
    cairo_stroke(a.cr);
    studs(a.cr, 40, a.w - 40, 9.5, 56, 3, a.lw);
    studs(a.cr, 40, a.w - 40, a.h - 9.5, 56, 3, a.lw);
    box(a.cr, 18, 18, a.w - 36, a.h - 36, 8, ui::kPaper, a.lw);
  };
  // Two frames side by side in one picture, each as wide as the first number of "cells": the hen
  // sitting, then the hen raised with an egg below.
  table["hen_sheet"] = [](const DrawArgs& a) {
    const auto cells = a.data.at("cells");
    const double cw = cells[0].get<double>();
    for (int i = 0; i < 2; ++i) {
      cairo_save(a.cr);
      cairo_rectangle(a.cr, i * cw, 0, cw, a.h);
      // Each frame is clipped to its cell, since anything that ran over would show up in the other
      // frame.
      cairo_clip(a.cr);
      cairo_translate(a.cr, i * cw, 0);
      // In the second frame the hen moves up by 0.12 of the height, 24 for a sheet 200 high. The
      // egg is drawn before her, so she overlaps it.
      const double lift = i == 1 ? a.h * 0.12 : 0;
      blob(a.cr, cw / 2, a.h * 0.85, cw * 0.45, a.h * 0.12, Rgb::hex(0xe8c77a), a.lw);
      if (i == 1) drawObject(a.cr, "egg", cw / 2, a.h * 0.8, a.h * 0.34, a.lw);
      drawHenWhole(a.cr, cw * 0.1, a.h * 0.1 - lift, cw * 0.8, a.h * 0.76, a.lw, i == 0);
      cairo_restore(a.cr);
    }
  };
  table["basket"] = [](const DrawArgs& a) {
    // A woven bamboo basket: ribs and weave stay inside its body, a plaited rim on top.
    const Rgb straw = Rgb::hex(0xd9a441);
    // Filling, clipping and stroking each use up the path, so the outline is a function that is
    // called again for each of them.
    auto body = [&] {
      cairo_move_to(a.cr, a.w * 0.04, a.h * 0.2);
      cairo_line_to(a.cr, a.w * 0.96, a.h * 0.2);
      cairo_curve_to(a.cr, a.w * 0.93, a.h * 0.6, a.w * 0.9, a.h * 0.85, a.w * 0.84, a.h - a.lw);
      cairo_line_to(a.cr, a.w * 0.16, a.h - a.lw);
      cairo_curve_to(a.cr, a.w * 0.1, a.h * 0.85, a.w * 0.07, a.h * 0.6, a.w * 0.04, a.h * 0.2);
      cairo_close_path(a.cr);
    };
    body();
    setVerticalGradient(a.cr, a.h * 0.2, a.h, straw.lighter(0.1), straw.darker(0.15));
    cairo_fill(a.cr);
    cairo_save(a.cr);
    body();
    cairo_clip(a.cr);
    setColour(a.cr, straw.darker(0.35));
    cairo_set_line_width(a.cr, a.lw * 0.7);
    // Weave and ribs are gathered into one path and stroked together, inside the clip of the body.
    for (double y = a.h * 0.36; y < a.h; y += a.h * 0.16) {
      cairo_move_to(a.cr, 0, y);
      cairo_curve_to(a.cr, a.w * 0.3, y + a.h * 0.04, a.w * 0.7, y + a.h * 0.04, a.w, y);
    }
    for (double x = a.w * 0.1; x < a.w * 0.95; x += a.w * 0.08) {
      cairo_move_to(a.cr, x, a.h * 0.2);
      // The ribs run together towards the bottom, at 0.82 of their distance from the middle: one
      // that starts at 0.1 w ends at about 0.17 w, in step with the narrowing sides.
      cairo_line_to(a.cr, a.w / 2 + (x - a.w / 2) * 0.82, a.h);
    }
    cairo_stroke(a.cr);
    setColour(a.cr, kWhite, 0.18);
    cairo_rectangle(a.cr, 0, a.h * 0.22, a.w, a.h * 0.12);
    cairo_fill(a.cr);
    cairo_restore(a.cr);
    body();
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.lw);
    cairo_stroke(a.cr);
    const double rimY = a.h * 0.1, rimH = a.h * 0.16;
    box(a.cr, a.lw, rimY, a.w - 2 * a.lw, rimH, rimH / 2, straw.lighter(0.2), a.lw);
    cairo_save(a.cr);
    roundedRect(a.cr, a.lw, rimY, a.w - 2 * a.lw, rimH, rimH / 2);
    cairo_clip(a.cr);
    setColour(a.cr, straw.darker(0.25));
    cairo_set_line_width(a.cr, a.lw * 0.6);
    // The slanted lines lean to the left on their way down, so they continue past the right end to
    // fill that corner too. The clip trims the surplus.
    for (double x = 0; x < a.w + rimH; x += rimH * 0.6) {
      cairo_move_to(a.cr, x, rimY);
      cairo_line_to(a.cr, x - rimH * 0.6, rimY + rimH);
    }
    cairo_stroke(a.cr);
    cairo_restore(a.cr);
  };
  table["egg"] = [](const DrawArgs& a) {
    // Two mirrored curves from top to bottom and back. Their control points lie in the corners,
    // one line width in, which keeps the outline inside the picture.
    auto shell = [&] {
      cairo_move_to(a.cr, a.w / 2, a.lw);
      cairo_curve_to(a.cr, a.w - a.lw, a.lw, a.w - a.lw, a.h - a.lw, a.w / 2, a.h - a.lw);
      cairo_curve_to(a.cr, a.lw, a.h - a.lw, a.lw, a.lw, a.w / 2, a.lw);
    };
    shell();
    // Lit from the upper left: cream turning to a warm shade at the lower right.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(a.w * 0.38, a.h * 0.34, 0, a.w * 0.45, a.h * 0.45, a.h * 0.62);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.99, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 0.97, 0.92, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.88, 0.78, 0.62);
    cairo_set_source(a.cr, p);
    cairo_fill_preserve(a.cr);
    // The context holds its own reference to the pattern, so this one can be given up.
    cairo_pattern_destroy(p);
    setColour(a.cr, kInk);
    cairo_set_line_width(a.cr, a.lw);
    cairo_stroke(a.cr);
    setColour(a.cr, kWhite, 0.9);
    ellipse(a.cr, a.w * 0.36, a.h * 0.3, a.w * 0.09, a.h * 0.11);
    cairo_fill(a.cr);
  };
  table["egg_broken"] = [](const DrawArgs& a) {
    // White spilled round the yolk, the two shell halves with torn edges at its sides.
    const double cx = a.w / 2, cy = a.h * 0.68;
    cairo_new_sub_path(a.cr);
    // Twelve points, 30 degrees apart, with the odd ones pulled in to 0.86 for an uneven rim. The
    // step i = 12 lands on the first point again.
    for (int i = 0; i <= 12; ++i) {
      const double t = i * M_PI / 6, bump = i % 2 ? 0.86 : 1.0;
      const double x = cx + std::cos(t) * (a.w / 2 - a.lw) * bump;
      const double y = cy + std::sin(t) * a.h * 0.28 * bump;
      if (i == 0)
        cairo_move_to(a.cr, x, y);
      else
        cairo_line_to(a.cr, x, y);
    }
    cairo_close_path(a.cr);
    fillInk(a.cr, kWhite, a.lw);
    blob(a.cr, cx, cy - a.h * 0.03, a.w * 0.17, a.h * 0.19, Rgb::hex(0xffb627), a.lw);
    setColour(a.cr, kWhite, 0.8);
    ellipse(a.cr, cx - a.w * 0.05, cy - a.h * 0.09, a.w * 0.05, a.h * 0.05);
    cairo_fill(a.cr);
    // The side mirrors every x offset, so one set of numbers gives both halves. The curve is the
    // rounded back of the shell and the three lines after it are the jagged break.
    for (int side : {-1, 1}) {
      const double x = cx + side * a.w * 0.36;
      cairo_move_to(a.cr, x - side * a.w * 0.12, a.h * 0.55);
      cairo_curve_to(a.cr, x - side * a.w * 0.14, a.h * 0.2, x + side * a.w * 0.1, a.h * 0.1,
                     x + side * a.w * 0.12, a.h * 0.5);
      cairo_line_to(a.cr, x + side * a.w * 0.06, a.h * 0.36);
      cairo_line_to(a.cr, x, a.h * 0.5);
      cairo_line_to(a.cr, x - side * a.w * 0.05, a.h * 0.34);
      cairo_close_path(a.cr);
      fillInk(a.cr, Rgb::hex(0xf7ecd6), a.lw);
    }
  };
  table["card_back"] = [](const DrawArgs& a) {
    // Orange batik: rows of kawung flowers round a gold star.
    const Rgb orange = Rgb::hex(0xf59a3c);
    box(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, 20, orange, a.lw);
    // The margin comes from the width in both directions, so the border is equally wide all round
    // even though the card is not square: ih is a.h less twice ix.
    const double ix = a.w * 0.08, iw = a.w * 0.84, ih = a.h - a.w * 0.16;
    box(a.cr, ix, ix, iw, ih, 14, Rgb::hex(0xf7b35c), a.lw * 0.7);
    cairo_save(a.cr);
    roundedRect(a.cr, ix, ix, iw, ih, 14);
    cairo_clip(a.cr);
    int row = 0;
    // Every second row starts 15 further right, half of the 30 between flowers, so the rows are
    // staggered. Flowers at the border are cut by the clip.
    for (double y = ix + 8; y < ix + ih; y += 30, ++row)
      for (double x = ix + (row % 2 ? 22 : 7); x < ix + iw + 15; x += 30)
        kawung(a.cr, x, y, 11, Rgb::hex(0xfbc97f), 0.01);
    cairo_restore(a.cr);
    blob(a.cr, a.w / 2, a.h / 2, a.w * 0.3, a.w * 0.3, orange, a.lw * 0.8);
    starPath(a.cr, a.w / 2, a.h / 2 + 2, a.w * 0.24, a.w * 0.105, 5);
    fillInk(a.cr, Rgb::hex(0xffd54a), a.lw);
  };
  table["card_face"] = [](const DrawArgs& a) {
    box(a.cr, a.lw, a.lw, a.w - 2 * a.lw, a.h - 2 * a.lw, 20, ui::kPaper, a.lw);
    setColour(a.cr, Rgb::hex(0xf2b66a));
    cairo_set_line_width(a.cr, a.lw);
    // The margin is again a share of the width on all four sides.
    roundedRect(a.cr, a.w * 0.07, a.w * 0.07, a.w * 0.86, a.h - a.w * 0.14, 14);
    cairo_stroke(a.cr);
    // Flowers in the corners, outside the middle where the card's picture lies.
    for (int i = 0; i < 4; ++i)
      kawung(a.cr, i % 2 ? a.w - 30 : 30, i / 2 ? a.h - 30 : 30, 12, ui::kWoodLight, a.lw * 0.4);
  };
  table["sparkle"] = [](const DrawArgs& a) {
    cairo_move_to(a.cr, a.w / 2, 1);
    // Both control points of each curve coincide near the centre and pull the sides inwards, which
    // leaves four sharp points at the middles of the edges.
    cairo_curve_to(a.cr, a.w * 0.55, a.h * 0.45, a.w * 0.55, a.h * 0.45, a.w - 1, a.h / 2);
    cairo_curve_to(a.cr, a.w * 0.55, a.h * 0.55, a.w * 0.55, a.h * 0.55, a.w / 2, a.h - 1);
    cairo_curve_to(a.cr, a.w * 0.45, a.h * 0.55, a.w * 0.45, a.h * 0.55, 1, a.h / 2);
    cairo_curve_to(a.cr, a.w * 0.45, a.h * 0.45, a.w * 0.45, a.h * 0.45, a.w / 2, 1);
    setColour(a.cr, kWhite);
    cairo_fill(a.cr);
  };
}

}  // namespace assetgen
