/*
 * Reads a script line by line and carries out each command on the host, the Java hooks or the
 * screenshot hooks. run loops until the script ends or finished() holds, and execute picks the
 * action for one command. After each command the host's new events go to the sound watch and are
 * then cleared. A screenshot may still be in writing when its command returns, so it is settled
 * before the next one, at the end of run and in the destructor.
 */
#include "tools/sim/runner.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <system_error>
#include <utility>

namespace sim {

namespace {
// Design points to the millisecond, as the trace's times.
double rounded(float v) { return std::round(static_cast<double>(v) * 1000) / 1000; }

std::string notWritten(const std::string& file) {
  return "screenshot " + file + " was not written (the trace's log says why)";
}
}  // namespace

// Rounds to the nearest frame, so a wait shorter than half a frame runs none.
int64_t Runner::framesFor(double seconds) { return std::llround(seconds * kFramesPerSecond); }

Runner::Runner(ScriptHost& host, const AppHooks& hooks, std::optional<int64_t> maxFrames)
    : host_(host), hooks_(hooks), maxFrames_(maxFrames) {}

Runner::~Runner() {
  // There is nowhere to report to from here, so the error and its line are dropped.
  std::string error;
  int line = 0;
  screenshotWritten(error, line);
}

bool Runner::finished() const {
  return quit_ || host_.ended() || (maxFrames_ && host_.frames() >= *maxFrames_);
}

void Runner::advanceTo(int64_t frame) {
  // Cutting the target down stops one long wait right at the limit. A target already passed does
  // nothing, as the clock cannot go back.
  if (maxFrames_) frame = std::min(frame, *maxFrames_);
  if (frame > host_.frames()) host_.advanceFrames(frame - host_.frames());
}

bool Runner::screenshotWritten(std::string& error, int& line) {
  if (writing_.empty()) return true;
  // Emptied before the wait, so a failure is reported once and a second call returns true.
  const std::string file = std::exchange(writing_, "");
  if (hooks_.screenshotWritten()) return true;
  error = notWritten(file);
  line = writingLine_;
  return false;
}

bool Runner::screenshot(const std::string& file, std::string& error) {
  // One file is in writing at a time. If the earlier one failed, errorLine_ gets the line of its
  // command, and run reports the error there instead of at this one.
  if (!screenshotWritten(error, errorLine_)) return false;
  if (!hooks_.screenshot) {
    error =
        "screenshot needs the software renderer of the desktop backend, and this build has "
        "none";
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // A folder that cannot be made is not reported at this point; the hook's result below decides.
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  if (!hooks_.screenshot(file, names_)) {
    error = notWritten(file);
    return false;
  }
  // Without the second hook the file counts as done once the first returns true, and there is
  // nothing left to wait for.
  if (hooks_.screenshotWritten) {
    writing_ = file;
    writingLine_ = line_;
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
    // Op::JavaCopied is what arrives here, the one other command execute sends. The string made
    // for it stays in jni_ as long as the runner lives.
    default:
      if (java.onCopyFileToSDSuccess == nullptr) break;
      java.onCopyFileToSDSuccess(jni_.env(), jni_.cls(), jni_.newString(command.text));
      return true;
  }
  error = "the application exports no native function for this Java notification";
  return false;
}

void Runner::touch(const char* kind, engine::Vec2 p) {
  host_.record({{"ev", "input"}, {"kind", kind}, {"x", rounded(p.x)}, {"y", rounded(p.y)}});
}

void Runner::tap(engine::Vec2 p) {
  // Both phases are traced before the host delivers them at once (or drops them together).
  touch("down", p);
  touch("up", p);
  host_.tap(p);
}

void Runner::keyPhase(bool press, engine::KeyCode key) {
  host_.record(
      {{"ev", "input"}, {"kind", press ? "press" : "release"}, {"key", engine::keyName(key)}});
  if (press) {
    host_.press(key);
  } else {
    host_.release(key);
  }
}

bool Runner::execute(const Command& c, std::string& error) {
  switch (c.op) {
    case Op::Wait:
      // Wait counts from the current frame, Until from frame zero, so an Until whose time has
      // passed returns at once.
      advanceTo(host_.frames() + framesFor(c.seconds));
      return true;
    case Op::Until:
      advanceTo(framesFor(c.seconds));
      return true;
    case Op::Tap:
      tap(c.point);
      return true;
    case Op::Down:
      touch("down", c.point);
      host_.down(c.point);
      return true;
    case Op::Move:
      touch("move", c.point);
      host_.move(c.point);
      return true;
    case Op::Up:
      touch("up", c.point);
      host_.up(c.point);
      return true;
    case Op::Key:
      // Press and release reach the host with no frame run between them.
      keyPhase(true, c.key);
      keyPhase(false, c.key);
      return true;
    case Op::Press:
      keyPhase(true, c.key);
      return true;
    case Op::Release:
      keyPhase(false, c.key);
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
      // Only sets a flag; run sees it through finished() before it reads another line.
      quit_ = true;
      return true;
    case Op::UntilScene:
      untilScene(c);
      return true;
    case Op::UntilNode:
      untilNode(c);
      return true;
    case Op::TapNode:
      return tapNode(c, error);
    case Op::ExpectScene:
    case Op::ExpectNode:
    case Op::ExpectPlayed:
    case Op::ExpectSilent:
      // A failed expectation is not an error: judge counts it, and the script goes on.
      expect(c);
      return true;
    case Op::Names:
      names_ = c.on;
      return true;
  }
  return true;
}

int Runner::run(std::istream& script, std::ostream& err, const std::string& scriptName) {
  auto report = [&](int number, const std::string& error) {
    err << program_ << ": " << scriptName << ":" << number << ": " << error << '\n';
  };
  // The run ends with every screenshot file whole.
  auto lastScreenshotWritten = [&] {
    std::string error;
    int number = 0;
    if (screenshotWritten(error, number)) return true;
    report(number, error);
    return false;
  };
  std::string text;
  // finished() is tested before getline, so no further line is taken from the input, or waited
  // for, once the run is over.
  for (int number = 1; !finished() && std::getline(script, text); ++number) {
    ParsedLine line = parseLine(text);
    // A command that cannot run here is reported like a line that does not parse.
    std::string error = line.error;
    line_ = number;
    // Zero means that an error belongs to the current line.
    errorLine_ = 0;
    if (error.empty() && line.command) execute(*line.command, error);
    if (!error.empty()) {
      report(errorLine_ ? errorLine_ : number, error);
      // A pending screenshot is settled here too and may add a second message; the exit status
      // stays the same.
      lastScreenshotWritten();
      return kExitBadScript;
    }
    // The order matters: clearing first would lose sound events the watch has not seen. watched_
    // is an index into the cleared list, so it goes back to zero with it.
    catchUp();
    host_.clearEvents();
    watched_ = 0;
  }
  line_ = 0;
  // A screenshot that failed outranks failed expectations in the exit status.
  if (!lastScreenshotWritten()) return kExitBadScript;
  return failed_ > 0 ? kExitFailedExpectation : kExitOk;
}

}  // namespace sim
