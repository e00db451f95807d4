/*
 * Draws one sheet from the manifest entries that belong to a scene. The entries are gathered
 * first, then placed left to right in rows, and only then is the surface made, because its height
 * is known once the last row is laid. A second pass renders each picture through renderPicture at
 * its stored position, over a chequered patch and with its file name below.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "fonts.h"
#include "render.h"

namespace assetgen {

namespace {

struct Item {
  const Entry* entry;
  std::string name;
  double x = 0, y = 0;
};

// A folder must match exactly, but a picture directly in gfx/ matches by the start of its name:
// "Tamat" takes gfx/TamatA.png, while gfx/TamatA/x.png needs the scene "TamatA".
bool belongs(const Entry& entry, const std::string& scene) {
  if (entry.kind != Entry::Kind::Picture || entry.file.rfind("gfx/", 0) != 0) return false;
  const std::string rest = entry.file.substr(4);
  const auto slash = rest.find('/');
  if (slash != std::string::npos) return rest.substr(0, slash) == scene;
  return rest.rfind(scene, 0) == 0;
}

void chequer(cairo_t* cr, double x, double y, double w, double h) {
  const double cell = 8;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setColour(cr, Rgb::hex(0xf4f4f4));
  cairo_paint(cr);
  setColour(cr, Rgb::hex(0xd8d8d8));
  // Odd rows start one cell further right and the squares of a row are two cells apart, which
  // gives the alternation. Squares may run past w or h; the clip cuts them.
  for (double yy = y; yy < y + h; yy += cell)
    for (double xx = x + (static_cast<int>((yy - y) / cell) % 2) * cell; xx < x + w; xx += 2 * cell)
      cairo_rectangle(cr, xx, yy, cell, cell);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

cairo_surface_t* contactSheet(const Manifest& manifest, const std::string& scene) {
  std::vector<Item> items;
  for (const auto& entry : manifest.entries())
    if (belongs(entry, scene)) {
      const auto slash = entry.file.rfind('/');
      items.push_back({&entry, entry.file.substr(slash + 1)});
    }
  if (items.empty()) throw std::runtime_error("no picture belongs to \"" + scene + "\"");
  // Rows as wide as the widest picture or 1400 points, whichever is more.
  const double gap = 16, label = 22;
  double width = 1400;
  for (const auto& item : items) width = std::max(width, item.entry->width + 2 * gap);
  double x = gap, y = gap, rowHeight = 0;
  for (auto& item : items) {
    const double w = item.entry->width, h = item.entry->height + label;
    // The test x > gap keeps the first picture of a row from wrapping, so no empty row appears.
    // The widest picture, placed at x = 16, leaves just its right gap.
    if (x + w + gap > width && x > gap) {
      x = gap;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    item.x = x;
    item.y = y;
    x += std::max(w, 120.0) + gap;
    rowHeight = std::max(rowHeight, h);
  }
  const int sheetW = static_cast<int>(width), sheetH = static_cast<int>(y + rowHeight + gap);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetW, sheetH);
  cairo_t* cr = cairo_create(sheet);
  setColour(cr, Rgb::hex(0x8a8f98));
  cairo_paint(cr);
  for (const auto& item : items) {
    const double w = item.entry->width, h = item.entry->height;
    chequer(cr, item.x, item.y, w, h);
    cairo_surface_t* picture = renderPicture(*item.entry);
    cairo_set_source_surface(cr, picture, item.x, item.y);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
    // A thin frame just outside the canvas: a shape cut by its canvas meets it.
    cairo_rectangle(cr, item.x - 0.5, item.y - 0.5, w + 1, h + 1);
    setColour(cr, Rgb::hex(0xd0342c));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawText(cr, item.name, item.x + std::max(w, 120.0) / 2, item.y + h + label * 0.55,
             {Font::Sans, 13, Rgb::hex(0xffffff), 0, std::max(w, 120.0)});
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet);
  return sheet;
}

}  // namespace assetgen
