/*
 * Turns the saved 1-based last page into the chooser's 0-based selection and hangs a ribbon
 * picture on that page's preview.
 */
#include "scenes/home/last_page_ribbon.h"

#include "scenes/common/scene_sprites.h"
#include "services/userdata/reading_options.h"

namespace home {

namespace {

constexpr const char* kRibbon = "PitaHalamanTerakhir.png";
// Near the preview's top right corner, poking out above its top edge, like a bookmark.
constexpr float kFromRight = 32;
constexpr float kAboveTop = 10;

}  // namespace

int pageToOpenOn() {
  const int last = ReadingOptions::lastPage();
  return last > 0 ? last - 1 : 0;
}

void addLastPageRibbon(const std::array<engine::Sprite*, 12>& previews) {
  const int last = ReadingOptions::lastPage();
  if (last < 1 || last > int(previews.size()) || !previews[last - 1]) return;
  engine::Sprite* preview = previews[last - 1];
  const engine::Size size = preview->contentSize();
  // As a child of the preview the ribbon moves with it. The position counts from the preview's
  // lower left corner and, with the anchor set below, marks the ribbon's top centre.
  engine::Sprite* ribbon =
      scenes::addSprite(preview, kRibbon, scenes::pictureName(kRibbon),
                        engine::Vec2(size.width - kFromRight, size.height + kAboveTop));
  ribbon->setAnchorPoint({0.5f, 1});
}

}  // namespace home
