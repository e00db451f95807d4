/*
 * Reads a script back, sets up a session from it in a separate data folder, and runs its commands
 * in this same process, so a crash ends the program itself instead of being reported. A script
 * that cannot be read or parsed stops it before the application starts.
 */
#include "tools/monkey/monkey_replay.h"

#include <filesystem>
#include <fstream>
#include <ostream>

#include "tools/monkey/monkey_run.h"
#include "tools/monkey/session.h"
#include "tools/sim/temp_folder.h"

namespace monkey {

int replayWithChecks(const MonkeyOptions& o, const sim::AppHooks& app, std::ostream& out,
                     std::ostream& err) {
  const std::string& path = *o.replay;
  std::ifstream in(path);
  if (!in) {
    err << "nolu-monkey: cannot read the replay script " << path << '\n';
    return kExitBadCommandLine;
  }
  std::string error;
  std::optional<ReadScript> script = readScript(in, error);
  if (!script) {
    err << "nolu-monkey: " << path << ": " << error << '\n';
    return kExitBadCommandLine;
  }
  sim::TempFolder data;
  std::error_code ignored;
  // A launch in the middle of a run started from settings saved by earlier ones; the copy beside
  // the script brings back that starting point.
  if (std::filesystem::exists(path + ".settings.json")) {
    std::filesystem::copy_file(path + ".settings.json",
                               std::filesystem::path(data.path()) / "settings.json", ignored);
  }
  std::ofstream trace;
  SessionOptions session;
  session.hooks = app;
  session.assets = o.assets;
  session.dataDir = data.path();
  session.app = script->options;
  // Points into script, which has to outlive runSession. With commands set the event budget goes
  // unused, and the empty replayPath means no new script is written.
  session.commands = &script->commands;
  if (o.trace) {
    trace.open(*o.trace, std::ios::trunc);
    session.trace = &trace;
  }
  SessionResult result = runSession(session);
  if (result.fault) {
    err << "nolu-monkey: FAULT replaying " << path << " at command " << result.events << ": "
        << *result.fault << '\n';
    return kExitFault;
  }
  out << "nolu-monkey: " << path << ": " << result.events << " commands, no fault\n";
  return kExitNoFault;
}

}  // namespace monkey
