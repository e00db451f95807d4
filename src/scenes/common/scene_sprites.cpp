#include "scenes/common/scene_sprites.h"

#include "services/res/quelto_res.h"

namespace scenes {

engine::SpritePtr sprite(const std::string& name) {
  if (auto picture = QueltoRes::createSprite(name, false)) return picture;
  auto placeholder = engine::Sprite::create();
  placeholder->setName(name);
  return placeholder;
}

}  // namespace scenes
