#include "scenes/common/scene_registry.h"

#include <map>

#include "engine/base/log.h"

namespace scenes {

namespace {

// Filled by the static registrars of the scene files, before main() or at library load, so it is
// built on first use.
std::map<std::string, SceneFactory>& registry() {
  static std::map<std::string, SceneFactory> factories;
  return factories;
}

}  // namespace

bool registerScene(const std::string& className, SceneFactory factory) {
  registry()[className] = factory;
  return true;
}

bool isRegistered(const std::string& className) { return registry().contains(className); }

std::vector<std::string> registeredScenes() {
  std::vector<std::string> names;
  for (const auto& entry : registry()) names.push_back(entry.first);
  return names;
}

engine::ScenePtr create(const std::string& className) {
  auto it = registry().find(className);
  if (it == registry().end() || !it->second) {
    engine::log("scene %s is not built; nothing opens", className.c_str());
    return nullptr;
  }
  return it->second();
}

}  // namespace scenes
