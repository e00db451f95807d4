#include "render.h"

#include <mutex>
#include <stdexcept>

#include "fonts.h"

namespace assetgen {

namespace {

std::filesystem::path& contentDir() {
  static std::filesystem::path dir = NOLU_CONTENT_DIR;
  return dir;
}

// A faint name on each story part, for the studio's tester.
void label(cairo_t* cr, const std::string& text, double w, double h) {
  if (text.empty() || w < 40 || h < 24) return;
  const double size = std::min(11.0, h * 0.2);
  drawText(cr, text, w / 2, h - size * 0.8, {Font::Sans, size, Rgb::hex(0x3b2a22), 0, w - 4});
}

}  // namespace

void setContentDir(const std::filesystem::path& dir) { contentDir() = dir; }

const JigsawData& jigsawData() {
  static std::once_flag once;
  static JigsawData data;
  std::call_once(once, [] { data = JigsawData::load(contentDir() / "games" / "jigsaw.json"); });
  return data;
}

const DrawerTable& drawers() {
  static const DrawerTable table = [] {
    DrawerTable t;
    addPeopleDrawers(t);
    addAnimalDrawers(t);
    addPropDrawers(t);
    addSceneDrawers(t);
    addInterfaceDrawers(t);
    addGameDrawers(t);
    return t;
  }();
  return table;
}

cairo_surface_t* renderPicture(const Entry& entry) {
  const auto& table = drawers();
  const auto found = table.find(entry.make);
  if (found == table.end())
    throw std::runtime_error("no way to draw \"" + entry.make + "\": " + entry.file);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
  cairo_t* cr = cairo_create(surface);
  const double w = entry.width, h = entry.height;
  const Style& style = styleFor(entry.data.value("style", ""));
  found->second({cr, w, h, entry.data, style, inkWidth(w, h)});
  if (entry.data.contains("label")) {
    cairo_save(cr);
    cairo_push_group(cr);
    label(cr, entry.data["label"].get<std::string>(), w, h);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.28);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace assetgen
