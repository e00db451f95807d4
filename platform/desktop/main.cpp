// nolu: the picture book in a desktop window.
#include <cstdio>
#include <cstdlib>

#include "app/build_settings.h"
#include "engine/base/log.h"
#include "engine/io/asset_source.h"
#include "engine/io/files.h"
#include "engine/scene/application.h"
#include "engine/sdl/backend.h"
#include "platform/desktop/data_dir.h"
#include "platform/desktop/host_methods.h"
#include "platform/desktop/options.h"

namespace {

desktop::HostAddresses addressesOfTheBuild() {
  return desktop::HostAddresses{std::string(build_settings::kStoreRatingUrl),
                                std::string(build_settings::kMakerTitlesUrl),
                                "mailto:" + std::string(build_settings::kMakerMailAddress)};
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

  const std::string dataDir =
      options.dataDir.empty()
          ? desktop::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
          : options.dataDir;
  if (!desktop::ensureDir(dataDir)) return 1;
  engine::files::setWritableDir(dataDir);
  const std::vector<std::string> assets =
      options.assets.empty() ? std::vector<std::string>{NOLU_DEFAULT_ASSET_DIR} : options.assets;
  for (const auto& location : assets) {
    std::string problem = engine::files::unusableAssetLocation(location);
    if (!problem.empty()) engine::log("desktop: %s", problem.c_str());
  }
  engine::files::setSearchPaths(assets);

  engine::sdl::Backend backend(engine::sdl::WindowOptions{options.window, options.fullscreen});
  if (!backend.started()) return 1;
  desktop::registerHostMethods(addressesOfTheBuild());
  engine_app_init();
  engine::Application* app = engine::Application::instance();
  if (!app || !app->launch()) {
    engine::log("desktop: the application did not start");
    return 1;
  }
  return backend.run() ? 0 : 1;
}
