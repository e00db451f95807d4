#include "app/creative_wrapper_listener.h"

#include "engine/platform/platform.h"
#include "engine/scene/director.h"
#include "services/audio/quelto_audio.h"

void CreativeWrapperListener::onAppPaused() {
  engine::Director::instance().stopAnimation();
  QueltoAudio::pauseAllEffects();
  if (QueltoAudio::isBackgroundMusicPlaying()) QueltoAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed() {
  engine::Director::instance().startAnimation();
  QueltoAudio::resumeAllEffects();
  QueltoAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(const std::string& path) {
  engine::showMessageBox(path, "Screenshot Captured");
}
