/*
 * Builds frames and frame animations as shared objects, tidying the animation's input first.
 */
#include "engine/nodes/sprite_frame.h"

namespace engine {

std::shared_ptr<SpriteFrame> SpriteFrame::create(TexturePtr texture, Rect rect) {
  auto frame = std::make_shared<SpriteFrame>();
  frame->texture = std::move(texture);
  frame->rect = rect;
  return frame;
}

std::shared_ptr<Animation> Animation::create(std::vector<SpriteFramePtr> frames, float delay,
                                             unsigned loops) {
  auto animation = std::make_shared<Animation>();
  // Null frames must not count towards duration(): {a, null, b} with delay 0.1 and 2 loops lasts
  // 0.4.
  std::erase(frames, nullptr);
  animation->frames = std::move(frames);
  animation->delayPerUnit = delay < 0 ? 0 : delay;
  animation->loops = loops;
  return animation;
}

}  // namespace engine
