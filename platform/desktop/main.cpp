// nolu: the picture book in a desktop window.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/build_settings.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/application.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/screenshot.h"
#include "platform/desktop/data_dir.h"
#include "platform/desktop/host_methods.h"
#include "platform/desktop/options.h"
#include "platform/desktop/session_recording.h"
#include "platform/desktop/window_script_host.h"
#include "tools/sim/exported_hooks.h"
#include "tools/sim/runner.h"

namespace {

desktop::HostAddresses addressesOfTheBuild() {
  return desktop::HostAddresses{std::string(build_settings::kStoreRatingUrl),
                                std::string(build_settings::kMakerTitlesUrl),
                                "mailto:" + std::string(build_settings::kMakerMailAddress)};
}

bool launch() {
  engine_app_init();
  engine::Application* app = engine::Application::instance();
  if (!app || !app->launch()) {
    engine::log("desktop: the application did not start");
    return false;
  }
  return true;
}

// Launches and plays the script in the window, its trace on standard output; the exit status
// of nolu-sim for the same script.
int playScript(engine::sdl::Backend& backend, std::istream& script, const std::string& scriptName) {
  desktop::WindowScriptHost host(backend, std::cout);
  if (!launch() || !backend.frameLoop()) return sim::kExitNoStart;
  sim::AppHooks hooks = sim::exportedHooks();
  hooks.screenshot = engine::sdl::writeScreenshot;
  sim::Runner runner(host, hooks);
  runner.setProgramName("nolu");
  const int status = runner.run(script, std::cerr, scriptName);
  std::cout.flush();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const desktop::ParsedOptions parsed = desktop::parseOptions(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "nolu: %s\n%s", parsed.error.c_str(), desktop::usage());
    return 2;
  }
  const desktop::Options& options = parsed.options;
  if (options.help) {
    std::fputs(desktop::usage(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("nolu %s\n", NOLU_VERSION);
    return 0;
  }
  std::ifstream scriptFile;
  if (!options.script.empty() && options.script != "-") {
    scriptFile.open(options.script);
    if (!scriptFile) {
      std::fprintf(stderr, "nolu: cannot read the script %s\n", options.script.c_str());
      return 2;
    }
  }

  const std::string dataDir =
      options.dataDir.empty()
          ? desktop::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
          : options.dataDir;
  if (!desktop::ensureDir(dataDir)) return 1;
  engine::files::setWritableDir(dataDir);
  const std::string assets = options.assetsDir.empty() ? NOLU_DEFAULT_ASSET_DIR : options.assetsDir;
  if (!desktop::isDir(assets)) engine::log("desktop: no asset pack at %s", assets.c_str());
  engine::files::setSearchPaths({assets});

  engine::sdl::Backend backend(engine::sdl::WindowOptions{options.window, options.fullscreen});
  if (!backend.started()) return 1;
  if (!options.frameLog.empty() && !backend.logFramesTo(options.frameLog)) return 2;
  std::unique_ptr<desktop::SessionRecording> recording;
  if (!options.recordFile.empty()) {
    recording = desktop::SessionRecording::start(options.recordFile, options.window);
    if (!recording) return 2;
  }
  desktop::registerHostMethods(addressesOfTheBuild());
  if (!options.script.empty()) {
    if (options.script == "-") return playScript(backend, std::cin, "(standard input)");
    return playScript(backend, scriptFile, options.script);
  }
  if (!launch()) return 1;
  return backend.run() ? 0 : 1;
}
