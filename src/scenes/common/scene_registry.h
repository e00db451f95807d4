// The scene registry: every link from one scene to another goes through it, by class name, so
// that scene classes need not include each other and can be built independently.
//
// Each scene's .cpp registers its factory once:
//
//   NOLU_REGISTER_SCENE(SceneMenu);   // registers "SceneMenu" -> &SceneMenu::scene
//
// and a scene opens another one with scenes::create("SceneMenu") or, usually, with
// scenes::replaceScene (scene_change.h).
//
// Class names: SceneSplash, SceneMenu, ScenePersetujuan, SceneSetting, SceneMore,
// SceneRead01 .. SceneRead12, SceneTamat, SceneGame01 .. SceneGame04, SceneResult, SceneBye, and
// the parents' SceneOptions and SceneProgress.
#pragma once

#include <string>
#include <vector>

#include "engine/nodes/layer.h"

namespace scenes {

using SceneFactory = engine::ScenePtr (*)();

// Registers (or replaces) the factory of a class; returns true, for the static registrar.
bool registerScene(const std::string& className, SceneFactory factory);
bool isRegistered(const std::string& className);
// Names of the registered classes, sorted.
std::vector<std::string> registeredScenes();
// A new scene of the class, or null with a log line when that class is not built (yet).
engine::ScenePtr create(const std::string& className);

}  // namespace scenes

#define NOLU_REGISTER_SCENE(Class)                             \
  [[maybe_unused]] static const bool nolu_registered_##Class = \
      ::scenes::registerScene(#Class, &Class::scene)
