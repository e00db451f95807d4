// The action kinds the scenes use. Each has a static create returning a shared pointer.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/nodes/sprite_frame.h"

namespace engine {

// --- timing ---
class DelayTime : public ActionInterval {
 public:
  static std::shared_ptr<DelayTime> create(float seconds);
  void update(float) override {}
};

class CallFunc : public ActionInstant {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> fn);
  void update(float t) override;

 private:
  std::function<void()> fn_;
};

// Runs its actions one after another; leftover time of a frame carries into the next action.
class Sequence : public ActionInterval {
 public:
  static std::shared_ptr<Sequence> create(std::initializer_list<FiniteActionPtr> actions);
  static std::shared_ptr<Sequence> create(std::vector<FiniteActionPtr> actions);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  void update(float t) override;
  void stop() override;

 private:
  std::vector<FiniteActionPtr> actions_;
  size_t index_ = 0;
  double childGiven_ = 0;  // time handed to the current action since it started
  bool done_ = false;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static std::shared_ptr<Spawn> create(std::initializer_list<FiniteActionPtr> actions);
  static std::shared_ptr<Spawn> create(std::vector<FiniteActionPtr> actions);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  void update(float t) override;
  void stop() override;

 private:
  std::vector<FiniteActionPtr> actions_;
};

class Repeat : public ActionInterval {
 public:
  static std::shared_ptr<Repeat> create(FiniteActionPtr action, unsigned times);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  void update(float t) override;
  void stop() override;

 private:
  FiniteActionPtr inner_;
  unsigned times_ = 1;
  unsigned count_ = 0;
  double innerGiven_ = 0;
  bool done_ = false;
};

class RepeatForever : public Action {
 public:
  static std::shared_ptr<RepeatForever> create(FiniteActionPtr action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;

 private:
  FiniteActionPtr inner_;
  double innerGiven_ = 0;
};

// --- movement ---
// Relative actions keep where they would put the node on their own (start_ + change * t) and
// fold in whatever else moved the node since their last update, so that concurrent ones add up
// and a lone one lands exactly on its end.
class MoveBy : public ActionInterval {
 public:
  static std::shared_ptr<MoveBy> create(float seconds, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 last_;
};

class MoveTo : public MoveBy {
 public:
  static std::shared_ptr<MoveTo> create(float seconds, Vec2 position);
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

// n equal hops of height h while moving by delta: offset(p) = (dx p, dy p + 4 h f (1 - f)), f =
// frac(p n).
class JumpBy : public ActionInterval {
 public:
  static std::shared_ptr<JumpBy> create(float seconds, Vec2 delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
  Vec2 start_;
  Vec2 last_;
};

class RotateBy : public ActionInterval {
 public:
  static std::shared_ptr<RotateBy> create(float seconds, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float delta_ = 0;
  float start_ = 0;
  float last_ = 0;
};

class RotateTo : public RotateBy {
 public:
  static std::shared_ptr<RotateTo> create(float seconds, float degrees);
  void startWithTarget(Node* target) override;

 private:
  float end_ = 0;
};

class ScaleTo : public ActionInterval {
 public:
  static std::shared_ptr<ScaleTo> create(float seconds, float scale);
  static std::shared_ptr<ScaleTo> create(float seconds, float sx, float sy);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// --- look ---
// Opacity from its value at the start of the action to the end value.
class FadeTo : public ActionInterval {
 public:
  static std::shared_ptr<FadeTo> create(float seconds, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  uint8_t from_ = 255, to_ = 255;
};
class FadeIn : public FadeTo {
 public:
  static std::shared_ptr<FadeIn> create(float seconds);
};
class FadeOut : public FadeTo {
 public:
  static std::shared_ptr<FadeOut> create(float seconds);
};

// --- instant ---
class Place : public ActionInstant {
 public:
  static std::shared_ptr<Place> create(Vec2 position);
  void update(float t) override;

 private:
  Vec2 position_;
};

class FlipX : public ActionInstant {
 public:
  static std::shared_ptr<FlipX> create(bool flipped);
  void update(float t) override;

 private:
  bool flipped_ = false;
};

class FlipY : public ActionInstant {
 public:
  static std::shared_ptr<FlipY> create(bool flipped);
  void update(float t) override;

 private:
  bool flipped_ = false;
};

class Show : public ActionInstant {
 public:
  static std::shared_ptr<Show> create();
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static std::shared_ptr<Hide> create();
  void update(float t) override;
};

class RemoveSelf : public ActionInstant {
 public:
  static std::shared_ptr<RemoveSelf> create();
  void update(float t) override;
};

// --- frames and bars ---
// Shows each frame of the animation for its delay, `loops` times; restores nothing at the end.
class Animate : public ActionInterval {
 public:
  static std::shared_ptr<Animate> create(AnimationPtr animation);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  AnimationPtr animation_;
  int lastFrame_ = -1;
};

// Progress-bar percentage from one value to another (target must be a ProgressBar).
class ProgressFromTo : public ActionInterval {
 public:
  static std::shared_ptr<ProgressFromTo> create(float seconds, float fromPercent, float toPercent);
  void update(float t) override;

 private:
  float from_ = 0, to_ = 100;
};

// --- eases: wrap one interval action and remap its progress ---
class EaseAction : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  void init(IntervalPtr inner, std::function<float(float)> curve);

 private:
  IntervalPtr inner_;
  std::function<float(float)> curve_;
};

struct EaseBackIn {
  static std::shared_ptr<EaseAction> create(IntervalPtr inner);
};
struct EaseBackOut {
  static std::shared_ptr<EaseAction> create(IntervalPtr inner);
};
struct EaseBounceOut {
  static std::shared_ptr<EaseAction> create(IntervalPtr inner);
};
struct EaseSineOut {
  static std::shared_ptr<EaseAction> create(IntervalPtr inner);
};
struct EaseIn {
  static std::shared_ptr<EaseAction> create(IntervalPtr inner, float rate);
};
struct EaseOut {
  static std::shared_ptr<EaseAction> create(IntervalPtr inner, float rate);
};

}  // namespace engine
