/*
 * Runs several actions side by side on one node. Each child gets the full frame time, unlike a
 * chain where time is handed on, and the whole lasts as long as its longest child.
 */
#include <algorithm>

#include "engine/actions/actions.h"

namespace engine {

std::shared_ptr<Spawn> Spawn::create(std::initializer_list<FiniteActionPtr> actions) {
  return create(std::vector<FiniteActionPtr>(actions));
}

std::shared_ptr<Spawn> Spawn::create(std::vector<FiniteActionPtr> actions) {
  auto spawn = std::make_shared<Spawn>();
  std::erase(actions, nullptr);
  spawn->actions_ = std::move(actions);
  float longest = 0;
  for (const auto& a : spawn->actions_) longest = std::max(longest, a->duration());
  spawn->initDuration(longest);
  return spawn;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::step(float dt) {
  if (!target_) return;
  started_ = true;
  elapsed_ += dt;
  for (auto& a : actions_) {
    // A finished child must not be stepped again while longer ones go on.
    if (a->isDone()) continue;
    a->step(dt);
    if (!target_) return;  // a callback stopped this spawn
  }
}

bool Spawn::isDone() const {
  // With no children all_of is true, so an empty spawn ends after its first step.
  return started_ && std::all_of(actions_.begin(), actions_.end(),
                                 [](const FiniteActionPtr& a) { return a->isDone(); });
}

void Spawn::update(float t) {
  const double goal = static_cast<double>(t) * duration_;
  // An eased t that falls back is ignored, as children cannot be stepped backwards.
  if (goal > elapsed_ || t >= 1) step(static_cast<float>(std::max(0.0, goal - elapsed_)));
}

void Spawn::stop() {
  for (auto& a : actions_) {
    if (!a->isDone()) a->stop();
  }
  Action::stop();
}

}  // namespace engine
