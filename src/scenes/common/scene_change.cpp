#include "scenes/common/scene_change.h"

#include "engine/scene/director.h"
#include "scenes/common/scene_registry.h"

namespace scenes {

bool replaceScene(const std::string& className, engine::TransitionKind kind, float seconds) {
  engine::ScenePtr next = create(className);
  if (!next) return false;
  engine::Director::instance().replaceScene(engine::TransitionScene::create(kind, seconds, next));
  return true;
}

bool replaceScene(const std::string& className) {
  engine::ScenePtr next = create(className);
  if (!next) return false;
  engine::Director::instance().replaceScene(next);
  return true;
}

}  // namespace scenes
