#include "scenes/common/scene_change.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_registry.h"
#include "services/progress/progress_record.h"

namespace scenes {
namespace {

// A scene that has already left (a second tap on a button that leaves, a timer of the outgoing
// scene) builds nothing: building is what logs the screen and starts the new scene's sounds.
bool mayLeave(const std::string& className) {
  if (engine::Director::instance().mayLeave()) return true;
  engine::logLine("replaceScene: the scene has already left; " + className + " is not opened");
  return false;
}

}  // namespace

bool replaceScene(const std::string& className, engine::TransitionKind kind, float seconds) {
  if (!mayLeave(className)) return false;
  engine::ScenePtr next = create(className);
  if (!next) return false;
  engine::Director::instance().replaceScene(engine::TransitionScene::create(kind, seconds, next));
  progress::ProgressRecord::sceneChanged(className);
  return true;
}

bool replaceScene(const std::string& className) {
  if (!mayLeave(className)) return false;
  engine::ScenePtr next = create(className);
  if (!next) return false;
  engine::Director::instance().replaceScene(next);
  progress::ProgressRecord::sceneChanged(className);
  return true;
}

}  // namespace scenes
