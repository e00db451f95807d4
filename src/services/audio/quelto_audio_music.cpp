// The background music and the two switches.
#include "engine/audio/audio_player.h"
#include "engine/io/settings_store.h"
#include "engine/scene/director.h"
#include "services/audio/quelto_audio.h"
#include "services/res/quelto_res.h"

int QueltoAudio::_MusicID = -1;

namespace {

constexpr const char* kMusicSwitch = "MUSIC";
constexpr const char* kEffectSwitch = "EFFECT";
constexpr const char* kMainTheme = "sfx/theme";

}  // namespace

void QueltoAudio::playBackgroundMusic(const std::string& name, bool loop) {
  if (engine::Director::instance().inOutgoingScene()) return;
  // Callers stop the old music first; one that did not (a scene made twice by a double tap, only
  // the second shown) would leave the first music looping with no id left to stop it.
  if (_MusicID != -1) engine::AudioPlayer::stop(_MusicID);
  _MusicID =
      engine::AudioPlayer::play(QueltoRes::getResourcesPath() + getFullPath(name), loop, 1.0f);
}

void QueltoAudio::playMainTheme() {
  if (_MusicID != -1) return;
  if (isMusicEnabled()) playBackgroundMusic(kMainTheme, true);
}

void QueltoAudio::stopBackgroundMusic() {
  if (engine::Director::instance().inOutgoingScene()) return;
  if (_MusicID != -1) stop(_MusicID);
  _MusicID = -1;
}

void QueltoAudio::pauseBackgroundMusic() {
  if (_MusicID != -1) engine::AudioPlayer::pause(_MusicID);
}

void QueltoAudio::resumeBackgroundMusic() {
  if (_MusicID != -1) engine::AudioPlayer::resume(_MusicID);
}

bool QueltoAudio::isBackgroundMusicPlaying() { return _MusicID != -1; }

bool QueltoAudio::isMusicEnabled() {
  return engine::SettingsStore::instance().getBool(kMusicSwitch, true);
}

void QueltoAudio::setMusicEnabled(bool on) {
  engine::SettingsStore::instance().setBool(kMusicSwitch, on);
}

bool QueltoAudio::isEffectEnabled() {
  return engine::SettingsStore::instance().getBool(kEffectSwitch, true);
}
