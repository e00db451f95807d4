// What the trace's "audio" events say of the sounds: when each one started, and which are playing
// now (started, not ended, stopped or paused). The runner's sound expectations read it.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sim {

class SoundWatch {
 public:
  struct Start {
    std::string file;  // as traced, e.g. "sfx/touch.ogg"
    double t = 0;
    uint64_t order = 0;  // how many events were seen before it
  };

  // Every trace event, in order; only "audio" events count.
  void observe(const nlohmann::json& event);
  // How many events have been seen: a mark for startsAfter.
  uint64_t seen() const { return seen_; }
  // The sounds started after the mark, or at or after the time, in order.
  std::vector<Start> startsAfter(uint64_t mark) const;
  std::vector<Start> startsSince(double t) const;
  // The files playing now, with " (loop)" after a looping one.
  std::vector<std::string> playing() const;

  // A script names a sound as traced ("sfx/touch.ogg") or as the application does ("sfx/touch").
  static bool sameSound(const std::string& traced, const std::string& named);

 private:
  struct Playing {
    std::string file;
    bool loop = false;
    bool paused = false;
  };
  std::vector<Start> starts_;
  std::map<int64_t, Playing> playing_;
  uint64_t seen_ = 0;
};

}  // namespace sim
