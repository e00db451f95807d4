#include "engine/sdl/audio/mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"

namespace engine::sdl {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMoreChannels = 16;

// The one open backend; only the main thread reads or writes it.
MixerBackend* current = nullptr;

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open() {
  Mix_Init(MIX_INIT_OGG);
  if (!openDevice()) {
    log("audio: no sound device (%s); playing silently", Mix_GetError());
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!openDevice()) {
      log("audio: the silent driver does not open either: %s", Mix_GetError());
      return nullptr;
    }
  }
  std::unique_ptr<MixerBackend> backend(new MixerBackend());
  backend->open_ = true;
  Mix_AllocateChannels(kFirstChannels);
  current = backend.get();
  Mix_ChannelFinished(&MixerBackend::onChannelDone);
  return backend;
}

MixerBackend::~MixerBackend() { release(); }

void MixerBackend::release() {
  if (!open_) return;
  open_ = false;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (current == this) current = nullptr;
}

void MixerBackend::onChannelDone(int channel) {
  // Mixer thread (or the caller of a halt): no mixer calls here, only a hand-over.
  Director::instance().runOnMainThread([channel] {
    if (current) current->channelDone(channel);
  });
}

void MixerBackend::channelDone(int channel) {
  const bool playing = Mix_Playing(channel) != 0;
  if (auto id = table_.channelDone(channel, playing)) reportEnded(*id);
}

void MixerBackend::reportEnded(int id) {
  dropIdleChunks();
  AudioPlayer::finished(id);
}

void MixerBackend::dropIdleChunks() {
  for (auto it = dropWhenIdle_.begin(); it != dropWhenIdle_.end();) {
    const std::string path = *it++;
    dropIfUnused(path);
  }
}

Mix_Chunk* MixerBackend::chunk(const std::string& fullPath) {
  if (auto it = chunks_.find(fullPath); it != chunks_.end()) return it->second;
  // Read through the file utilities, so a sound inside a zip plays too. The stream is closed
  // here, not by the mixer, which leaks it when the data is no sound.
  auto bytes = files::readAll(fullPath);
  SDL_RWops* file =
      bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  Mix_Chunk* c = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!c) {
    log("audio: cannot load %s: %s", fullPath.c_str(), Mix_GetError());
    return nullptr;
  }
  chunks_[fullPath] = c;
  return c;
}

int MixerBackend::play(const std::string& fullPath, bool loop, float volume) {
  if (!open_) return -1;
  Mix_Chunk* c = chunk(fullPath);
  if (!c) return -1;
  dropWhenIdle_.erase(fullPath);
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: add some rather than refuse the sound.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) + kMoreChannels);
    channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  }
  if (channel < 0) {
    log("audio: cannot play %s: %s", fullPath.c_str(), Mix_GetError());
    return -1;
  }
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  auto started = table_.start(channel, fullPath);
  if (started.endedBefore) {
    // Reported on the main thread's next turn, not from inside this play call.
    const int ended = *started.endedBefore;
    Director::instance().runOnMainThread([ended] { AudioPlayer::finished(ended); });
  }
  return started.id;
}

void MixerBackend::stop(int id) {
  const int channel = table_.remove(id);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  dropIdleChunks();
}

void MixerBackend::pause(int id) {
  const int channel = table_.channelOf(id);
  if (channel >= 0) Mix_Pause(channel);
}

void MixerBackend::resume(int id) {
  const int channel = table_.channelOf(id);
  if (channel >= 0) Mix_Resume(channel);
}

void MixerBackend::preload(const std::string& fullPath) {
  if (open_) chunk(fullPath);
}

void MixerBackend::uncache(const std::string& fullPath) {
  // A chunk in use stays until its sounds are over; freeing it would cut them off.
  dropWhenIdle_.insert(fullPath);
  dropIfUnused(fullPath);
}

void MixerBackend::dropIfUnused(const std::string& fullPath) {
  if (table_.pathInUse(fullPath)) return;
  dropWhenIdle_.erase(fullPath);
  auto it = chunks_.find(fullPath);
  if (it == chunks_.end()) return;
  Mix_FreeChunk(it->second);
  chunks_.erase(it);
}

bool MixerBackend::isKnown(int id) const { return table_.knows(id); }

int MixerBackend::channelCount() const { return open_ ? Mix_AllocateChannels(-1) : 0; }

}  // namespace engine::sdl
