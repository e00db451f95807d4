#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/actions/timing.h"

namespace engine {
namespace {

std::vector<FiniteActionPtr> withoutNulls(std::vector<FiniteActionPtr> actions) {
  std::erase(actions, nullptr);
  return actions;
}

}  // namespace

std::shared_ptr<Sequence> Sequence::create(std::initializer_list<FiniteActionPtr> actions) {
  return create(std::vector<FiniteActionPtr>(actions));
}

std::shared_ptr<Sequence> Sequence::create(std::vector<FiniteActionPtr> actions) {
  auto seq = std::make_shared<Sequence>();
  seq->actions_ = withoutNulls(std::move(actions));
  float total = 0;
  for (const auto& a : seq->actions_) total += a->duration();
  seq->initDuration(total);
  return seq;
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  index_ = 0;
  done_ = false;
  childGiven_ = 0;
  // The first action starts with the sequence, so it sees the node as the sequence found it.
  if (!actions_.empty()) actions_.front()->startWithTarget(target);
}

void Sequence::step(float dt) {
  if (!target_ || done_) return;
  started_ = true;
  elapsed_ += dt;
  double left = dt;
  while (index_ < actions_.size()) {
    FiniteTimeAction& current = *actions_[index_];
    childGiven_ += left;
    current.step(static_cast<float>(left));
    if (!target_) return;  // a callback stopped this sequence
    if (!current.isDone()) return;
    // What the finished action did not need goes to the next one in this same frame.
    left = std::max(0.0, childGiven_ - current.duration());
    current.stop();
    ++index_;
    childGiven_ = 0;
    if (index_ < actions_.size()) actions_[index_]->startWithTarget(target_);
  }
  done_ = true;
}

bool Sequence::isDone() const { return done_; }

void Sequence::update(float t) {
  // Driven by an ease: advance to the eased time (forward only).
  const double goal = static_cast<double>(t) * duration_;
  if (goal > elapsed_ || t >= 1) step(static_cast<float>(std::max(0.0, goal - elapsed_)));
}

void Sequence::stop() {
  if (!done_ && index_ < actions_.size()) actions_[index_]->stop();
  Action::stop();
}

}  // namespace engine
