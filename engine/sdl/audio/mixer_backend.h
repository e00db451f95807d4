// The audio player's backend on SDL2_mixer. Every sound, effect or music, is a decoded chunk
// on a mixer channel of its own, so any number can play at once (channels are added when all
// are busy) and each has an id. The mixer reports ends from its own thread; they are handed to
// the main thread and delivered with AudioPlayer::finished in the frame loop. A file not decoded
// yet is decoded off the main thread (SoundDecoder): its id is known (and can be paused or
// stopped) at once, and the sound starts when the decode is done.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/sdl/audio/channel_table.h"
#include "engine/sdl/audio/sound_decoder.h"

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
  // Frees the decoded sounds that nothing plays and that the application did not preload (at a
  // scene switch: the next scene's sounds are decoded again when they play).
  void releaseIdle();
  size_t decodedCount() const { return chunks_.size(); }
  // Some file is still being decoded.
  bool decoding() const { return !decoding_.empty(); }

 private:
  MixerBackend() = default;
  static void onChannelDone(int channel);
  void channelDone(int channel);
  struct Waiting {
    int id;
    bool loop;
    float volume;
    bool paused;
  };
  static bool looksLikeSound(const std::string& fullPath);
  void decodeLater(const std::string& fullPath);
  void collectDecoded();
  Waiting* waitingSound(int id);
  // Starts the chunk for the reserved id; its channel, or -1 (the id forgotten).
  int start(Mix_Chunk* chunk, const std::string& fullPath, bool loop, float volume, int id);
  void dropIfUnused(const std::string& fullPath);
  void dropIdleChunks();
  void reportEnded(int id);
  int freeChannel();
  void updateDucking();

  ChannelTable table_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> dropWhenIdle_;
  std::set<std::string> preloaded_;  // kept until uncached
  std::set<std::string> decoding_;
  std::map<std::string, std::vector<Waiting>> waiting_;  // sounds whose file is being decoded
  std::unique_ptr<SoundDecoder> decoder_;
  bool open_ = false;
};

}  // namespace engine::sdl
