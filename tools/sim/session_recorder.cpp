/*
 * Writes a live run down as a script that replays it. The dispatcher's input observer and the
 * trace sink feed it; input and traced turn what they get into Commands, and write puts each one
 * out, after an until line when frames have passed. start_ is the frame where recording began and
 * reached_ the frame that the written script has got to. Both callbacks hold this, so the object
 * must stay in place until its destructor takes them out.
 */
#include "tools/sim/session_recorder.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/scene/director.h"

namespace sim {

namespace {

using Phase = engine::EventDispatcher::InputPhase;

constexpr double kFramesPerSecond = 60;
// A point that no screen reports: an up there cancels the touch where it was last seen.
constexpr float kOffScreen = -static_cast<float>(kMaxCoordinate);

int64_t currentFrame() { return static_cast<int64_t>(engine::Director::instance().frameNumber()); }

// Milliseconds are enough: a replay rounds to the nearest frame.
double rounded(double v) { return std::round(v * 1000) / 1000; }

engine::Vec2 roundedPoint(engine::Vec2 p) {
  return {static_cast<float>(rounded(p.x)), static_cast<float>(rounded(p.y))};
}

}  // namespace

SessionRecorder::SessionRecorder(std::ostream& out, const std::string& header)
    : out_(out), start_(currentFrame()), reached_(start_) {
  out_ << header;
  out_.flush();
  engine::Director::instance().eventDispatcher().setInputObserver(
      [this](Phase phase, engine::Vec2 at, engine::KeyCode key) { input(phase, at, key); });
  previousSink_ = engine::trace::setSink([this](const nlohmann::json& event) {
    // The sink that was replaced still gets each event, and gets it first; an empty one is
    // skipped.
    if (previousSink_) previousSink_(event);
    traced(event);
  });
}

SessionRecorder::~SessionRecorder() {
  engine::Director::instance().eventDispatcher().setInputObserver(nullptr);
  engine::trace::setSink(previousSink_);
}

void SessionRecorder::write(const Command& command) {
  const int64_t frame = currentFrame();
  // Commands of one frame share a single until line. Its time counts from start_ and not from the
  // last command, so rounding errors do not add up: with start_ at 100, a command in frame 190 is
  // preceded by "until 1.5".
  if (frame > reached_) {
    Command until;
    until.op = Op::Until;
    until.seconds = rounded(static_cast<double>(frame - start_) / kFramesPerSecond);
    out_ << scriptLine(until) << '\n';
    reached_ = frame;
  }
  // Flushed at once, so the script holds each command so far even if the application ends
  // abruptly.
  out_ << scriptLine(command) << std::endl;
}

void SessionRecorder::input(Phase phase, engine::Vec2 at, engine::KeyCode key) {
  Command c;
  switch (phase) {
    case Phase::Down:
      c.op = Op::Down;
      break;
    case Phase::Move:
      c.op = Op::Move;
      break;
    case Phase::Up:
      c.op = Op::Up;
      break;
    case Phase::Cancel:
      // The script has no cancel command, so a cancel becomes an up at -1000000 -1000000, which
      // parsePoint still accepts because its limit is inclusive.
      c.op = Op::Up;
      at = {kOffScreen, kOffScreen};
      break;
    case Phase::Press:
      c.op = Op::Press;
      break;
    case Phase::Release:
      c.op = Op::Release;
      break;
  }
  c.point = roundedPoint(at);
  c.key = key;
  if (c.op == Op::Press || c.op == Op::Release) c.point = {};
  write(c);
}

void SessionRecorder::traced(const nlohmann::json& event) {
  // An event without "ev" reads as empty and is ignored like the others.
  if (event.value("ev", "") != "running") return;
  Command c;
  c.op = Op::UntilScene;
  c.text = event.value("name", "");
  // The default wait, which scriptLine leaves out of the line.
  c.seconds = kDefaultUntilSeconds;
  // The replay waits for the scene itself, and so reaches this frame.
  reached_ = currentFrame();
  // reached_ is now the current frame, so no until line is put before this one.
  write(c);
}

// write first adds an until line if frames have passed since the last command, so the replay lasts
// as long as the recording. The destructor writes nothing, so without this call the script has no
// quit.
void SessionRecorder::end() {
  Command quit;
  quit.op = Op::Quit;
  write(quit);
}

}  // namespace sim
