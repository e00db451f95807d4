/*
 * Cuts a two-cell sheet into sprite frames that share one cached texture, and makes a sprite from
 * the first.
 */
#include "scenes/story/common/sheet_cells.h"

#include "engine/io/texture_cache.h"

namespace story {

std::vector<engine::SpriteFramePtr> sheetCells(const std::string& path, engine::Size cell) {
  engine::TexturePtr texture = engine::TextureCache::instance().addImage(path);
  if (!texture) return {};
  return {engine::SpriteFrame::create(texture, {0, 0, cell.width, cell.height}),
          engine::SpriteFrame::create(texture, {cell.width, 0, cell.width, cell.height})};
}

engine::SpritePtr sheetSprite(const std::vector<engine::SpriteFramePtr>& cells) {
  // Calling front() on an empty vector is undefined, so the case of a missing picture is handled
  // first.
  if (cells.empty()) return engine::Sprite::create();
  return engine::Sprite::createWithSpriteFrame(cells.front());
}

}  // namespace story
