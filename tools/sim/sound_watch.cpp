/*
 * Folds the trace into a list of starts, which is never trimmed, and a map of live sounds keyed by
 * id. The queries only read these, so an answer covers just the events observed so far.
 */
#include "tools/sim/sound_watch.h"

namespace sim {

void SoundWatch::observe(const nlohmann::json& event) {
  ++seen_;
  if (event.value("ev", "") != "audio") return;
  const std::string op = event.value("op", "");
  const std::string file = event.value("file", "");
  const int64_t id = event.value("id", int64_t{-1});
  if (op == "play") {
    // observe has already counted this event, hence the minus one: a mark of 5 taken just before a
    // play gives it order 5, which startsAfter(5) keeps.
    starts_.push_back({file, event.value("t", 0.0), seen_ - 1});
    playing_[id] = {file, event.value("loop", false), false};
  } else if (op == "stop" || op == "end") {
    playing_.erase(id);
  } else if (op == "pause" || op == "resume") {
    if (auto it = playing_.find(id); it != playing_.end()) it->second.paused = op == "pause";
  }
}

std::vector<SoundWatch::Start> SoundWatch::startsAfter(uint64_t mark) const {
  std::vector<Start> out;
  for (const Start& s : starts_) {
    if (s.order >= mark) out.push_back(s);
  }
  return out;
}

std::vector<SoundWatch::Start> SoundWatch::startsSince(double t) const {
  // Trace times are rounded to the millisecond.
  constexpr double kSlack = 0.0005;
  std::vector<Start> out;
  for (const Start& s : starts_) {
    // A start at 1.2344 is traced as 1.234; asking since 1.2344 compares with 1.2339 and still
    // finds it.
    if (s.t >= t - kSlack) out.push_back(s);
  }
  return out;
}

std::vector<std::string> SoundWatch::playing() const {
  std::vector<std::string> out;
  for (const auto& [id, sound] : playing_) {
    if (!sound.paused) out.push_back(sound.file + (sound.loop ? " (loop)" : ""));
  }
  return out;
}

bool SoundWatch::sameSound(const std::string& traced, const std::string& named) {
  return traced == named || traced == named + ".ogg";
}

}  // namespace sim
