// The audio backend used when the host installs none: nothing is heard, but every play gets a
// new id that stays known until it is stopped, so the system behaves as with a sound device
// whose sounds never end by themselves.
#pragma once

#include <set>

#include "engine/audio/audio_player.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  int play(const std::string& fullPath, bool loop, float volume) override;
  void stop(int id) override { known_.erase(id); }
  void pause(int) override {}
  void resume(int) override {}
  void preload(const std::string&) override {}
  void uncache(const std::string&) override {}
  bool isKnown(int id) const override { return known_.contains(id); }
  void release() override { known_.clear(); }

 private:
  int nextId_ = 1;
  std::set<int> known_;
};

}  // namespace engine
