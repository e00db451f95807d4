/*
 * Works out times and sound names from parsed steps without running them. The functions recurse
 * through the branches of nested steps: a list adds up its steps, while parallel branches count as
 * the longest one.
 */
#include "scenes/story/steps/step.h"

#include <algorithm>

namespace story {

float durationOf(const Step& step) {
  switch (step.kind) {
    case StepKind::Frames:
      // Four cells are shown, so a delay of 0.4 s gives 1.6 s.
      return 4 * step.time;
    case StepKind::Together: {
      float longest = 0;
      for (const Steps& branch : step.branches) longest = std::max(longest, durationOf(branch));
      return longest;
    }
    case StepKind::Repeat:
      return step.count * durationOf(step.branches.front());
    case StepKind::EaseIn:
    case StepKind::EaseOut:
    case StepKind::BounceOut:
      return durationOf(step.branches.front());
    default:
      // Instant steps such as `Place` or `Sound` leave `time` at its default 0 and add nothing.
      return step.time;
  }
}

float durationOf(const Steps& steps) {
  float total = 0;
  for (const Step& step : steps) total += durationOf(step);
  return total;
}

float doneTime(const Steps& steps) {
  float start = 0;
  for (const Step& step : steps) {
    if (step.kind == StepKind::Done) return start;
    if (step.kind == StepKind::Together) {
      for (const Steps& branch : step.branches) {
        float inBranch = doneTime(branch);
        if (inBranch >= 0) return start + inBranch;
      }
    }
    start += durationOf(step);
  }
  // Start times are never negative here, so -1 can't be mistaken for a real result.
  return -1;
}

namespace {

void collectSounds(const Steps& steps, std::vector<std::string>& out) {
  for (const Step& step : steps) {
    if (step.kind == StepKind::Sound) out.push_back(step.name);
    for (const Steps& branch : step.branches) collectSounds(branch, out);
  }
}

}  // namespace

std::vector<std::string> soundsOf(const Steps& steps) {
  std::vector<std::string> out;
  collectSounds(steps, out);
  return out;
}

}  // namespace story
