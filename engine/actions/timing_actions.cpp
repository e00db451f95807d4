#include "engine/actions/actions.h"

namespace engine {

std::shared_ptr<DelayTime> DelayTime::create(float seconds) {
  auto action = std::make_shared<DelayTime>();
  action->initDuration(seconds);
  return action;
}

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> fn) {
  auto action = std::make_shared<CallFunc>();
  action->fn_ = std::move(fn);
  return action;
}

void CallFunc::update(float) {
  // A copy: the call may stop the actions that own this one.
  if (auto fn = fn_) fn();
}

}  // namespace engine
