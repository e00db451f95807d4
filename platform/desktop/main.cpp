// nolu: the picture book in a desktop window.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/build_settings.h"
#include "app/open_at.h"
#include "engine/base/log.h"
#include "engine/io/asset_source.h"
#include "engine/io/files.h"
#include "engine/platform/platform.h"
#include "engine/scene/application.h"
#include "engine/sdl/backend.h"
#include "engine/sdl/screenshot.h"
#include "platform/desktop/asset_lookup.h"
#include "platform/desktop/data_dir.h"
#include "platform/desktop/desktop_prefs.h"
#include "platform/desktop/host_methods.h"
#include "platform/desktop/instance_lock.h"
#include "platform/desktop/options.h"
#include "platform/desktop/session_recording.h"
#include "platform/desktop/start_scene.h"
#include "platform/desktop/window_script_host.h"
#include "tools/sim/exported_hooks.h"
#include "tools/sim/runner.h"

namespace {

constexpr const char* kTitle = "Nolu Bayuseta";
constexpr const char* kWindowIcon = "internal/Desktop/Icon.png";
// The window class (X11) and application id (Wayland) the desktop file names.
constexpr const char* kDesktopId = "com.queltoworks.NoluBayuseta";

desktop::HostAddresses addressesOfTheBuild() {
  return desktop::HostAddresses{std::string(build_settings::kStoreRatingUrl),
                                std::string(build_settings::kMakerTitlesUrl),
                                "mailto:" + std::string(build_settings::kMakerMailAddress)};
}

// Where the settings live this time: the data folder, or, when it cannot be used (a read-only
// or missing home), a folder of the session's own, with one warning: the book still starts, and
// its settings last until it closes.
struct DataFolder {
  std::string path;
  bool sessionOnly = false;
  ~DataFolder() {
    std::error_code ignored;
    if (sessionOnly) std::filesystem::remove_all(path, ignored);
  }
};

void chooseDataFolder(const desktop::Options& options, DataFolder& out) {
  out.path = options.dataDir.empty()
                 ? desktop::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                 : options.dataDir;
  std::string why;
  if (desktop::ensureDir(out.path, why)) return;
  const std::string wanted = out.path;
  // Without even that, the settings store keeps its values in memory and logs each failed write.
  if (std::string session = desktop::makeSessionDir(); !session.empty()) {
    out.path = session;
    out.sessionOnly = true;
  }
  std::fprintf(stderr,
               "nolu: warning: cannot keep settings in %s (%s); this time they last until "
               "the book is closed\n",
               wanted.c_str(), why.c_str());
}

// The asset pack: the folders given, or the first folder found where an install puts it.
std::vector<std::string> assetFolders(const desktop::Options& options,
                                      std::vector<std::string>& lookedIn) {
  if (!options.assets.empty()) {
    lookedIn = options.assets;
    return lookedIn;
  }
  lookedIn = desktop::assetFolderCandidates(desktop::programDir(), std::getenv("XDG_DATA_DIRS"));
  const std::string found = desktop::firstFolder(lookedIn);
  return found.empty() ? std::vector<std::string>{} : std::vector<std::string>{found};
}

// What is wrong with the pack in the search paths, for the person; "" when nothing is.
std::string assetProblem(const std::vector<std::string>& folders,
                         const std::vector<std::string>& lookedIn) {
  std::vector<std::string> missing;
  for (const auto& file : desktop::essentialAssets()) {
    if (!engine::files::exists(file)) missing.push_back(file);
  }
  // A folder or a readable zip.
  bool anyFolder = false;
  for (const auto& location : folders) {
    anyFolder = anyFolder || engine::files::unusableAssetLocation(location).empty();
  }
  return desktop::packProblem(anyFolder ? folders : lookedIn, anyFolder, missing);
}

bool launch(const std::optional<desktop::StartScene>& start) {
  engine_app_init();
  engine::Application* app = engine::Application::instance();
  if (!app || !app->launch()) {
    engine::log("desktop: the application did not start");
    return false;
  }
  return !start || nolu_open_at(start->sceneClass.c_str(), start->readToMe);
}

// The window's desktop habits, once it is open: its icon, the page keys, F11 remembered, and a
// second copy's request to come to the front.
void furnishWindow(engine::sdl::Backend& backend, desktop::DesktopPrefs& prefs) {
  engine::sdl::FrameLoop* loop = backend.frameLoop();
  if (!loop) return;
  if (const std::string icon = engine::files::fullPathFor(kWindowIcon); !icon.empty()) {
    backend.window()->setIcon(icon);
  } else {
    engine::log("desktop: no window icon (%s) in the asset pack", kWindowIcon);
  }
  loop->setKeyTaps(
      {{SDLK_LEFT, "SceneRead", "ButtonPrev"}, {SDLK_RIGHT, "SceneRead", "ButtonNext"}});
  loop->setFullscreenListener([&prefs](bool on) { prefs.setFullscreen(on); });
  loop->setChores([&backend] {
    if (!desktop::takeRaiseRequest()) return;
    engine::log("desktop: another copy was started; this window comes to the front");
    backend.window()->raise();
  });
}

// Launches and plays the script in the window, its trace on standard output; the exit status
// of nolu-sim for the same script.
int playScript(engine::sdl::Backend& backend, std::istream& script, const std::string& scriptName,
               const std::optional<desktop::StartScene>& start) {
  desktop::WindowScriptHost host(backend, std::cout);
  if (!launch(start) || !backend.frameLoop()) return sim::kExitNoStart;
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
  const std::optional<desktop::StartScene> start =
      options.start.empty() ? std::nullopt : desktop::parseStartScene(options.start);

  DataFolder data;
  chooseDataFolder(options, data);
  // One copy per data folder: a second one brings the first to the front and ends.
  desktop::InstanceLock lock(data.path);
  if (lock.state() == desktop::InstanceLock::State::HeldByOther) {
    const bool raised = lock.askHolderToRaise();
    std::fprintf(stderr, "nolu: already running (process %d)%s\n", static_cast<int>(lock.holder()),
                 raised ? "; its window comes to the front" : "");
    return 0;
  }
  engine::files::setWritableDir(data.path);
  desktop::DesktopPrefs prefs(data.path);

  std::vector<std::string> lookedIn;
  const std::vector<std::string> assets = assetFolders(options, lookedIn);
  engine::files::setSearchPaths(assets);

  // SDL reads the window class from its environment (unless the user set one).
  setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
  const bool fullscreen = options.fullscreen || (!options.windowGiven && prefs.fullscreen());
  engine::sdl::Backend backend(engine::sdl::WindowOptions{options.window, fullscreen});
  const std::string problem = assetProblem(assets, lookedIn);
  if (!problem.empty()) {
    std::fprintf(stderr, "nolu: %s\n", problem.c_str());
    // A person who started the book from a menu sees no terminal: tell them in a window.
    if (backend.started() && options.script.empty())
      engine::platform().showMessageBox(problem, kTitle);
    return 1;
  }
  if (!backend.started()) return 1;
  backend.setMuted(options.mute);
  if (!options.frameLog.empty() && !backend.logFramesTo(options.frameLog)) return 2;
  std::unique_ptr<desktop::SessionRecording> recording;
  if (!options.recordFile.empty()) {
    recording = desktop::SessionRecording::start(options.recordFile, options.window);
    if (!recording) return 2;
  }
  desktop::registerHostMethods(addressesOfTheBuild());
  if (!options.script.empty()) {
    if (options.script == "-") return playScript(backend, std::cin, "(standard input)", start);
    return playScript(backend, scriptFile, options.script, start);
  }
  if (!launch(start)) return 1;
  furnishWindow(backend, prefs);
  return backend.run() ? 0 : 1;
}
