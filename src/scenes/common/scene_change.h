// Leaving a scene for another one, named by class through the scene registry.
#pragma once

#include <string>

#include "engine/scene/transition.h"

namespace scenes {

// Replaces the running scene with a new scene of the class, wrapped in a transition of the given
// kind and length. False, with a log line, when the class is not built or the asking scene has
// already left (every scene leaves once); the running scene stays.
bool replaceScene(const std::string& className, engine::TransitionKind kind, float seconds);
// The same without a transition.
bool replaceScene(const std::string& className);

}  // namespace scenes
