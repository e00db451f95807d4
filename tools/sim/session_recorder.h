// A session played by hand, written as a script that nolu-sim (or nolu --script) replays with
// the same result: every touch phase and key phase the engine's dispatcher receives, at its frame
// ("until T" before it, T counted from the recorder's start, which should come before the
// application launches), and an until-scene at each scene that starts to run alone. A touch the
// system takes away is written as an up off the screen, which cancels it the same way. Lines are
// written as they happen, so a session that ends badly is kept up to its end.
//
// While it lives it observes the director's dispatcher and the trace (passing every event on to
// the sink that was there before).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/base/trace.h"
#include "engine/input/event_dispatcher.h"
#include "tools/sim/script.h"

namespace sim {

class SessionRecorder {
 public:
  // header: comment lines put first (how to replay the session).
  SessionRecorder(std::ostream& out, const std::string& header);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // The session is over: the script runs on to this frame, then stops.
  void end();

 private:
  void input(engine::EventDispatcher::InputPhase phase, engine::Vec2 at, engine::KeyCode key);
  void traced(const nlohmann::json& event);
  // "until T" when the director's frame is later than the script has reached, then the command.
  void write(const Command& command);

  std::ostream& out_;
  engine::trace::Sink previousSink_;
  int64_t start_;    // the director's frame when the recording started: time 0 of the script
  int64_t reached_;  // the frame the script has advanced to
};

}  // namespace sim
