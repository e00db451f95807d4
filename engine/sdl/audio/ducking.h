// While a narration line plays, every other sound of the desktop mix is lowered a few dB, so that
// the voice stands clear of the music and the characters' sounds. The lowering is a gain in each
// channel's effect chain, on the mixer's thread, eased in and out: the volumes the audio player
// sets (and traces) stay as they are.
//
// For measuring the mix, NOLU_AUDIO_SEPARATE=1 in the environment keeps the two apart: the
// narration plays on the left channel only and everything else on the right (scripts/measure-mix).
#pragma once

#include <string>

namespace engine::sdl {

class Ducking {
 public:
  static constexpr float kLowered = 0.316f;  // -10 dB

  // The story's narration lines are the files of the voice_id folder.
  static bool isNarration(const std::string& path);
  // A sound is about to start on the channel; narration itself is never lowered.
  static void started(int channel, bool narration);
  // Whether a narration line is playing now (on the main thread, after every change).
  static void setNarrating(bool narrating);
};

}  // namespace engine::sdl
