// nolu-monkey: random input over the whole application, with its invariants checked after
// every frame; a fault leaves a nolu-sim script that replays it.
#include <iostream>
#include <string>
#include <vector>

#include "app/java_notifications.h"
#include "engine/scene/application.h"
#include "tools/monkey/monkey_replay.h"
#include "tools/monkey/monkey_run.h"

namespace {

// The application of libnolu.so, entered as the engine and the Java side enter it.
sim::AppHooks applicationHooks() {
  sim::AppHooks hooks;
  hooks.startup = [] { engine_app_init(); };
  hooks.java.onAppPaused = Java_com_queltoworks_wrapper_CreativeWrapper_onAppPaused;
  hooks.java.onAppResumed = Java_com_queltoworks_wrapper_CreativeWrapper_onAppResumed;
  hooks.java.onCopyFileToSDSuccess =
      Java_com_queltoworks_wrapper_CreativeWrapper_onCopyFileToSDSuccess;
  return hooks;
}

}  // namespace

int main(int argc, char** argv) {
  monkey::ParsedMonkeyOptions parsed =
      monkey::parseMonkeyOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "nolu-monkey: " << parsed.error << '\n' << monkey::monkeyUsage();
    return monkey::kExitBadCommandLine;
  }
  if (parsed.options.help) {
    std::cout << monkey::monkeyUsage();
    return monkey::kExitNoFault;
  }
  if (parsed.options.helpMix) {
    std::cout << "input kinds and their weights: " << parsed.options.mix.describe() << '\n';
    return monkey::kExitNoFault;
  }
  if (parsed.options.replay) {
    return monkey::replayWithChecks(parsed.options, applicationHooks(), std::cout, std::cerr);
  }
  return monkey::runMonkey(parsed.options, applicationHooks(), std::cout, std::cerr);
}
