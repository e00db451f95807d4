// While a narration line plays, every other sound of the desktop mix is lowered a few dB, so that
// the voice stands clear of the music and the characters' sounds. The lowering is a gain in each
// channel's effect chain, on the mixer's thread, eased in and out: the volumes the audio player
// sets (and traces) stay as they are.
//
// For measuring the mix, NOLU_AUDIO_SEPARATE=1 in the environment keeps the two apart: the
// narration plays on the left channel only and everything else on the right (scripts/measure-mix).
#pragma once

#include <SDL_audio.h>

#include <string>

namespace engine::sdl {

class Ducking {
 public:
  static constexpr float kLowered = 0.316f;  // -10 dB

  // The story's narration lines are the files of a language's voice folder: "voice_" and the
  // language code ("voice_id/3_1.ogg", "voice_en/3_1.ogg").
  static bool isNarration(const std::string& path);
  // A sound is about to start on the channel; narration itself is never lowered.
  static void started(int channel, bool narration);
  // Whether a narration line is playing now (on the main thread, after every change).
  static void setNarrating(bool narrating);
  // The gain the other sounds are eased towards: kLowered while a narration line plays, else 1.
  static float level();
  // Whether NOLU_AUDIO_SEPARATE keeps the narration and the rest apart (the mix needs two sides).
  static bool keptApart();
};

// One channel's gain: eased towards Ducking::level() (or kept at full level for narration),
// quickly down (about 25 ms) and slowly back up (about 400 ms), never in one step, which would
// click.
class DuckingGain {
 public:
  // silentSide: when kept apart for measuring, the stereo side this channel leaves out (else -1).
  DuckingGain(bool narration, int rate, SDL_AudioFormat format, int channels, int silentSide);
  // Samples of the channel's format (signed 16-bit or float), in place; other formats pass.
  void process(void* stream, int bytes);

 private:
  template <typename Sample>
  void apply(Sample* samples, int count);

  bool narration_;
  float gain_;
  float down_;  // per-frame easing towards a lower gain
  float up_;    // and back up
  SDL_AudioFormat format_;
  int channels_;
  int silentSide_;
};

}  // namespace engine::sdl
