/*
 * Changes one property of the target node in a single update, whatever progress is passed in. The
 * create calls store the value to apply, if there is one, and update writes it through target_,
 * which must therefore be set by starting the action first.
 */
#include "engine/actions/actions.h"
#include "engine/nodes/node.h"

namespace engine {

std::shared_ptr<Place> Place::create(Vec2 position) {
  auto action = std::make_shared<Place>();
  action->position_ = position;
  return action;
}

void Place::update(float) { target_->setPosition(position_); }

std::shared_ptr<FlipX> FlipX::create(bool flipped) {
  auto action = std::make_shared<FlipX>();
  action->flipped_ = flipped;
  return action;
}

void FlipX::update(float) { target_->setFlippedX(flipped_); }

std::shared_ptr<FlipY> FlipY::create(bool flipped) {
  auto action = std::make_shared<FlipY>();
  action->flipped_ = flipped;
  return action;
}

void FlipY::update(float) { target_->setFlippedY(flipped_); }

std::shared_ptr<Show> Show::create() { return std::make_shared<Show>(); }

void Show::update(float) { target_->setVisible(true); }

std::shared_ptr<Hide> Hide::create() { return std::make_shared<Hide>(); }

void Hide::update(float) { target_->setVisible(false); }

std::shared_ptr<RemoveSelf> RemoveSelf::create() { return std::make_shared<RemoveSelf>(); }

// Nothing here touches target_ after this call, since the node may not outlive leaving its parent.
void RemoveSelf::update(float) { target_->removeFromParent(); }

}  // namespace engine
