// The part sprites of a story page: made from the page's folder (sheets through the texture
// cache), set up as the catalogue says, added to the layer in the catalogue's order.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "scenes/story/page/catalogue.h"

namespace story {

class PageParts {
 public:
  // Sheets first, then the other pictures, all in the catalogue's order.
  void make(int page, const std::vector<Part>& parts);
  // Positions, anchors and the settings made at creation; starts the sheets that flap from
  // creation.
  void setUp();
  void addTo(engine::Layer& layer);

  // The part of that name ("RajaKepala.png", "Mangga11.png (2)"), null when the page has none.
  engine::Sprite* find(const std::string& name) const;
  // The frames step of a sheet part: cell 1, cell 1, cell 1, cell 0, `delay` seconds each. Null
  // when the part is not a sheet.
  engine::AnimationPtr sheetFrames(const std::string& name, float delay) const;

 private:
  struct Entry {
    const Part* part;
    engine::SpritePtr sprite;
    std::vector<engine::SpriteFramePtr> cells;  // a sheet's two cells
  };
  const Entry* entry(const std::string& name) const;

  std::vector<Entry> entries_;
};

// "Mangga11.png (2)" is the picture "Mangga11.png".
std::string pictureOf(const std::string& partName);

}  // namespace story
