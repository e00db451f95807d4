/*
 * Runs the application in a headless host and feeds it commands, either a given list or random
 * gestures aimed at what is on screen. Before the launch it checks that the settings store holds
 * what the file holds. Each command then goes through perform, which writes it to the script, runs
 * it and checks the invariants; the first problem is kept in result_ and ends the run. The host,
 * the settings store and the director are shared state that both the application and the session
 * use.
 */
#include "tools/monkey/session.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/log.h"
#include "engine/headless/host.h"
#include "engine/io/settings_format.h"
#include "engine/io/settings_store.h"
#include "engine/scene/director.h"
#include "tools/monkey/gestures.h"
#include "tools/monkey/guides.h"
#include "tools/monkey/invariants.h"
#include "tools/monkey/targets.h"
#include "tools/sim/runner.h"
#include "tools/sim/start_event.h"
#include "tools/sim/trace_line.h"

namespace monkey {

namespace {

// Log lines are in the trace; the monkey's own messages keep standard error.
class QuietLog {
 public:
  // setLogSink hands back the sink it replaces, which the destructor puts back.
  QuietLog() : previous_(engine::setLogSink([](const std::string&) {})) {}
  ~QuietLog() { engine::setLogSink(previous_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  engine::LogSink previous_;
};

// What the settings file held when the session began (null when there is none), and a copy of
// it beside the replay script, which a replay puts in its data folder.
std::optional<nlohmann::json> savedBefore(const std::string& settingsPath,
                                          const std::string& replayPath, std::string& problem) {
  std::ifstream in(settingsPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (!replayPath.empty()) {
    // Copied before parsing, so a file that does not load still lies beside the script.
    std::ofstream(replayPath + ".settings.json", std::ios::binary | std::ios::trunc) << text.str();
  }
  std::string why;
  auto values = engine::settings_format::parse(text.str(), why);
  // Null with problem set is a failure; null with problem empty means that there was no file.
  if (!values) {
    problem = "the settings file left by the last session does not load: " + why;
    return std::nullopt;
  }
  return engine::settings_format::toJson(*values);
}

class Session {
 public:
  // Members are built in the order of their declarations, not of this list: the log is silenced
  // before host_ is made, and host_ is made before the settings path is asked for. o_ is a
  // reference, so the options have to outlive the session.
  explicit Session(const SessionOptions& o)
      : o_(o),
        rng_(o.inputSeed),
        mix_(o.mix),
        host_({o.assets, o.dataDir, o.app.screen, o.app.epoch, o.app.appSeed}),
        invariants_(engine::SettingsStore::instance().path()),
        runner_(host_, o.hooks) {}

  SessionResult run();

 private:
  Kind nextKind();
  bool perform(const sim::Command& command);
  bool fault(std::string problem);

  const SessionOptions& o_;
  std::mt19937_64 rng_;
  Mix mix_;
  QuietLog quiet_;
  engine::headless::Host host_;
  Invariants invariants_;
  sim::Runner runner_;
  ReplayScript script_;
  std::string lastWebAddress_;
  SessionResult result_;
};

Kind Session::nextKind() {
  Kind kind = mix_.draw(rng_);
  // Off screen (the frame loop stopped) no touch or key comes, as on a device. A mix of nothing
  // but touches and keys waits instead.
  for (int tries = 0; isTouchOrKey(kind) && !engine::Director::instance().isAnimating(); ++tries) {
    if (tries == 100) return Kind::Wait;
    kind = mix_.draw(rng_);
  }
  return kind;
}

// Returns false so that perform can pass the result straight on to stop the run.
bool Session::fault(std::string problem) {
  script_.note("fault: " + problem);
  result_.fault = std::move(problem);
  return false;
}

bool Session::perform(const sim::Command& command) {
  // Written and counted before it runs, so a command that crashes or fails is in both the script
  // and the count.
  script_.add(command);
  ++result_.events;
  if (command.op == sim::Op::Wait) {
    // Rounded to the nearest whole frame, so a wait of less than half a frame advances none.
    // Stepping one frame at a time lets a problem be caught in the frame where it first shows.
    int64_t frames = std::llround(command.seconds * engine::headless::Host::kFramesPerSecond);
    for (int64_t i = 0; i < frames && !host_.ended(); ++i) {
      invariants_.startStep();
      host_.advanceFrames(1);
      if (auto problem = invariants_.check()) return fault(*problem);
      host_.clearEvents();
    }
  } else {
    std::string error;
    invariants_.startStep();
    if (!runner_.execute(command, error))
      return fault("the simulator refused the command: " + error);
    if (auto problem = invariants_.check()) return fault(*problem);
  }
  host_.clearEvents();
  if (auto problem = invariants_.checkSaved()) return fault(*problem);
  return true;
}

SessionResult Session::run() {
  if (!o_.replayPath.empty() && !script_.open(o_.replayPath, o_.title, o_.app)) {
    // Set directly, since there is no script to write a note to.
    result_.fault = "cannot write the replay script " + o_.replayPath;
    return result_;
  }
  const std::string settingsPath = engine::SettingsStore::instance().path();
  std::string problem;
  std::optional<nlohmann::json> before = savedBefore(settingsPath, o_.replayPath, problem);
  if (!problem.empty()) {
    fault(problem);
    return result_;
  }
  // Compares what the store loaded with the file as parsed here; without a file there is nothing
  // to compare.
  if (before && *before != engine::SettingsStore::instance().entries()) {
    fault("the settings store opened with " + engine::SettingsStore::instance().entries().dump() +
          ", not the saved " + before->dump());
    return result_;
  }

  // Set before the launch so that events of the start-up are observed and traced too.
  host_.setListener([this](const nlohmann::json& event) {
    invariants_.observe(event);
    if (o_.trace) *o_.trace << sim::traceLine(event) << '\n';
    if (event.value("ev", "") == "webview" && event.value("op", "") == "load") {
      lastWebAddress_ = event.value("url", "");
    }
  });
  invariants_.startStep();
  if (!o_.hooks.startup || !host_.launch(o_.hooks.startup)) {
    fault("the application did not start");
    return result_;
  }
  host_.record(sim::startEvent(o_.app.screen));
  if (auto launchProblem = invariants_.check()) {
    fault(*launchProblem);
    return result_;
  }
  host_.clearEvents();

  bool going = true;
  if (o_.commands) {
    for (const sim::Command& command : *o_.commands) {
      if (host_.ended() || !(going = perform(command))) break;
    }
  }
  while (!o_.commands && going && result_.events < o_.events && !host_.ended()) {
    // Collected anew for each gesture, because the last one may have changed the scene.
    Screen screen{targetBoxes(), visibleArea(), lastWebAddress_};
    Kind kind = nextKind();
    std::vector<sim::Command> commands;
    if (kind == Kind::Guide) commands = guidedInput(o_.visits, rng_);
    // Also the fallback when guidedInput returns no commands.
    if (commands.empty()) commands = gesture(kind, screen, rng_);
    for (const sim::Command& command : commands) {
      // The budget can cut a gesture short: with 98 of 100 spent, a gesture of five commands stops
      // after two.
      if (result_.events >= o_.events || host_.ended()) break;
      if (!(going = perform(command))) break;
    }
  }
  result_.frames = host_.frames();
  result_.appEnded = host_.ended();
  if (o_.trace) o_.trace->flush();
  return result_;
}

}  // namespace

SessionResult runSession(const SessionOptions& options) {
  Session session(options);
  return session.run();
}

}  // namespace monkey
