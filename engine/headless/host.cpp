#include "engine/headless/host.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/headless/headless_audio.h"
#include "engine/headless/headless_platform.h"
#include "engine/headless/host_impl.h"
#include "engine/headless/image_decoder.h"
#include "engine/io/files.h"
#include "engine/io/settings_store.h"
#include "engine/io/texture_cache.h"
#include "engine/platform/platform.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace engine::headless {

void Host::Impl::keep(nlohmann::json event) {
  event["t"] = std::round(now() * 1000) / 1000;
  events.push_back(event);
  if (listener) listener(events.back());
}

Host::Host(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  const Options& o = impl_->options;
  Director::instance().reset();
  // The delegate makes the view of this host's screen at launch.
  Director::instance().setView(nullptr);
  // First, so that what the set-up below logs (a damaged settings file set aside, a data folder
  // that cannot be made) is in the trace.
  Impl* impl = impl_.get();
  impl_->previousSink =
      trace::setSink([impl](nlohmann::json event) { impl->keep(std::move(event)); });

  std::error_code error;
  std::filesystem::create_directories(o.dataDir, error);
  if (error)
    log("cannot create the data folder %s: %s", o.dataDir.c_str(), error.message().c_str());

  clock::setNow(0);
  clock::setWallEpoch(o.epoch, true);
  random::seed(o.seed);
  files::setSearchPaths(o.assets);
  files::setWritableDir(o.dataDir);
  files::setDurableWrites(false);
  SettingsStore::instance().open(files::writableDir() + "settings.json");

  setPlatform(std::make_unique<HeadlessPlatform>(o.screen));
  auto audio = std::make_unique<HeadlessAudio>();
  impl_->audio = audio.get();
  AudioPlayer::setBackend(std::move(audio));
  TextureCache::instance().removeAll();
  // A few workers check a scene's pictures ahead while it sets itself up: half the machine at
  // most, since several simulators often run side by side.
  VerdictsAhead::Limits limits;
  limits.workers = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 3U);
  impl_->verdicts = std::make_unique<VerdictsAhead>(limits);
  VerdictsAhead* verdicts = impl_->verdicts.get();
  TextureCache::instance().setDecoder([verdicts](const std::string& bytes, Texture& out) {
    if (!pictureRefusal(bytes).empty()) return false;
    return decodeWithVerdict(bytes, out, verdicts->verdictFor(out.fullPath, bytes));
  });
}

Host::~Host() {
  Director::instance().reset();
  Director::instance().setView(nullptr);
  trace::setSink(impl_->previousSink);
  AudioPlayer::setBackend(nullptr);
  setPlatform(std::make_unique<Platform>());
  TextureCache::instance().removeAll();
  TextureCache::instance().setDecoder(nullptr);
  files::setSearchPaths({});
  files::setDurableWrites(true);
  clock::setNow(0);
  clock::setWallEpoch(0, false);
}

bool Host::launch(const std::function<void()>& startupHook) {
  startupHook();
  Application* app = Application::instance();
  if (app == nullptr) {
    log("the start-up hook made no application delegate");
    return false;
  }
  return app->launch();
}

double Host::now() const { return impl_->now(); }

int64_t Host::frames() const { return impl_->frame; }

void Host::advanceFrames(int64_t frames) {
  Director& director = Director::instance();
  constexpr float kFrame = 1.0f / kFramesPerSecond;
  for (int64_t i = 0; i < frames && !director.hasEnded(); ++i) {
    ++impl_->frame;
    clock::setNow(impl_->now());
    if (!director.isAnimating()) continue;
    impl_->audio->deliverEnded(impl_->now());
    director.tick(kFrame);
    // As on the desktop, a scene switch lets go of the pictures the new scene does not show.
    if (const Scene* running = director.runningScene(); running != impl_->lastRunning) {
      impl_->lastRunning = running;
      TextureCache::instance().removeUnusedTextures();
    }
  }
}

void Host::advance(double seconds) { advanceFrames(std::llround(seconds * kFramesPerSecond)); }

void Host::until(double seconds) {
  int64_t target = std::llround(seconds * kFramesPerSecond);
  if (target > impl_->frame) advanceFrames(target - impl_->frame);
}

bool Host::ended() const { return Director::instance().hasEnded(); }

const std::vector<nlohmann::json>& Host::events() const { return impl_->events; }

void Host::clearEvents() { impl_->events.clear(); }

void Host::setListener(std::function<void(const nlohmann::json&)> listener) {
  impl_->listener = std::move(listener);
  // What happened before the listener came (the set-up's log lines) reaches it too.
  if (impl_->listener) {
    for (const nlohmann::json& event : impl_->events) impl_->listener(event);
  }
}

void Host::record(nlohmann::json event) { impl_->keep(std::move(event)); }

nlohmann::json Host::dump() const {
  Director& director = Director::instance();
  Scene* scene =
      director.isInTransition() ? director.transition()->inScene() : director.runningScene();
  return scene != nullptr ? scene->dump() : nlohmann::json();
}

nlohmann::json Host::settings() const { return SettingsStore::instance().entries(); }

}  // namespace engine::headless
