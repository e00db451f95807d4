// What must hold after every frame of a monkey run, whatever the input:
// - one scene is on screen, the running scene or a transition, and it has entered;
// - no node of it has a non-finite position, anchor, size, scale or rotation;
// - every effect id the audio manager tracks, and its looping music, is still known to the
//   audio player, each once;
// - once a scene has run for 0.2 s, no effect started before the change to it still plays (the
//   background music excepted; the click of the button that closed the last scene may end
//   within that time); an effect started in the same step (frame or input) just before the
//   change is the new scene's, which plays it as it is made;
// - the settings file loads whenever it has changed, and holds what the store holds in memory;
// - nothing grows without bound over a long session: nodes on screen, sounds that play on at
//   once (a burst of short clicks is no pile-up), pictures in the texture cache.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace monkey {

class Invariants {
 public:
  explicit Invariants(std::string settingsPath);

  // Every trace event, as it happens.
  void observe(const nlohmann::json& event);
  // A frame or an input is about to run.
  void startStep() { playedThisStep_.clear(); }
  // After a frame or an input: what is wrong, or nothing.
  std::optional<std::string> check();
  // The store's values in memory are those of its file (a write that failed would differ).
  std::optional<std::string> checkSaved();

 private:
  struct Sound {
    std::string file;
    bool loop = false;
    uint64_t scene = 0;  // number of scene changes asked for before it started
    uint64_t startFrame = 0;
  };
  struct FileStamp {
    ino_t inode = 0;
    off_t size = -1;
    int64_t modified = 0;
    bool operator==(const FileStamp&) const = default;
  };
  std::optional<std::string> checkScene() const;
  std::optional<std::string> checkTrackedSounds();
  std::optional<std::string> checkLeftoverEffects();
  std::optional<std::string> checkSettingsFile();
  std::optional<std::string> checkBounds() const;

  std::string settingsPath_;
  std::map<int, Sound> sounds_;  // started and not reported stopped or ended
  std::set<int> musicIds_;
  std::set<int> endedByThemselves_;
  std::vector<int> playedThisStep_;
  uint64_t sceneChanges_ = 0;
  // The scene changes asked for when a scene last started running, and the frame at which its
  // effects are checked, until checked.
  std::optional<uint64_t> startedRunning_;
  uint64_t leftoverCheckFrame_ = 0;
  std::string runningName_;
  std::optional<FileStamp> settingsStamp_;
  nlohmann::json savedEntries_ = nlohmann::json::object();
};

}  // namespace monkey
