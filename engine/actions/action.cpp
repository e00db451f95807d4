/*
 * Binds actions to a node and drives them: startWithTarget rewinds, step turns time into progress
 * for update, and stop clears the target, after which these steps do nothing.
 */
#include "engine/actions/action.h"

#include "engine/actions/timing.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  started_ = false;
}

// Without started_, an action of length 0 could count as done before its first update.
bool ActionInterval::isDone() const { return started_ && reached(elapsed_, duration_); }

void ActionInterval::step(float dt) {
  if (!target_) return;
  started_ = true;
  elapsed_ += dt;
  update(progress(elapsed_, duration_));
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  if (!target_) return;
  done_ = true;
  update(1);
}

}  // namespace engine
