#pragma once

#include <functional>
#include <map>
#include <string>

#include "draw.h"
#include "figure.h"

namespace assetgen {

// The story pages' own parts, by picture file ("gfx/SceneRead01/RajaBadan.png"). Each page
// designs its characters once (as Figures in its design space) and cuts them into the parts its
// animations move; the manifest names these pictures with "make": "cast".
// The transparent border every part keeps, so that no shape is cut by its canvas.
constexpr double kPartMargin = 2;

using CastTable = std::map<std::string, std::function<void(const DrawArgs&)>>;

void addCastDrawers(DrawerTable& table);

// A drawer that draws f in the page's design space.
template <class F>
std::function<void(const DrawArgs&)> inPage(F f) {
  return [f](const DrawArgs& a) {
    PageSpace space(a);
    f(a.cr);
  };
}

// The same, clipped to the picture less a margin: for a limb whose root would cross its canvas
// edge where the body under it draws the same joint in the same colour.
template <class F>
std::function<void(const DrawArgs&)> inPageClipped(F f) {
  return [f](const DrawArgs& a) {
    cairo_save(a.cr);
    cairo_rectangle(a.cr, kPartMargin, kPartMargin, a.w - 2 * kPartMargin, a.h - 2 * kPartMargin);
    cairo_clip(a.cr);
    {
      PageSpace space(a);
      f(a.cr);
    }
    cairo_restore(a.cr);
  };
}

// A drawer for a part the page turns by rotation degrees when it makes it: f draws the part as
// it looks once turned.
template <class F>
std::function<void(const DrawArgs&)> inPageTurned(double rotation, F f) {
  return [rotation, f](const DrawArgs& a) {
    PageSpace space(a, rotation);
    f(a.cr);
  };
}

template <class F>
std::function<void(const DrawArgs&)> inPageTurnedClipped(double rotation, F f) {
  return [rotation, f](const DrawArgs& a) {
    cairo_save(a.cr);
    cairo_rectangle(a.cr, kPartMargin, kPartMargin, a.w - 2 * kPartMargin, a.h - 2 * kPartMargin);
    cairo_clip(a.cr);
    {
      PageSpace space(a, rotation);
      f(a.cr);
    }
    cairo_restore(a.cr);
  };
}

// A drawer for a sprite sheet: f draws cell k in the page's design space, as the page shows the
// sheet's sprite (each cell is the sprite's picture).
std::function<void(const DrawArgs&)> inPageCells(int cells,
                                                 const std::function<void(cairo_t*, int)>& f);

// A figure's separate parts, for the common case of one part per piece.
std::function<void(const DrawArgs&)> bodyOf(const Figure& figure);
std::function<void(const DrawArgs&)> headOf(const Figure& figure);
std::function<void(const DrawArgs&)> pieceOf(const Figure& figure, int piece);
std::function<void(const DrawArgs&)> clippedPieceOf(const Figure& figure, int piece);

void addPage01(CastTable& table);
void addPage02(CastTable& table);
void addPage03(CastTable& table);
void addPage04(CastTable& table);
void addPage05(CastTable& table);
void addPage06(CastTable& table);
void addPage07(CastTable& table);
void addPage08(CastTable& table);
void addPage09(CastTable& table);
void addPage10(CastTable& table);
void addPage11(CastTable& table);
void addPage12(CastTable& table);

// What page 5's backdrop draws of its cast: the parts of a figure that never move and lie
// between the pictures of its moving parts.
void drawPage05Bridges(cairo_t* cr);
// Page 11's: the king's lap on his throne and the concubine's neck.
void drawPage11Bridges(cairo_t* cr);

}  // namespace assetgen
