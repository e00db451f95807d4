#include "engine/headless/headless_audio.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/headless/ogg_length.h"

namespace engine::headless {

namespace {
// Same tolerance as the actions, so a sound and an action of one length end in one frame.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

std::optional<double> HeadlessAudio::lengthOf(const std::string& fullPath) {
  auto found = lengths_.find(fullPath);
  if (found != lengths_.end()) return found->second;
  std::optional<double> length = oggLength(fullPath);
  if (!length) log("audio: %s is not a readable Ogg Vorbis file", fullPath.c_str());
  lengths_.emplace(fullPath, length);
  return length;
}

int HeadlessAudio::play(const std::string& fullPath, bool loop, float /*volume*/) {
  std::optional<double> length = lengthOf(fullPath);
  if (!length) return -1;
  int id = nextId_++;
  sounds_[id] = Sound{loop, false, clock::now() + *length, 0};
  return id;
}

void HeadlessAudio::stop(int id) { sounds_.erase(id); }

void HeadlessAudio::pause(int id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end() || it->second.paused) return;
  it->second.paused = true;
  it->second.remaining = std::max(0.0, it->second.end - clock::now());
}

void HeadlessAudio::resume(int id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end() || !it->second.paused) return;
  it->second.paused = false;
  it->second.end = clock::now() + it->second.remaining;
}

void HeadlessAudio::preload(const std::string& fullPath) {
  if (lengthOf(fullPath)) cached_.insert(fullPath);
}

void HeadlessAudio::uncache(const std::string& fullPath) { cached_.erase(fullPath); }

bool HeadlessAudio::isKnown(int id) const { return sounds_.contains(id); }

bool HeadlessAudio::isPaused(int id) const {
  auto it = sounds_.find(id);
  return it != sounds_.end() && it->second.paused;
}

void HeadlessAudio::deliverEnded(double now) {
  std::vector<std::pair<double, int>> ended;
  for (const auto& [id, sound] : sounds_) {
    if (!sound.loop && !sound.paused && sound.end <= now + kTimeTolerance) {
      ended.emplace_back(sound.end, id);
    }
  }
  std::sort(ended.begin(), ended.end());
  // An end handler may stop a sound that ended in the same frame: it is then not reported.
  // Sounds that a handler starts are reported at a later frame at the earliest.
  for (const auto& entry : ended) {
    if (sounds_.erase(entry.second) == 0) continue;
    AudioPlayer::finished(entry.second);
  }
}

}  // namespace engine::headless
