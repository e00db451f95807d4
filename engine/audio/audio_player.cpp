/*
 * Keeps the book of running sounds between callers and the backend. play resolves the path, lets
 * the backend start the file and files the returned id with its name and pause flag; later calls
 * look the id up here first and do nothing if it is gone. An entry leaves the map by stop, by
 * finished or by a change of backend. Changes are traced under the caller's file name, not the
 * resolved path.
 */
#include "engine/audio/audio_player.h"

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/io/files.h"

namespace engine {
namespace {

// What the player remembers about one id, apart from the backend's own record.
struct Sound {
  std::string file;  // as the caller named it
  bool paused = false;
  AudioPlayer::EndHandler onEnd;
};

struct State {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  std::map<int, Sound> sounds;  // the ids this player started and that have not ended
};

State& state() {
  // Built on first use, so it exists whenever a static method is called.
  static State s;
  return s;
}

void traceSound(const char* op, int id, const std::string& file) {
  trace::emit("audio", {{"op", op}, {"file", file}, {"id", id}});
}

std::string resolve(const std::string& file) {
  std::string full = files::fullPathFor(file);
  if (full.empty()) log("audio: missing %s", file.c_str());
  return full;
}

// The pointer holds only until the entry is erased.
Sound* findSound(int id) {
  auto it = state().sounds.find(id);
  return it == state().sounds.end() ? nullptr : &it->second;
}

// A copy of the ids, because stop erases from the map while stopAll is looping.
std::vector<int> knownIds() {
  std::vector<int> ids;
  for (const auto& [id, sound] : state().sounds) ids.push_back(id);
  return ids;
}

}  // namespace

void AudioPlayer::setBackend(std::unique_ptr<AudioBackend> backend) {
  // Ids of the previous backend mean nothing to the new one.
  state().sounds.clear();
  // Null falls back to the silent backend, so backend() can always dereference. End handlers of
  // the old sounds were dropped above without being called.
  state().backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioBackend& AudioPlayer::backend() { return *state().backend; }

int AudioPlayer::play(const std::string& file, bool loop, float volume) {
  std::string full = resolve(file);
  if (full.empty()) return -1;
  int id = backend().play(full, loop, volume);
  // The backend's ids are above 0; anything else becomes -1 and is not recorded.
  if (id <= 0) {
    log("audio: cannot play %s", file.c_str());
    return -1;
  }
  state().sounds[id] = Sound{file, false, nullptr};
  trace::emit("audio",
              {{"op", "play"}, {"file", file}, {"id", id}, {"loop", loop}, {"volume", volume}});
  return id;
}

void AudioPlayer::stop(int id) {
  auto it = state().sounds.find(id);
  if (it == state().sounds.end()) return;
  // Take the name out before the erase destroys it; the trace below needs it.
  std::string file = std::move(it->second.file);
  // Erased before the backend is told, so a finished(id) reported from within its stop finds
  // nothing and runs no end handler.
  state().sounds.erase(it);
  backend().stop(id);
  traceSound("stop", id, file);
}

void AudioPlayer::pause(int id) {
  Sound* sound = findSound(id);
  // A second pause neither reaches the backend nor is traced.
  if (!sound || sound->paused) return;
  sound->paused = true;
  backend().pause(id);
  traceSound("pause", id, sound->file);
}

void AudioPlayer::resume(int id) {
  Sound* sound = findSound(id);
  if (!sound || !sound->paused) return;
  sound->paused = false;
  backend().resume(id);
  traceSound("resume", id, sound->file);
}

void AudioPlayer::pauseAll() {
  for (int id : knownIds()) pause(id);
}

void AudioPlayer::resumeAll() {
  // Also resumes sounds that were paused one by one, since only a single flag is kept.
  for (int id : knownIds()) resume(id);
}

void AudioPlayer::stopAll() {
  for (int id : knownIds()) stop(id);
}

void AudioPlayer::preload(const std::string& file) {
  std::string full = resolve(file);
  if (full.empty()) return;
  backend().preload(full);
  trace::emit("audio", {{"op", "preload"}, {"file", file}});
}

void AudioPlayer::uncache(const std::string& file) {
  std::string full = resolve(file);
  if (full.empty()) return;
  backend().uncache(full);
  trace::emit("audio", {{"op", "uncache"}, {"file", file}});
}

// Both must agree: the backend may have ended a sound whose finished call is still to come.
bool AudioPlayer::isKnown(int id) { return findSound(id) && backend().isKnown(id); }

void AudioPlayer::setEndHandler(int id, EndHandler handler) {
  // Replaces any earlier handler; for an unknown id the handler is discarded.
  if (Sound* sound = findSound(id)) sound->onEnd = std::move(handler);
}

void AudioPlayer::end() {
  // Stops come first, while the backend still holds its sounds.
  stopAll();
  backend().release();
}

void AudioPlayer::finished(int id) {
  auto it = state().sounds.find(id);
  if (it == state().sounds.end()) return;
  // Forget the id before the handler runs: it may play, stop or finish other sounds.
  Sound sound = std::move(it->second);
  state().sounds.erase(it);
  traceSound("end", id, sound.file);
  if (sound.onEnd) sound.onEnd(id, sound.file);
}

}  // namespace engine
