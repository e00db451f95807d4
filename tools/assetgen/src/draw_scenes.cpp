/*
 * Registers two table entries that pass the picture's scene text and size on to the scenery code.
 */
#include "draw.h"
#include "scenery.h"

namespace assetgen {

void addSceneDrawers(DrawerTable& table) {
  table["backdrop"] = [](const DrawArgs& a) { drawScenery(a.cr, a.text("scene"), a.w, a.h); };
  table["foreground"] = [](const DrawArgs& a) { drawForeground(a.cr, a.text("scene"), a.w, a.h); };
}

}  // namespace assetgen
