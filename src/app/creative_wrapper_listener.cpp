/*
 * Turns the Java side's reports into calls on the director, the audio manager and the progress
 * record. Pause and resume mirror each other, and the copy report only shows a message.
 */
#include "app/creative_wrapper_listener.h"

#include "engine/platform/platform.h"
#include "engine/scene/director.h"
#include "services/audio/quelto_audio.h"
#include "services/progress/progress_record.h"

void CreativeWrapperListener::onAppPaused() {
  engine::Director::instance().stopAnimation();
  QueltoAudio::pauseAllEffects();
  // Music that is not playing is left alone.
  if (QueltoAudio::isBackgroundMusicPlaying()) QueltoAudio::pauseBackgroundMusic();
  progress::ProgressRecord::pause();
}

void CreativeWrapperListener::onAppResumed() {
  engine::Director::instance().startAnimation();
  progress::ProgressRecord::resume();
  QueltoAudio::resumeAllEffects();
  QueltoAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(const std::string& path) {
  engine::showMessageBox(path, "Screenshot Captured");
}
