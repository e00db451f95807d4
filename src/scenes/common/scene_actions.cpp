/*
 * Builds the short action sequences the scenes share; both forms of the bounce take their steps
 * from one list, so their timing cannot drift apart.
 */
#include "scenes/common/scene_actions.h"

namespace scenes {

namespace {

// Makes new action objects on every call, so no two sequences share one.
std::vector<engine::FiniteActionPtr> bounceSteps() {
  return {engine::ScaleTo::create(0.15f, 1.3f), engine::ScaleTo::create(0.1f, 0.5f),
          engine::ScaleTo::create(0.1f, 1.0f), engine::ScaleTo::create(0.075f, 0.7f),
          engine::ScaleTo::create(0.075f, 1.0f)};
}

}  // namespace

std::shared_ptr<engine::Sequence> buttonBounce() { return engine::Sequence::create(bounceSteps()); }

std::shared_ptr<engine::Sequence> buttonBounce(std::function<void()> then) {
  auto steps = bounceSteps();
  // Added last, so the callback runs only once the 0.5 s of scaling are over.
  steps.push_back(engine::CallFunc::create(std::move(then)));
  return engine::Sequence::create(std::move(steps));
}

std::shared_ptr<engine::Sequence> waitThen(float seconds, std::function<void()> fn) {
  return engine::Sequence::create(
      {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(fn))});
}

}  // namespace scenes
