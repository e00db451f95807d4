/*
 * Moves a node along a line or in hops while letting other movers act on it at the same time. Each
 * update compares the node's position with last_, the place this action put it, and shifts start_
 * by the difference before placing it anew.
 */
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/actions/timing.h"
#include "engine/nodes/node.h"

namespace engine {
namespace {

// Where the node is now relative to where this action last put it: movement by others.
Vec2 foreignMove(const Node& node, Vec2 last) { return node.position() - last; }

}  // namespace

std::shared_ptr<MoveBy> MoveBy::create(float seconds, Vec2 delta) {
  auto action = std::make_shared<MoveBy>();
  action->initDuration(seconds);
  action->delta_ = delta;
  return action;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = last_ = target->position();
}

void MoveBy::update(float t) {
  // Example: from x = 0 by 100, t = 0.5 puts the node at 50. If another action moves it to 60,
  // start_ becomes 10, and t = 0.6 gives 70.
  start_ += foreignMove(*target_, last_);
  last_ = atEnd(t) ? start_ + delta_ : start_ + delta_ * t;
  target_->setPosition(last_);
}

std::shared_ptr<MoveTo> MoveTo::create(float seconds, Vec2 position) {
  auto action = std::make_shared<MoveTo>();
  action->initDuration(seconds);
  action->end_ = position;
  return action;
}

void MoveTo::startWithTarget(Node* target) {
  // Sets start_ and last_; the distance is then fixed once, so later movement by others shifts the
  // end point as well.
  MoveBy::startWithTarget(target);
  delta_ = end_ - target->position();
}

std::shared_ptr<JumpBy> JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
  auto action = std::make_shared<JumpBy>();
  action->initDuration(seconds);
  action->delta_ = delta;
  action->height_ = height;
  action->jumps_ = jumps < 1 ? 1 : jumps;
  return action;
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = last_ = target->position();
}

void JumpBy::update(float t) {
  start_ += foreignMove(*target_, last_);
  const float hops = t * static_cast<float>(jumps_);
  const float f = hops - std::floor(hops);
  // The parabola is 0 at f = 0 and 1 and peaks at height_ for f = 0.5. With two jumps, t = 0.25 is
  // the top of the first.
  const Vec2 offset(delta_.x * t, delta_.y * t + 4 * height_ * f * (1 - f));
  last_ = atEnd(t) ? start_ + delta_ : start_ + offset;
  target_->setPosition(last_);
}

}  // namespace engine
