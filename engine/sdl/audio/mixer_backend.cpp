#include "engine/sdl/audio/mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "engine/sdl/audio/ducking.h"

namespace engine::sdl {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMoreChannels = 16;
// The rate and the one channel the book's sounds are recorded in: every sound is decoded whole
// into the mix's format, and in stereo at twice the rate each would take four times the memory
// for nothing (nothing is panned). Two sides only when the narration is kept apart for measuring.
// 512 frames keep the latency of SDL_mixer's default (1024 at 44.1 kHz).
constexpr int kMixRate = 22050;
constexpr int kMixFrames = 512;

// The one open backend; only the main thread reads or writes it.
MixerBackend* current = nullptr;

// SDL_mixer marks a channel paused with SDL's clock in milliseconds, so a pause in SDL's first
// millisecond (a sound decoded at once after the device opened) would read as none.
void pauseChannel(int channel) {
  if (SDL_GetTicks64() == 0) SDL_Delay(1);
  Mix_Pause(channel);
}

bool openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kMixRate, MIX_DEFAULT_FORMAT, Ducking::keptApart() ? 2 : 1, kMixFrames) == 0)
    return true;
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
  backend->decoder_ = std::make_unique<SoundDecoder>([] {
    Director::instance().runOnMainThread([] {
      if (current) current->collectDecoded();
    });
  });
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
  Ducking::setNarrating(false);
  decoder_.reset();
  waiting_.clear();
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
  updateDucking();
}

void MixerBackend::updateDucking() { Ducking::setNarrating(table_.anyPath(&Ducking::isNarration)); }

int MixerBackend::freeChannel() {
  const int count = Mix_AllocateChannels(-1);
  for (int i = 0; i < count; ++i)
    if (!Mix_Playing(i)) return i;
  // Every channel is busy: add some rather than refuse the sound.
  Mix_AllocateChannels(count + kMoreChannels);
  return count;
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

bool MixerBackend::looksLikeSound(const std::string& fullPath) {
  // The mixer reads Ogg and WAV files; anything else is refused at once, as a device would.
  // Through the file utilities, so a sound inside a zip is found too.
  const auto bytes = files::readAll(fullPath);
  const bool read = bytes && bytes->size() >= 4;
  if (read && (bytes->compare(0, 4, "OggS") == 0 || bytes->compare(0, 4, "RIFF") == 0)) {
    return true;
  }
  log("audio: cannot load %s: %s", fullPath.c_str(),
      bytes ? "not an Ogg or WAV file" : "unreadable");
  return false;
}

void MixerBackend::decodeLater(const std::string& fullPath) {
  if (decoding_.insert(fullPath).second) decoder_->request(fullPath);
}

void MixerBackend::collectDecoded() {
  for (SoundDecoder::Decoded& done : decoder_->takeFinished()) {
    decoding_.erase(done.path);
    std::vector<Waiting> waiting = std::move(waiting_[done.path]);
    waiting_.erase(done.path);
    if (!done.chunk) {
      log("audio: cannot load %s: %s", done.path.c_str(), Mix_GetError());
      preloaded_.erase(done.path);
      // Sounds that cannot start end at once.
      for (const Waiting& w : waiting) {
        if (table_.knows(w.id)) {
          table_.remove(w.id);
          AudioPlayer::finished(w.id);
        }
      }
      continue;
    }
    chunks_[done.path] = done.chunk;
    for (const Waiting& w : waiting) {
      if (!table_.knows(w.id)) continue;  // stopped meanwhile
      const int channel = start(done.chunk, done.path, w.loop, w.volume, w.id);
      if (channel < 0) {
        AudioPlayer::finished(w.id);
      } else if (w.paused) {
        pauseChannel(channel);
      }
    }
    if (dropWhenIdle_.contains(done.path)) dropIfUnused(done.path);
  }
  updateDucking();
}

MixerBackend::Waiting* MixerBackend::waitingSound(int id) {
  for (auto& [path, list] : waiting_) {
    for (Waiting& w : list) {
      if (w.id == id) return &w;
    }
  }
  return nullptr;
}

int MixerBackend::play(const std::string& fullPath, bool loop, float volume) {
  if (!open_) return -1;
  auto cached = chunks_.find(fullPath);
  if (cached == chunks_.end()) {
    // Decoded off the main thread; the sound starts when that is done, a frame or two later.
    if (!looksLikeSound(fullPath)) return -1;
    const int id = table_.reserve(fullPath);
    waiting_[fullPath].push_back(Waiting{id, loop, volume, false});
    decodeLater(fullPath);
    updateDucking();
    return id;
  }
  dropWhenIdle_.erase(fullPath);
  const int id = table_.reserve(fullPath);
  const int started = start(cached->second, fullPath, loop, volume, id);
  updateDucking();
  return started < 0 ? -1 : id;
}

int MixerBackend::start(Mix_Chunk* c, const std::string& fullPath, bool loop, float volume,
                        int id) {
  // The channel is chosen first so that its ducking is in place before its first samples mix.
  const int free = freeChannel();
  Ducking::started(free, Ducking::isNarration(fullPath));
  const int channel = Mix_PlayChannel(free, c, loop ? -1 : 0);
  if (channel < 0) {
    Mix_UnregisterAllEffects(free);
    log("audio: cannot play %s: %s", fullPath.c_str(), Mix_GetError());
    table_.remove(id);
    return -1;
  }
  Mix_Volume(channel,
             static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  auto started = table_.place(id, channel);
  if (started.endedBefore) {
    // Reported on the main thread's next turn, not from inside this play call.
    const int ended = *started.endedBefore;
    Director::instance().runOnMainThread([ended] { AudioPlayer::finished(ended); });
  }
  return channel;
}

void MixerBackend::stop(int id) {
  const int channel = table_.remove(id);
  updateDucking();
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  dropIdleChunks();
}

void MixerBackend::pause(int id) {
  const int channel = table_.channelOf(id);
  if (channel >= 0) {
    pauseChannel(channel);
  } else if (Waiting* w = waitingSound(id)) {
    w->paused = true;
  }
}

void MixerBackend::resume(int id) {
  const int channel = table_.channelOf(id);
  if (channel >= 0) {
    Mix_Resume(channel);
  } else if (Waiting* w = waitingSound(id)) {
    w->paused = false;
  }
}

void MixerBackend::preload(const std::string& fullPath) {
  if (!open_) return;
  if (!chunks_.contains(fullPath)) {
    if (!looksLikeSound(fullPath)) return;
    decodeLater(fullPath);
  }
  preloaded_.insert(fullPath);
}

void MixerBackend::releaseIdle() {
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    if (preloaded_.contains(it->first) || table_.pathInUse(it->first)) {
      ++it;
      continue;
    }
    Mix_FreeChunk(it->second);
    dropWhenIdle_.erase(it->first);
    it = chunks_.erase(it);
  }
}

void MixerBackend::uncache(const std::string& fullPath) {
  preloaded_.erase(fullPath);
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
