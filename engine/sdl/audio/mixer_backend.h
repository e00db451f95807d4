// The audio player's backend on SDL2_mixer. Every sound, effect or music, is a decoded chunk
// on a mixer channel of its own, so any number can play at once (channels are added when all
// are busy) and each has an id. The mixer reports ends from its own thread; they are handed to
// the main thread and delivered with AudioPlayer::finished in the frame loop.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_player.h"
#include "engine/sdl/audio/channel_table.h"

namespace engine::sdl {

class MixerBackend : public AudioBackend {
 public:
  // Opens the audio device; without one it falls back to SDL's silent driver, so sounds still
  // take their time and end. Null only when neither opens.
  static std::unique_ptr<MixerBackend> open();
  ~MixerBackend() override;

  int play(const std::string& fullPath, bool loop, float volume) override;
  void stop(int id) override;
  void pause(int id) override;
  void resume(int id) override;
  void preload(const std::string& fullPath) override;
  void uncache(const std::string& fullPath) override;
  bool isKnown(int id) const override;
  void release() override;

  int channelCount() const;

 private:
  MixerBackend() = default;
  static void onChannelDone(int channel);
  void channelDone(int channel);
  Mix_Chunk* chunk(const std::string& fullPath);
  void dropIfUnused(const std::string& fullPath);
  void dropIdleChunks();
  void reportEnded(int id);
  int freeChannel();
  void updateDucking();

  ChannelTable table_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> dropWhenIdle_;
  bool open_ = false;
};

}  // namespace engine::sdl
