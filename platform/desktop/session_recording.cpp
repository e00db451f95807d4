/*
 * Opens the script file, ties the wall clock to a known start and hands the stream to a recorder
 * that writes the session. The object must stay alive while the session is played, since its
 * destructor ends the script.
 */
#include "platform/desktop/session_recording.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/base/clock.h"

namespace desktop {

std::unique_ptr<SessionRecording> SessionRecording::start(const std::string& file,
                                                          engine::Size window) {
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<SessionRecording> recording(new SessionRecording());
  recording->out_.open(file, std::ios::trunc);
  if (!recording->out_) {
    std::fprintf(stderr, "nolu: cannot write the recording %s\n", file.c_str());
    return nullptr;
  }
  const std::time_t epoch = std::time(nullptr);
  // The same epoch goes to the clock and into the header's --epoch, so a replay starts from the
  // same time.
  engine::clock::setWallEpoch(epoch, true);
  char when[32] = "";
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&epoch));
  const std::string screen =
      std::to_string(std::lround(window.width)) + "x" + std::to_string(std::lround(window.height));
  const std::string header = "# A session played in nolu, recorded " + std::string(when) +
                             ".\n# Replay it with: nolu-sim --screen " + screen + " --epoch " +
                             std::to_string(epoch) + " --script " + file + "\n";
  recording->recorder_ = std::make_unique<sim::SessionRecorder>(recording->out_, header);
  return recording;
}

SessionRecording::~SessionRecording() {
  // The members are destroyed after this body, so out_ is still open here. recorder_ is null when
  // the file could not be opened.
  if (recorder_) recorder_->end();
}

}  // namespace desktop
