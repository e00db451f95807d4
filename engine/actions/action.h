// Actions: timed changes of a node, run by the node's action list each frame.
// An action started at time T counts its elapsed time from T: a 0.5 s action started by a tap at
// T ends in the first frame at or after T + 0.5 (times compare with a 1e-5 s tolerance).
// Relative actions (move by, jump by, rotate by) apply their change as a delta from what they last
// applied, so concurrent relative actions on one node add up.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Node;

class Action : public std::enable_shared_from_this<Action> {
 public:
  virtual ~Action();
  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual bool isDone() const = 0;
  // Advance by dt seconds (after startWithTarget).
  virtual void step(float dt) = 0;
  Node* target() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

 protected:
  Node* target_ = nullptr;
  int tag_ = -1;
};
using ActionPtr = std::shared_ptr<Action>;

// An action of known length; instant actions have length 0.
class FiniteTimeAction : public Action {
 public:
  float duration() const { return duration_; }
  // Sets the state for progress t in [0, 1].
  virtual void update(float t) = 0;

 protected:
  float duration_ = 0;
};
using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  float elapsed() const { return elapsed_; }

 protected:
  void initDuration(float d) { duration_ = d < 0 ? 0 : d; }
  double elapsed_ = 0;
  bool started_ = false;
};
using IntervalPtr = std::shared_ptr<ActionInterval>;

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;

 private:
  bool done_ = false;
};

}  // namespace engine
