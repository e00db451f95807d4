/*
 * Takes a simulator run from its arguments to an exit status. Help, version, bad options, unusable
 * assets and files or folders that cannot be opened all return before the host exists. After that
 * the host gets a listener that writes the trace, the application is launched, the start event is
 * recorded and a Runner plays the script. The streams and the temporary folder are declared before
 * the host because it uses them, and so they are destroyed after it.
 */
#include "tools/sim/session.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/base/log.h"
#include "engine/headless/host.h"
#include "engine/io/asset_source.h"
#include "tools/sim/options.h"
#include "tools/sim/runner.h"
#include "tools/sim/start_event.h"
#include "tools/sim/temp_folder.h"
#include "tools/sim/trace_line.h"

#ifndef NOLU_VERSION
#define NOLU_VERSION "unknown"
#endif

namespace sim {

namespace {

// Log lines are in the trace; standard error stays for the simulator's own messages.
class QuietLog {
 public:
  // The sink that setLogSink returns is kept and set again by the destructor. Copying is deleted
  // because each copy would set it once more.
  QuietLog() : previous_(engine::setLogSink([](const std::string&) {})) {}
  ~QuietLog() { engine::setLogSink(previous_); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;

 private:
  engine::LogSink previous_;
};

int badCommandLine(std::ostream& err, const std::string& problem) {
  err << "nolu-sim: " << problem << '\n' << usage();
  return kExitBadCommandLine;
}

}  // namespace

int simMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err, const AppHooks& hooks) {
  ParsedOptions parsed = parseOptions(args);
  if (!parsed.error.empty()) return badCommandLine(err, parsed.error);
  const SimOptions& o = parsed.options;
  if (o.help) {
    out << usage();
    return kExitOk;
  }
  if (o.version) {
    out << "nolu-sim " << NOLU_VERSION << '\n';
    return kExitOk;
  }
  for (const auto& location : o.assets) {
    if (auto problem = engine::files::unusableAssetLocation(location); !problem.empty()) {
      return badCommandLine(err, problem + " (build the asset pack, or give --assets DIR|ZIP)");
    }
  }

  // Stays closed when the script is "-". It is declared out here because the reference script
  // below may bind to it for the rest of the run.
  std::ifstream scriptFile;
  if (o.script != "-") {
    scriptFile.open(o.script);
    if (!scriptFile) return badCommandLine(err, "cannot read the script " + o.script);
  }
  std::ofstream traceFile;
  if (o.trace != "-") {
    traceFile.open(o.trace, std::ios::trunc);
    if (!traceFile) return badCommandLine(err, "cannot write the trace " + o.trace);
  }
  std::istream& script = o.script == "-" ? in : scriptFile;
  std::ostream& trace = o.trace == "-" ? out : traceFile;

  // Stays empty when the user names a data folder; otherwise it must live as long as the host that
  // is given its path.
  std::optional<TempFolder> temp;
  if (!o.dataDir) {
    temp.emplace();
    if (temp->path().empty()) return badCommandLine(err, "cannot make a temporary data folder");
  }

  QuietLog quiet;
  engine::headless::Host host(
      {o.assets, o.dataDir ? *o.dataDir : temp->path(), o.screen, o.epoch, o.seed});
  std::optional<int64_t> maxFrames;
  if (o.maxTime) {
    // Rounds to the nearest whole frame: at 60 frames a second, 1.5 s is 90 frames.
    maxFrames = std::llround(*o.maxTime * engine::headless::Host::kFramesPerSecond);
  }
  // Set before the launch, so that the launch's events are written too. std::endl flushes after
  // each event, which leaves the trace complete up to the last one if the process dies.
  host.setListener([&trace, pretty = o.pretty](const nlohmann::json& event) {
    trace << (pretty ? traceBlock(event) : traceLine(event)) << std::endl;
  });
  // An empty startup hook counts as a failed start, and launch is then not called.
  if (!hooks.startup || !host.launch(hooks.startup)) {
    trace.flush();
    err << "nolu-sim: the application did not start (the trace's log says why)\n";
    return kExitNoStart;
  }
  nlohmann::json start = startEvent(o.screen);
  start["version"] = NOLU_VERSION;
  host.record(start);

  // The launch's events stay for the runner: a script may expect the sounds of the first frame.
  Runner runner(host, hooks, maxFrames);
  runner.showNames(o.showNames);
  int status = runner.run(script, err, o.script == "-" ? "(standard input)" : o.script);
  trace.flush();
  return status;
}

}  // namespace sim
