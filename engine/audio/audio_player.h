// The audio player: effects and music by file, each with an id. Paths are resolved through the
// search paths. Every use is traced ("audio"). The backend reports a sound that ended by itself
// with finished(id) on the main thread; the end handler of that id then runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the file; returns a new id > 0, or -1 when it cannot play.
  virtual int play(const std::string& fullPath, bool loop, float volume) = 0;
  virtual void stop(int id) = 0;
  virtual void pause(int id) = 0;
  virtual void resume(int id) = 0;
  virtual void preload(const std::string& fullPath) = 0;
  virtual void uncache(const std::string& fullPath) = 0;
  // The id is playing or paused (not ended or stopped).
  virtual bool isKnown(int id) const = 0;
  virtual void release() {}
};

class AudioPlayer {
 public:
  using EndHandler = std::function<void(int id, const std::string& file)>;

  static void setBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& backend();

  // file is the path as the caller names it, e.g. "sfx/touch.ogg"; -1 if it cannot play.
  static int play(const std::string& file, bool loop = false, float volume = 1.0f);
  static void stop(int id);
  static void pause(int id);
  static void resume(int id);
  static void pauseAll();
  static void resumeAll();
  static void stopAll();
  static void preload(const std::string& file);
  static void uncache(const std::string& file);
  static bool isKnown(int id);
  static void setEndHandler(int id, EndHandler handler);
  // Releases the player (the application is closing).
  static void end();

  // Backend: the sound ended by itself (call on the main thread).
  static void finished(int id);
};

}  // namespace engine
