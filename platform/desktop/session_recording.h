// nolu --record FILE: the session played in the window, written as a script that nolu-sim
// replays. The application's wall clock then follows the frames from the moment of launch, as
// nolu-sim's does from --epoch, so the replay sees the same times (the spot-the-differences game
// shuffles by the clock).
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "tools/sim/session_recorder.h"

namespace desktop {

class SessionRecording {
 public:
  // Starts before the application launches. Null, with a message on standard error, when the
  // file cannot be written.
  static std::unique_ptr<SessionRecording> start(const std::string& file, engine::Size window);
  // Ends the script at the last frame.
  ~SessionRecording();
  SessionRecording(const SessionRecording&) = delete;
  SessionRecording& operator=(const SessionRecording&) = delete;

 private:
  SessionRecording() = default;
  std::ofstream out_;
  std::unique_ptr<sim::SessionRecorder> recorder_;
};

}  // namespace desktop
