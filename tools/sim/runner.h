// Runs script commands on a host, line by line as they are read: a bad line is reported (with its
// number) before it would run, and nothing after it runs. Shared by nolu-sim, the tests that drive
// whole sessions, and the desktop window's scripted runs.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "tools/sim/app_hooks.h"
#include "tools/sim/fake_jni.h"
#include "tools/sim/script.h"
#include "tools/sim/script_host.h"

namespace engine::headless {
class Host;
}

namespace sim {

// Exit statuses of a run.
constexpr int kExitOk = 0;
constexpr int kExitNoStart = 1;
constexpr int kExitBadCommandLine = 2;
constexpr int kExitBadScript = 3;

class Runner {
 public:
  // maxFrames: stop when the host has run this many frames (from --max-time).
  Runner(ScriptHost& host, const AppHooks& hooks, std::optional<int64_t> maxFrames = std::nullopt);
  // On the headless backend's host (defined with the headless script host).
  Runner(engine::headless::Host& host, const AppHooks& hooks,
         std::optional<int64_t> maxFrames = std::nullopt);

  // Runs one command. False with `error` when it cannot run here.
  bool execute(const Command& command, std::string& error);
  // The run is over: quit, the application ended, or the time limit was reached.
  bool finished() const;
  // Reads and runs the script; kExitOk, or kExitBadScript with "PROGRAM: script line N: ..."
  // on err.
  int run(std::istream& script, std::ostream& err);
  // The name that messages begin with (default nolu-sim).
  void setProgramName(std::string name) { program_ = std::move(name); }

 private:
  void advanceTo(int64_t frame);
  bool screenshot(const std::string& file, std::string& error);
  bool java(const Command& command, std::string& error);

  std::unique_ptr<ScriptHost> ownHost_;  // when made for a headless host
  ScriptHost& host_;
  const AppHooks& hooks_;
  std::optional<int64_t> maxFrames_;
  FakeJni jni_;
  bool quit_ = false;
  std::string program_ = "nolu-sim";
};

}  // namespace sim
