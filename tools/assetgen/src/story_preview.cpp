/*
 * Draws one page onto a new cairo surface by rendering each picture from its manifest entry and
 * painting its copies in layout order, so later parts cover earlier ones.
 */
#include "story_preview.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "render.h"

namespace assetgen {

cairo_surface_t* composePage(const Manifest& manifest, const nlohmann::json& pages, int page) {
  const auto& layout = pages.at(std::to_string(page));
  char folder[32];
  std::snprintf(folder, sizeof folder, "gfx/SceneRead%02d/", page);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 768);
  cairo_t* cr = cairo_create(out);
  std::map<std::string, cairo_surface_t*> drawn;
  for (const auto& part : layout.at("parts")) {
    const std::string file = folder + part.at("picture").get<std::string>();
    const Entry* entry = manifest.find(file);
    if (!entry) throw std::runtime_error("the page names a picture the manifest lacks: " + file);
    // A new map entry is null, so a picture is rendered at its first copy and reused for the rest;
    // the map holds the surfaces until the loop at the end.
    auto& surface = drawn[file];
    if (!surface) surface = renderPicture(*entry);
    const double opacity = part.value("opacity", 255) / 255.0;
    if (opacity <= 0) continue;
    double w = entry->width;
    const double h = entry->height;
    // For a sheet, the clip below lets only its leftmost cell show.
    if (entry->data.contains("cells")) w = entry->data["cells"][0].get<double>();
    const double ax = part.at("anchor")[0], ay = part.at("anchor")[1];
    const double x = part.at("pos")[0], y = part.at("pos")[1];
    cairo_save(cr);
    // Layout heights count up from the bottom, cairo's down from the top: y 100 becomes 668.
    cairo_translate(cr, x, 768 - y);
    cairo_rotate(cr, part.value("rotation", 0.0) * M_PI / 180);
    if (part.value("flipX", false)) cairo_scale(cr, -1, 1);
    // The anchor is a fraction from the left and the bottom: (0.5, 0) shifts by -w/2 and -h,
    // setting the picture's bottom middle on the position. Coming last, this shift makes the turn
    // and the mirroring pivot on the anchor.
    cairo_translate(cr, -ax * w, -(1 - ay) * h);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
  }
  for (auto& [name, surface] : drawn) cairo_surface_destroy(surface);
  cairo_destroy(cr);
  cairo_surface_flush(out);
  return out;
}

}  // namespace assetgen
