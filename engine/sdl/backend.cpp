/*
 * Starts SDL and its companion libraries, plugs the desktop services into the engine, and takes
 * them down again. If video fails, the constructor returns early with started_ false, and the
 * destructor then leaves everything alone. The window appears only when the application asks the
 * platform for its view, so the frame loop is built on first request, not in the constructor.
 */
#include "engine/sdl/backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include "engine/audio/audio_player.h"
#include "engine/base/log.h"
#include "engine/io/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/sdl/audio/mixer_backend.h"
#include "engine/sdl/desktop_platform.h"
#include "engine/sdl/image_decoder.h"
#include "engine/sdl/render/font_cache.h"

namespace engine::sdl {

Backend::Backend(WindowOptions options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log("desktop: SDL video does not start: %s", SDL_GetError());
    return;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (TTF_Init() != 0) log("desktop: SDL_ttf does not start: %s", TTF_GetError());
  TextureCache::instance().setDecoder(sdlImageDecoder());
  auto platform = std::make_unique<DesktopPlatform>(options);
  // Kept before the move, which empties the unique_ptr; window() reaches the window through it.
  platform_ = platform.get();
  setPlatform(std::move(platform));
  if (auto audio = MixerBackend::open()) AudioPlayer::setBackend(std::move(audio));
  started_ = true;
}

Backend::~Backend() {
  if (!started_) return;
  AudioPlayer::end();
  // Scenes hold textures and labels; they go before the renderer that draws them.
  Director::instance().reset();
  TextureCache::instance().removeAll();
  // The loop was built on the window the platform owns, so it goes before the platform is
  // replaced.
  loop_.reset();
  setPlatform(std::make_unique<Platform>());
  // Fonts must be closed while SDL_ttf is still running.
  fonts::closeAll();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

FrameLoop* Backend::frameLoop() {
  if (loop_) return loop_.get();
  Window* window = this->window();
  if (!window) {
    log("desktop: the application opened no window");
    return nullptr;
  }
  loop_ = std::make_unique<FrameLoop>(*window);
  // The log may be opened before the loop exists; logFramesTo covers the opposite order.
  if (frameLog_.isOpen()) loop_->setFrameLog(&frameLog_);
  // A page's pictures and sounds go with it; what the new scene uses stays.
  loop_->onSceneSwitch([window] {
    TextureCache::instance().removeUnusedTextures();
    window->releaseUnused();
    // The cast yields null when the player runs on another backend, as when the mixer did not
    // open.
    if (auto* mixer = dynamic_cast<MixerBackend*>(&AudioPlayer::backend())) mixer->releaseIdle();
    // The freed pages inside the heaps go back too, not only those at their tops.
    malloc_trim(0);
  });
  return loop_.get();
}

bool Backend::logFramesTo(const std::string& path) {
  if (!frameLog_.open(path)) return false;
  if (loop_) loop_->setFrameLog(&frameLog_);
  return true;
}

// The master volume scales on top of each channel's own volume, so unmuting brings sounds back at
// their former levels.
void Backend::setMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

Window* Backend::window() const { return platform_ ? platform_->window() : nullptr; }

bool Backend::run() {
  FrameLoop* loop = frameLoop();
  if (!loop) return false;
  loop->run();
  return true;
}

}  // namespace engine::sdl
