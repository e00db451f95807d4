/*
 * Moves a node's opacity in a straight line from its value at start to to_. FadeIn and FadeOut
 * differ from FadeTo only in presetting that goal.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/nodes/node.h"

namespace engine {

std::shared_ptr<FadeTo> FadeTo::create(float seconds, uint8_t opacity) {
  auto action = std::make_shared<FadeTo>();
  action->initDuration(seconds);
  action->to_ = opacity;
  return action;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->opacity();
}

void FadeTo::update(float t) {
  const float value = static_cast<float>(from_) + (static_cast<float>(to_) - from_) * t;
  // An eased t can pass 1: fading 0 to 255 at t = 1.0877 gives 277, which the cast alone would
  // wrap to 21.
  target_->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

std::shared_ptr<FadeIn> FadeIn::create(float seconds) {
  auto action = std::make_shared<FadeIn>();
  action->initDuration(seconds);
  action->to_ = 255;
  return action;
}

std::shared_ptr<FadeOut> FadeOut::create(float seconds) {
  auto action = std::make_shared<FadeOut>();
  action->initDuration(seconds);
  action->to_ = 0;
  return action;
}

}  // namespace engine
