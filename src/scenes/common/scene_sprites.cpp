/*
 * Makes sprites by picture name, putting an empty sprite where one is missing, and derives node
 * names from paths.
 */
#include "scenes/common/scene_sprites.h"

#include "services/res/quelto_res.h"

namespace scenes {

engine::SpritePtr sprite(const std::string& name) {
  if (auto picture = QueltoRes::createSprite(name, false)) return picture;
  auto placeholder = engine::Sprite::create();
  placeholder->setName(name);
  return placeholder;
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const std::string& name,
                          engine::Vec2 pos, int z) {
  engine::SpritePtr picture = sprite(file);
  // Overwrites a placeholder's name as well.
  picture->setName(name);
  picture->setPosition(pos);
  parent->addChild(picture, z);
  return picture.get();
}

std::string pictureName(const std::string& path) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0.
  const size_t start = path.rfind('/') + 1;  // 0 without a folder
  const size_t dot = path.rfind('.');
  // A dot before the start belongs to a folder: "a.b/c" gives "c".
  return path.substr(start,
                     dot == std::string::npos || dot < start ? std::string::npos : dot - start);
}

}  // namespace scenes
