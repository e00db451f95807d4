/*
 * Runs an inner action again and again, a set number of times or without end. Both step methods
 * feed it time until it is done, stop it, start it afresh and pass on the time it did not use, so
 * no time is lost between rounds. innerGiven_ holds the time given to the current round.
 */
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/actions/timing.h"

namespace engine {

std::shared_ptr<Repeat> Repeat::create(FiniteActionPtr action, unsigned times) {
  auto repeat = std::make_shared<Repeat>();
  repeat->inner_ = std::move(action);
  // A null action counts as zero rounds, so done_ is set at start and inner_ is never
  // dereferenced.
  repeat->times_ = repeat->inner_ ? times : 0;
  repeat->initDuration(repeat->inner_ ? repeat->inner_->duration() * static_cast<float>(times) : 0);
  return repeat;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  count_ = 0;
  innerGiven_ = 0;
  done_ = times_ == 0;
  if (!done_) inner_->startWithTarget(target);
}

void Repeat::step(float dt) {
  if (!target_) return;
  started_ = true;
  elapsed_ += dt;
  double left = dt;
  while (!done_) {
    innerGiven_ += left;
    inner_->step(static_cast<float>(left));
    // The inner step may have run a callback that stopped this action, which clears target_.
    if (!target_) return;
    if (!inner_->isDone()) return;
    // A 0.3 s body given 0.5 s leaves 0.2 s for the next round.
    left = std::max(0.0, innerGiven_ - inner_->duration());
    inner_->stop();
    innerGiven_ = 0;
    if (++count_ >= times_) {
      done_ = true;
    } else {
      inner_->startWithTarget(target_);
    }
  }
}

// Zero rounds set done_ at start, but the action still reports its end only after a first step.
bool Repeat::isDone() const { return started_ && done_; }

void Repeat::update(float t) {
  const double goal = static_cast<double>(t) * duration_;
  // Time only moves forward; at t = 1 a step of 0 still lets the last round finish.
  if (goal > elapsed_ || t >= 1) step(static_cast<float>(std::max(0.0, goal - elapsed_)));
}

void Repeat::stop() {
  // Once done_ is set, the inner action has already been stopped by step, or never started.
  if (!done_) inner_->stop();
  Action::stop();
}

std::shared_ptr<RepeatForever> RepeatForever::create(FiniteActionPtr action) {
  if (!action) return nullptr;
  auto repeat = std::make_shared<RepeatForever>();
  repeat->inner_ = std::move(action);
  return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  innerGiven_ = 0;
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  double left = dt;
  for (;;) {
    innerGiven_ += left;
    inner_->step(static_cast<float>(left));
    if (!target_) return;
    if (!inner_->isDone()) return;
    left = std::max(0.0, innerGiven_ - inner_->duration());
    inner_->stop();
    innerGiven_ = 0;
    inner_->startWithTarget(target_);
    // A zero-length body runs once per frame instead of looping for ever within it.
    if (inner_->duration() <= kTimeTolerance || left <= 0) return;
  }
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace engine
