// A rectangle of a texture, and a list of them played as a frame animation.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/io/texture.h"

namespace engine {

struct SpriteFrame {
  TexturePtr texture;
  Rect rect;  // in texture pixels, origin at the top left of the picture
  static std::shared_ptr<SpriteFrame> create(TexturePtr texture, Rect rect);
};
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

struct Animation {
  std::vector<SpriteFramePtr> frames;
  float delayPerUnit = 0.1f;
  unsigned loops = 1;
  static std::shared_ptr<Animation> create(std::vector<SpriteFramePtr> frames, float delay,
                                           unsigned loops = 1);
  float duration() const { return delayPerUnit * frames.size() * loops; }
};
using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace engine
