/*
 * Lets tests enter the real application, replay simulator tours on it, and run code in a child
 * process. A tour's lines are parsed into commands, which a sim::Runner then executes in order on
 * the harness's host. Child processes report through a raw wait status, so a death by signal can
 * be told from an exit code.
 */
#include "app_runs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/java_notifications.h"
#include "engine/scene/application.h"
#include "tools/sim/runner.h"

namespace reliability_test {

sim::AppHooks applicationHooks() {
  sim::AppHooks hooks;
  hooks.startup = [] { engine_app_init(); };
  hooks.java = {Java_com_queltoworks_wrapper_CreativeWrapper_onAppPaused,
                Java_com_queltoworks_wrapper_CreativeWrapper_onAppResumed,
                Java_com_queltoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess};
  return hooks;
}

int inChild(const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    int code = body();
    // No exit handlers: the child is a copy of the test program in the middle of a test.
    _exit(code);
  }
  int status = 0;
  // A failed fork or wait gives -1, which exitedWith does not take for a normal exit, whatever the
  // code.
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

std::vector<sim::Command> tourCommands(const std::string& name) {
  std::ifstream in(std::string(NOLU_SOURCE_DIR) + "/tools/sim/tours/" + name);
  std::vector<sim::Command> commands;
  for (std::string line; std::getline(in, line);) {
    sim::ParsedLine parsed = sim::parseLine(line);
    // Lines that yield no command are passed over without an error, and a tour that cannot be
    // opened gives an empty list.
    if (parsed.command && parsed.command->op != sim::Op::Screenshot) {
      commands.push_back(*parsed.command);
    }
  }
  return commands;
}

bool runCommands(test_support::AppHarness& app, const std::vector<sim::Command>& commands) {
  sim::AppHooks hooks = applicationHooks();
  sim::Runner runner(app.host(), hooks);
  for (const sim::Command& command : commands) {
    std::string error;
    // A missing picture cannot be tapped by name: the tour goes on without that tap.
    if (!runner.execute(command, error) && command.op != sim::Op::TapNode) return false;
    // A command may finish the run early; the rest are then dropped, and the result is still true.
    if (runner.finished()) break;
  }
  return true;
}

std::vector<std::string> filesUnder(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files.push_back(std::filesystem::relative(entry.path(), dir).string());
    }
  }
  // Directory iteration has no fixed order; sorting makes two listings comparable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace reliability_test
