// Turns steps into the engine's action sequence that one part sprite runs.
#pragma once

#include <functional>
#include <string>

#include "engine/actions/actions.h"
#include "scenes/story/steps/step.h"

namespace story {

struct StepHooks {
  // Runs the page's sound operation of that name.
  std::function<void(const std::string&)> sound;
  // Runs the character's finish operation.
  std::function<void()> done;
  // The sheet animation of the part for a frame delay; null when the part has no sheet.
  std::function<engine::AnimationPtr(float delay)> frames;
};

// The steps one after another. Empty steps give an action that ends at once.
engine::FiniteActionPtr toAction(const Steps& steps, const StepHooks& hooks);

}  // namespace story
