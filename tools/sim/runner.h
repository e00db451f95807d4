// Runs script commands on a host, line by line as they are read: a bad line is reported (with its
// file and number) before it would run, and nothing after it runs. A failed expectation is traced
// and the run goes on. Shared by nolu-sim, the tests that drive whole sessions, and the desktop
// window's scripted runs.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tools/sim/app_hooks.h"
#include "tools/sim/fake_jni.h"
#include "tools/sim/script.h"
#include "tools/sim/script_host.h"
#include "tools/sim/sound_watch.h"

namespace engine::headless {
class Host;
}

namespace sim {

// Exit statuses of a run.
constexpr int kExitOk = 0;
constexpr int kExitNoStart = 1;
constexpr int kExitBadCommandLine = 2;
constexpr int kExitBadScript = 3;
constexpr int kExitFailedExpectation = 4;

class Runner {
 public:
  // maxFrames: stop when the host has run this many frames (from --max-time).
  Runner(ScriptHost& host, const AppHooks& hooks, std::optional<int64_t> maxFrames = std::nullopt);
  // On the headless backend's host (defined with the headless script host).
  Runner(engine::headless::Host& host, const AppHooks& hooks,
         std::optional<int64_t> maxFrames = std::nullopt);
  // A screenshot still being written is finished (a failure is in the trace's log).
  ~Runner();

  // The tester's overlay on screenshots, until a names command says otherwise.
  void showNames(bool on) { names_ = on; }

  // Runs one command. False with `error` when it cannot run here.
  bool execute(const Command& command, std::string& error);
  // The run is over: quit, the application ended, or the time limit was reached.
  bool finished() const;
  int failedExpectations() const { return failed_; }
  // Reads and runs the script: kExitOk; kExitFailedExpectation when an expectation failed; or
  // kExitBadScript with "PROGRAM: NAME:N: ..." on err (NAME names the script).
  int run(std::istream& script, std::ostream& err,
          const std::string& scriptName = "(standard input)");
  // The name that messages begin with (default nolu-sim).
  void setProgramName(std::string name) { program_ = std::move(name); }

 private:
  static int64_t framesFor(double seconds);
  void advanceTo(int64_t frame);
  bool screenshot(const std::string& file, std::string& error);
  // Waits for the screenshot file being written, if any: false, with the error and the line of
  // its command, when it was not written.
  bool screenshotWritten(std::string& error, int& line);
  bool java(const Command& command, std::string& error);
  // Input as the script delivers it, each phase traced first.
  void tap(engine::Vec2 p);
  void touch(const char* kind, engine::Vec2 p);
  void keyPhase(bool press, engine::KeyCode key);

  // Frame by frame until done(), for at most `seconds`; false when it never came.
  bool waitFor(const std::function<bool()>& done, double seconds);
  void untilScene(const Command& command);
  void untilNode(const Command& command);
  bool tapNode(const Command& command, std::string& error);
  void expect(const Command& command);
  // Traces the "expect" event of the command.
  void judge(const Command& command, bool ok, const std::string& found);
  // Hands the host's events that the sound watch has not seen to it.
  void catchUp();

  std::unique_ptr<ScriptHost> ownHost_;  // when made for a headless host
  ScriptHost& host_;
  const AppHooks& hooks_;
  std::optional<int64_t> maxFrames_;
  FakeJni jni_;
  bool quit_ = false;
  bool names_ = false;
  SoundWatch sounds_;
  size_t watched_ = 0;  // how many of the host's events the sound watch has seen
  uint64_t mark_ = 0;   // sounds count as played after this (the previous expect)
  int failed_ = 0;
  int line_ = 0;  // of the command running (0 outside run)
  // The screenshot still being written, and the line of its command.
  std::string writing_;
  int writingLine_ = 0;
  int errorLine_ = 0;  // where the error of the command running belongs, when not its own line
  std::string program_ = "nolu-sim";
};

}  // namespace sim
