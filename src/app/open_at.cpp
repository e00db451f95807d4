/*
 * Opens a scene by class name for a host, setting the reading mode before the scene is built so
 * that its set-up can already see it.
 */
#include "app/open_at.h"

#include "app/custom_var.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "scenes/common/scene_registry.h"
#include "services/audio/quelto_audio.h"

extern "C" __attribute__((visibility("default"))) bool nolu_open_at(const char* sceneClass,
                                                                    bool readToMe) {
  // The null test comes first, so the registry is never asked about a null name.
  if (!sceneClass || !scenes::isRegistered(sceneClass)) {
    engine::log("nolu_open_at: no scene %s", sceneClass ? sceneClass : "(none)");
    return false;
  }
  CustomVar::autoPlay = readToMe;
  // Narration is shown exactly when the pages do not turn by themselves; the voice is on in both
  // modes.
  CustomVar::showNaration = !readToMe;
  CustomVar::playVoice = true;
  // The splash's jingle must not play on in the chosen scene.
  QueltoAudio::stopAllEffects();
  engine::ScenePtr scene = scenes::create(sceneClass);
  if (!scene) return false;
  engine::Director::instance().replaceScene(scene);
  return true;
}
