#include "engine/sdl/audio/sound_decoder.h"

#include <SDL.h>

#include <utility>

#include "engine/io/files.h"

namespace engine::sdl {

SoundDecoder::SoundDecoder(std::function<void()> finished)
    : finished_(std::move(finished)), worker_([this] { work(); }) {}

SoundDecoder::~SoundDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
  for (Decoded& d : done_) Mix_FreeChunk(d.chunk);
}

Mix_Chunk* SoundDecoder::decode(const std::string& path) {
  // Read through the file utilities, so a sound inside a zip plays too. The stream is closed here,
  // not by the mixer, which leaks it when the data is no sound.
  const auto bytes = files::readAll(path);
  SDL_RWops* file =
      bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  return chunk;
}

void SoundDecoder::request(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(path);
  }
  wake_.notify_one();
}

std::vector<SoundDecoder::Decoded> SoundDecoder::takeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(done_, {});
}

void SoundDecoder::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    Mix_Chunk* chunk = decode(path);
    lock.lock();
    done_.push_back(Decoded{path, chunk});
    lock.unlock();
    finished_();
    lock.lock();
  }
  lock.unlock();
  // SDL keeps per-thread data (its error message) that only its own threads free at their end.
  SDL_TLSCleanup();
}

}  // namespace engine::sdl
