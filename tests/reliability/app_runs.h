// Helpers of the fault-injection tests: running the whole application (or part of a test) in a
// child process, the simulator's tours as commands, and copies of the asset pack.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app_harness.h"
#include "tools/sim/app_hooks.h"
#include "tools/sim/script.h"

namespace reliability_test {

// The application of libnolu.so, entered as the engine and the Java side enter it.
sim::AppHooks applicationHooks();

// Runs body in a child process; its return value is the child's exit status. Returns the status
// as waitpid reports it.
int inChild(const std::function<int()>& body);
bool exitedWith(int status, int code);

// The commands of a tour of tools/sim/tours/ (e.g. "read-to-me.sim"), without its screenshots.
std::vector<sim::Command> tourCommands(const std::string& name);
// Runs the commands on the launched application; false if one cannot run.
bool runCommands(test_support::AppHarness& app, const std::vector<sim::Command>& commands);

// The files of a folder, relative to it, sorted.
std::vector<std::string> filesUnder(const std::string& dir);

}  // namespace reliability_test
