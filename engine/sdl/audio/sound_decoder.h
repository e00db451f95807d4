// Decodes sound files off the main thread: a sound that is not decoded yet when it is played or
// preloaded is decoded by a worker, so a long file (a page's background loop, a narration line)
// costs the frame nothing. Finished decodes are handed back on the main thread.
#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

class SoundDecoder {
 public:
  struct Decoded {
    std::string path;
    Mix_Chunk* chunk;  // null when the file is no sound the mixer reads
  };

  // finished: called on the worker after each decode (it should hand over to the main thread).
  explicit SoundDecoder(std::function<void()> finished);
  // Waits for the decode under way; what is still queued is dropped.
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  void request(const std::string& path);
  // The decodes finished since the last call; the caller owns the chunks.
  std::vector<Decoded> takeFinished();
  // Decodes at once on this thread (the mixer's own loader).
  static Mix_Chunk* decode(const std::string& path);

 private:
  void work();
  std::function<void()> finished_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> queue_;
  std::vector<Decoded> done_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine::sdl
