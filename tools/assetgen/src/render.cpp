/*
 * Turns a manifest entry into a picture: the entry's make names a drawer in a table built on first
 * use, and that drawer paints onto a new ARGB surface. The jigsaw data is also loaded once, so
 * setContentDir has to run before the first jigsawData() call; a later change has no effect on
 * data already loaded.
 */
#include "render.h"

#include <mutex>
#include <stdexcept>

#include "cast.h"

namespace assetgen {

namespace {

std::filesystem::path& contentDir() {
  static std::filesystem::path dir = NOLU_CONTENT_DIR;
  return dir;
}

}  // namespace

void setContentDir(const std::filesystem::path& dir) { contentDir() = dir; }

const JigsawData& jigsawData() {
  static std::once_flag once;
  static JigsawData data;
  // If loading throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] { data = JigsawData::load(contentDir() / "games" / "jigsaw.json"); });
  return data;
}

const DrawerTable& drawers() {
  static const DrawerTable table = [] {
    DrawerTable t;
    addScreenCastDrawers(t);
    addAnimalDrawers(t);
    addPropDrawers(t);
    addSceneDrawers(t);
    addInterfaceDrawers(t);
    addGameDrawers(t);
    addCastDrawers(t);
    addReadingDrawers(t);
    addParentDrawers(t);
    return t;
  }();
  return table;
}

cairo_surface_t* renderPicture(const Entry& entry) {
  const auto& table = drawers();
  // Looked up before the surface exists, so an unknown name throws with nothing to release.
  const auto found = table.find(entry.make);
  if (found == table.end())
    throw std::runtime_error("no way to draw \"" + entry.make + "\": " + entry.file);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
  cairo_t* cr = cairo_create(surface);
  const double w = entry.width, h = entry.height;
  const Style& style = styleFor(entry.data.value("style", ""));
  found->second({cr, w, h, entry.data, style, inkWidth(w, h)});
  // Releases just the context; the surface keeps its own reference and passes to the caller.
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace assetgen
