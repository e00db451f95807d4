/*
 * Turns parsed steps into engine actions that can be run on a part. `toAction` makes a sequence of
 * a list, and `stepAction` maps each step to one action, calling `toAction` again for the bodies
 * of parallel and repeated steps. Sounds, the finish call and sheet animations come from the
 * caller through `StepHooks`.
 */
#include "scenes/story/steps/step_actions.h"

#include <memory>
#include <vector>

#include "engine/base/log.h"

namespace story {
namespace {

// Declared ahead because `actionsOf` and `easedBody` call it, while it calls them in turn.
engine::FiniteActionPtr stepAction(const Step& step, const StepHooks& hooks);

std::vector<engine::FiniteActionPtr> actionsOf(const Steps& steps, const StepHooks& hooks) {
  std::vector<engine::FiniteActionPtr> actions;
  actions.reserve(steps.size());
  for (const Step& step : steps) actions.push_back(stepAction(step, hooks));
  return actions;
}

// The parser lets only timed steps into an ease, and every timed step is an interval action.
engine::IntervalPtr easedBody(const Step& step, const StepHooks& hooks) {
  // Takes the first step of the single body. The cast isn't checked at run time, so a step kind
  // that yields an instant action must never be allowed into an ease.
  return std::static_pointer_cast<engine::ActionInterval>(
      stepAction(step.branches.front().front(), hooks));
}

engine::FiniteActionPtr frames(const Step& step, const StepHooks& hooks) {
  engine::AnimationPtr animation = hooks.frames ? hooks.frames(step.time) : nullptr;
  if (!animation) {
    // A part without a sheet keeps its picture for the same time.
    engine::log("frames on a part without a sheet");
    // Matches `durationOf`, which also counts four frame delays, so later steps keep their timing.
    return engine::DelayTime::create(4 * step.time);
  }
  return engine::Animate::create(animation);
}

engine::FiniteActionPtr stepAction(const Step& step, const StepHooks& hooks) {
  switch (step.kind) {
    case StepKind::Turn:
      return engine::RotateBy::create(step.time, step.amount);
    case StepKind::Move:
      return engine::MoveBy::create(step.time, step.point);
    case StepKind::Jump:
      return engine::JumpBy::create(step.time, step.point, step.height, step.count);
    case StepKind::Wait:
      return engine::DelayTime::create(step.time);
    case StepKind::Place:
      return engine::Place::create(step.point);
    case StepKind::Rotation:
      // A duration of 0 sets the angle at once.
      return engine::RotateTo::create(0, step.amount);
    case StepKind::FadeIn:
      return engine::FadeIn::create(step.time);
    case StepKind::FadeOut:
      return engine::FadeOut::create(step.time);
    case StepKind::Scale:
      return engine::ScaleTo::create(step.time, step.amount);
    case StepKind::FlipOn:
      return engine::FlipY::create(true);
    case StepKind::FlipOff:
      return engine::FlipY::create(false);
    case StepKind::Frames:
      return frames(step, hooks);
    case StepKind::Together: {
      std::vector<engine::FiniteActionPtr> branches;
      for (const Steps& branch : step.branches) branches.push_back(toAction(branch, hooks));
      return engine::Spawn::create(std::move(branches));
    }
    case StepKind::Repeat:
      return engine::Repeat::create(toAction(step.branches.front(), hooks),
                                    static_cast<unsigned>(step.count));
    case StepKind::EaseIn:
      return engine::EaseIn::create(easedBody(step, hooks), step.amount);
    case StepKind::EaseOut:
      return engine::EaseOut::create(easedBody(step, hooks), step.amount);
    case StepKind::BounceOut:
      return engine::EaseBounceOut::create(easedBody(step, hooks));
    case StepKind::Sound:
      // Copies the hook and the name, because the call runs later, when the `step` and `hooks`
      // references may no longer be valid. An empty hook is skipped.
      return engine::CallFunc::create([sound = hooks.sound, name = step.name] {
        if (sound) sound(name);
      });
    case StepKind::Done:
      return engine::CallFunc::create([done = hooks.done] {
        if (done) done();
      });
  }
  // Every kind returns inside the switch, so this is reached only by a value outside the enum.
  return engine::DelayTime::create(0);
}

}  // namespace

engine::FiniteActionPtr toAction(const Steps& steps, const StepHooks& hooks) {
  return engine::Sequence::create(actionsOf(steps, hooks));
}

}  // namespace story
