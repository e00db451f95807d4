/*
 * Turns progress from 0 to 1 into a sprite's frame or a bar's percentage. Animate counts frames
 * across all loops and touches the sprite only when that count changes, while ProgressFromTo sets
 * a linear value at each update. Both cast the target every time and do nothing on another kind of
 * node.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/actions/timing.h"
#include "engine/nodes/progress_bar.h"
#include "engine/nodes/sprite.h"

namespace engine {

std::shared_ptr<Animate> Animate::create(AnimationPtr animation) {
  auto action = std::make_shared<Animate>();
  action->initDuration(animation ? animation->duration() : 0);
  action->animation_ = std::move(animation);
  return action;
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No index equals -1, so a restarted animation sets its first frame again.
  lastFrame_ = -1;
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite || !animation_ || animation_->frames.empty() || animation_->loops == 0) return;
  const size_t count = animation_->frames.size();
  const size_t shown = count * animation_->loops;
  // The same tolerance as the end of an action, so a frame changes on the frame it is due.
  const double slack = animation_->delayPerUnit > 0 ? kTimeTolerance / animation_->delayPerUnit : 0;
  const double position = std::floor(static_cast<double>(t) * static_cast<double>(shown) + slack);
  // With 4 frames and 2 loops, t = 0.5 gives index 4, which wraps to frame 0. At t = 1 the
  // position is 8, held to 7 so that the last frame stays.
  const int index = static_cast<int>(std::min(position, static_cast<double>(shown - 1)));
  if (index == lastFrame_) return;
  lastFrame_ = index;
  sprite->setSpriteFrame(animation_->frames[static_cast<size_t>(index) % count]);
}

std::shared_ptr<ProgressFromTo> ProgressFromTo::create(float seconds, float fromPercent,
                                                       float toPercent) {
  auto action = std::make_shared<ProgressFromTo>();
  action->initDuration(seconds);
  action->from_ = fromPercent;
  action->to_ = toPercent;
  return action;
}

void ProgressFromTo::update(float t) {
  if (auto* bar = dynamic_cast<ProgressBar*>(target_))
    bar->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
