#include "tools/sim/runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <system_error>

namespace sim {

namespace {
int64_t framesFor(double seconds) { return std::llround(seconds * kFramesPerSecond); }
}  // namespace

Runner::Runner(ScriptHost& host, const AppHooks& hooks, std::optional<int64_t> maxFrames)
    : host_(host), hooks_(hooks), maxFrames_(maxFrames) {}

bool Runner::finished() const {
  return quit_ || host_.ended() || (maxFrames_ && host_.frames() >= *maxFrames_);
}

void Runner::advanceTo(int64_t frame) {
  if (maxFrames_) frame = std::min(frame, *maxFrames_);
  if (frame > host_.frames()) host_.advanceFrames(frame - host_.frames());
}

bool Runner::screenshot(const std::string& file, std::string& error) {
  if (!hooks_.screenshot) {
    error =
        "screenshot needs the software renderer of the desktop backend, and this build has "
        "none";
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  if (!hooks_.screenshot(file)) {
    error = "screenshot " + file + " was not written (the trace's log says why)";
    return false;
  }
  return true;
}

bool Runner::java(const Command& command, std::string& error) {
  const JavaExports& java = hooks_.java;
  switch (command.op) {
    case Op::JavaPaused:
      if (java.onAppPaused == nullptr) break;
      java.onAppPaused(jni_.env(), jni_.cls());
      return true;
    case Op::JavaResumed:
      if (java.onAppResumed == nullptr) break;
      java.onAppResumed(jni_.env(), jni_.cls());
      return true;
    default:
      if (java.onCopyFileToSDSuccess == nullptr) break;
      java.onCopyFileToSDSuccess(jni_.env(), jni_.cls(), jni_.newString(command.text));
      return true;
  }
  error = "the application exports no native function for this Java notification";
  return false;
}

bool Runner::execute(const Command& c, std::string& error) {
  switch (c.op) {
    case Op::Wait:
      advanceTo(host_.frames() + framesFor(c.seconds));
      return true;
    case Op::Until:
      advanceTo(framesFor(c.seconds));
      return true;
    case Op::Tap:
      host_.tap(c.point);
      return true;
    case Op::Down:
      host_.down(c.point);
      return true;
    case Op::Move:
      host_.move(c.point);
      return true;
    case Op::Up:
      host_.up(c.point);
      return true;
    case Op::Key:
      host_.key(c.key);
      return true;
    case Op::Press:
      host_.press(c.key);
      return true;
    case Op::Release:
      host_.release(c.key);
      return true;
    case Op::Background:
      host_.background();
      return true;
    case Op::Foreground:
      host_.foreground();
      return true;
    case Op::JavaPaused:
    case Op::JavaResumed:
    case Op::JavaCopied:
      return java(c, error);
    case Op::WebStart:
      host_.webStart(c.text);
      return true;
    case Op::WebFinish:
      host_.webFinish(c.text);
      return true;
    case Op::WebFail:
      host_.webFail(c.text);
      return true;
    case Op::Dump:
      host_.record({{"ev", "dump"}, {"tree", host_.dump()}});
      return true;
    case Op::Settings:
      host_.record({{"ev", "settings"}, {"entries", host_.settings()}});
      return true;
    case Op::Screenshot:
      return screenshot(c.text, error);
    case Op::Quit:
      quit_ = true;
      return true;
  }
  return true;
}

int Runner::run(std::istream& script, std::ostream& err) {
  std::string text;
  for (int number = 1; !finished() && std::getline(script, text); ++number) {
    ParsedLine line = parseLine(text);
    // A command that cannot run here is reported like a line that does not parse.
    std::string error = line.error;
    if (error.empty() && line.command) execute(*line.command, error);
    if (!error.empty()) {
      err << program_ << ": script line " << number << ": " << error << '\n';
      return kExitBadScript;
    }
    host_.clearEvents();
  }
  return kExitOk;
}

}  // namespace sim
