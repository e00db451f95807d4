/*
 * Finds the drawer for a picture by its file text and runs it. The table behind the lookup is
 * filled by the page functions on first use and kept from then on. The remaining functions make
 * such drawers, which hold their own copy of the figure or callback and so outlive the function
 * that registered them.
 */
#include "cast.h"

#include <stdexcept>

namespace assetgen {

namespace {

const CastTable& cast() {
  static const CastTable table = [] {
    CastTable t;
    addPage01(t);
    addPage02(t);
    addPage03(t);
    addPage04(t);
    addPage05(t);
    addPage06(t);
    addPage07(t);
    addPage08(t);
    addPage09(t);
    addPage10(t);
    addPage11(t);
    addPage12(t);
    return t;
  }();
  return table;
}

}  // namespace

std::function<void(const DrawArgs&)> inPageCells(int cells,
                                                 const std::function<void(cairo_t*, int)>& f) {
  return [cells, f](const DrawArgs& a) {
    const double cw = a.w / cells;
    for (int k = 0; k < cells; ++k) {
      cairo_save(a.cr);
      // The clip is set before the translation, in sheet coordinates: with two cells in a width of
      // 100, cell 1 may only paint x from 50 to 100.
      cairo_rectangle(a.cr, k * cw, 0, cw, a.h);
      cairo_clip(a.cr);
      cairo_translate(a.cr, k * cw, 0);
      // The cell's own width is passed on, so the page space is set up for one cell and not for
      // the whole sheet.
      const DrawArgs cell{a.cr, cw, a.h, a.data, a.style, a.lw};
      {
        // The inner block ends the page space before the restore below, which keeps the two
        // properly nested.
        PageSpace space(cell);
        f(a.cr, k);
      }
      cairo_restore(a.cr);
    }
  };
}

std::function<void(const DrawArgs&)> bodyOf(const Figure& figure) {
  return inPage([figure](cairo_t* cr) { figure.drawBody(cr); });
}

std::function<void(const DrawArgs&)> headOf(const Figure& figure) {
  return inPage([figure](cairo_t* cr) { figure.drawHead(cr); });
}

std::function<void(const DrawArgs&)> pieceOf(const Figure& figure, int piece) {
  return inPage([figure, piece](cairo_t* cr) { figure.drawPiece(cr, piece); });
}

std::function<void(const DrawArgs&)> clippedPieceOf(const Figure& figure, int piece) {
  return inPageClipped([figure, piece](cairo_t* cr) { figure.drawPiece(cr, piece); });
}

void addCastDrawers(DrawerTable& table) {
  table["cast"] = [](const DrawArgs& a) {
    const std::string file = a.text("file");
    const auto found = cast().find(file);
    // The keys are full paths with folder, so a manifest entry must match one exactly.
    if (found == cast().end()) throw std::runtime_error("no page draws " + file);
    found->second(a);
  };
}

}  // namespace assetgen
