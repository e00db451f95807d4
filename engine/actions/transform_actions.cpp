/*
 * Turns and scales a node over time. Rotation is tracked as in the move actions, with last_
 * showing what others have turned meanwhile, whereas scale is always computed from the values read
 * at start, so a scale set by others is overwritten at the next update.
 */
#include "engine/actions/actions.h"
#include "engine/actions/timing.h"
#include "engine/nodes/node.h"

namespace engine {

std::shared_ptr<RotateBy> RotateBy::create(float seconds, float degrees) {
  auto action = std::make_shared<RotateBy>();
  action->initDuration(seconds);
  action->delta_ = degrees;
  return action;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = last_ = target->rotation();
}

void RotateBy::update(float t) {
  // Fold in rotation by others since the last update, so concurrent turns add up.
  start_ += target_->rotation() - last_;
  // The exact sum at the end avoids rounding; t above 1 still takes the second form and
  // overshoots.
  last_ = atEnd(t) ? start_ + delta_ : start_ + delta_ * t;
  target_->setRotation(last_);
}

// Turns by the plain difference to the end angle (no shortest-way normalisation).
std::shared_ptr<RotateTo> RotateTo::create(float seconds, float degrees) {
  auto action = std::make_shared<RotateTo>();
  action->initDuration(seconds);
  action->end_ = degrees;
  return action;
}

void RotateTo::startWithTarget(Node* target) {
  // This sets start_ and last_, and only then is the turn derived. From 350 to 10 degrees it is
  // -340, the long way round.
  RotateBy::startWithTarget(target);
  delta_ = end_ - target->rotation();
}

std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float scale) {
  return create(seconds, scale, scale);
}

std::shared_ptr<ScaleTo> ScaleTo::create(float seconds, float sx, float sy) {
  auto action = std::make_shared<ScaleTo>();
  action->initDuration(seconds);
  action->endX_ = sx;
  action->endY_ = sy;
  return action;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  // Writes the goal itself, so that no rounding from the interpolation below remains.
  if (atEnd(t)) {
    target_->setScale(endX_, endY_);
    return;
  }
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

}  // namespace engine
