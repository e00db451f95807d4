// The headless audio player: no sound output, but every sound lasts as long as its Ogg file in
// virtual time. A sound that does not loop ends at start + length; the host reports it finished
// at the first frame at or after that time. Pausing freezes the remaining time; loops never end.
// A file that is not readable Ogg Vorbis does not play (-1), with one log line per file.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/audio_player.h"

namespace engine::headless {

class HeadlessAudio : public AudioBackend {
 public:
  int play(const std::string& fullPath, bool loop, float volume) override;
  void stop(int id) override;
  void pause(int id) override;
  void resume(int id) override;
  void preload(const std::string& fullPath) override;
  void uncache(const std::string& fullPath) override;
  bool isKnown(int id) const override;

  // Reports, through AudioPlayer::finished, every sound that has reached its end by `now`, in
  // the order they ended.
  void deliverEnded(double now);
  bool isCached(const std::string& fullPath) const { return cached_.contains(fullPath); }
  bool isPaused(int id) const;

 private:
  struct Sound {
    bool loop = false;
    bool paused = false;
    double end = 0;        // virtual time the sound ends, while playing
    double remaining = 0;  // seconds left, while paused
  };
  std::optional<double> lengthOf(const std::string& fullPath);

  std::map<int, Sound> sounds_;
  std::map<std::string, std::optional<double>> lengths_;
  std::set<std::string> cached_;
  int nextId_ = 1;
};

}  // namespace engine::headless
