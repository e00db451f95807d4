/*
 * Draws the "desktop_icon" drawing once for each PNG size and once as an SVG, and stores each
 * result in its own size folder. All of them go through the same draw(), which only needs a cairo
 * surface and a side length, so raster and vector icons share one design. Cairo failures become
 * exceptions.
 */
#include "desktop_icons.h"

#include <cairo-svg.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "image_io.h"
#include "render.h"

namespace assetgen {

namespace {

constexpr int kSizes[] = {48, 128, 256};
// The SVG's own size, in its user units.
constexpr double kSvgSide = 256;

void draw(cairo_surface_t* surface, double side) {
  // DrawArgs keeps a reference to its data, so the empty entry needs a lifetime longer than the
  // call.
  static const nlohmann::json none = nlohmann::json::object();
  cairo_t* cr = cairo_create(surface);
  drawers().at("desktop_icon")({cr, side, side, none, styleFor(""), inkWidth(side, side)});
  // The status belongs to the context and must be read before the context is destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("cannot draw the icon: ") +
                             cairo_status_to_string(status));
}

std::filesystem::path folder(const std::filesystem::path& dir, const std::string& size) {
  auto path = dir / size / "apps";
  std::filesystem::create_directories(path);
  return path;
}

}  // namespace

void writeDesktopIcons(const std::filesystem::path& dir, const std::string& name) {
  for (int side : kSizes) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    draw(png, side);
    writePng(png, folder(dir, size) / (name + ".png"));
    cairo_surface_destroy(png);
  }
  const auto svgPath = folder(dir, "scalable") / (name + ".svg");
  cairo_surface_t* svg = cairo_svg_surface_create(svgPath.c_str(), kSvgSide, kSvgSide);
  draw(svg, kSvgSide);
  // Finishing writes out the rest of the SVG, so a failed write shows in the status only after
  // this call.
  cairo_surface_finish(svg);
  const cairo_status_t status = cairo_surface_status(svg);
  cairo_surface_destroy(svg);
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + svgPath.string() + ": " +
                             cairo_status_to_string(status));
}

}  // namespace assetgen
