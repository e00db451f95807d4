// Effects: started, tracked until they end or are stopped, paused and resumed together.
#include <algorithm>

#include "engine/audio/audio_player.h"
#include "engine/scene/director.h"
#include "services/audio/quelto_audio.h"
#include "services/res/quelto_res.h"

std::vector<int> QueltoAudio::_EffectsID;
bool QueltoAudio::_autoLanguage = true;

namespace {

// Does nothing for an id that is not tracked, so stop() also works for the music's id, which is
// not in this list.
void forget(int id) {
  auto& ids = QueltoAudio::_EffectsID;
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it != ids.end()) ids.erase(it);
}

// The file an effect name stands for, or "" when it must not play (missing, effects off).
std::string effectFile(const std::string& name, bool raw) {
  std::string path = QueltoAudio::getFullPath(name);
  if (raw) return path;
  int where = QueltoAudio::isSFXExist(path);
  if (where == 0 || !QueltoAudio::isEffectEnabled()) return "";
  // getNewPath already puts the resource root in front, while the main-folder path still needs it.
  return where == 1 ? QueltoRes::getResourcesPath() + path : QueltoAudio::getNewPath(path);
}

}  // namespace

int QueltoAudio::playEffect(const std::string& name, bool loop, bool raw) {
  return playEffect(name, 1.0f, loop, raw);
}

int QueltoAudio::playEffect(const std::string& name, float /*volume*/, bool loop, bool raw) {
  // A scene that is fading out may still run its actions; without this check its sounds would play
  // over the next scene.
  if (engine::Director::instance().inOutgoingScene()) return -1;
  std::string file = effectFile(name, raw);
  if (file.empty()) return -1;
  int id = engine::AudioPlayer::play(file, loop, 1.0f);
  // A sound that did not start must not be tracked, as no end would remove its id.
  if (id < 0) return -1;
  // Takes the id off the list when the sound ends by itself, so the list does not grow and later
  // stop or pause calls do not reach ended sounds.
  engine::AudioPlayer::setEndHandler(id, [](int ended, const std::string&) { forget(ended); });
  _EffectsID.push_back(id);
  return id;
}

void QueltoAudio::preloadEffect(const std::string& name, bool raw) {
  // Goes through the same lookup as playEffect, so the file loaded is the one that will play; with
  // effects switched off nothing is loaded.
  std::string file = effectFile(name, raw);
  if (!file.empty()) engine::AudioPlayer::preload(file);
}

void QueltoAudio::unloadEffect(const std::string& name, bool raw) {
  std::string file = effectFile(name, raw);
  if (!file.empty()) engine::AudioPlayer::uncache(file);
}

void QueltoAudio::stop(int id) {
  if (engine::Director::instance().inOutgoingScene()) return;
  engine::AudioPlayer::stop(id);
  forget(id);
}

void QueltoAudio::stopAllEffects() {
  if (engine::Director::instance().inOutgoingScene()) return;
  std::vector<int> ids;
  // The list is emptied before the stopping starts. Should a stop run an end handler at once,
  // forget() would then find nothing to erase and could not disturb the loop.
  ids.swap(_EffectsID);
  for (int id : ids) engine::AudioPlayer::stop(id);
}

// The ids stay on the list while paused, which is how resumeAllEffects finds them again.
void QueltoAudio::pauseAllEffects() {
  for (int id : _EffectsID) engine::AudioPlayer::pause(id);
}

void QueltoAudio::resumeAllEffects() {
  for (int id : _EffectsID) engine::AudioPlayer::resume(id);
}
