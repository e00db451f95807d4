#include "engine/sdl/audio/ducking.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

namespace engine::sdl {

namespace {

std::atomic<float> target{1.0f};

struct Channel {
  float gain;
  float down;  // per-frame easing towards a lower gain (about 60 ms)
  float up;    // and back up (about 400 ms)
  Uint16 format;
  int channels;
};

template <typename Sample>
void apply(Channel& c, Sample* samples, int count) {
  const float goal = target.load(std::memory_order_relaxed);
  for (int i = 0; i + c.channels <= count; i += c.channels) {
    c.gain += (goal - c.gain) * (goal < c.gain ? c.down : c.up);
    for (int k = 0; k < c.channels; ++k) {
      Sample& s = samples[i + k];
      s = static_cast<Sample>(s * c.gain);
    }
  }
}

void process(int, void* stream, int bytes, void* data) {
  auto& c = *static_cast<Channel*>(data);
  if (c.format == AUDIO_F32SYS)
    apply(c, static_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
  else if (c.format == AUDIO_S16SYS)
    apply(c, static_cast<Sint16*>(stream), bytes / static_cast<int>(sizeof(Sint16)));
}

void release(int, void* data) { delete static_cast<Channel*>(data); }

}  // namespace

bool Ducking::isNarration(const std::string& path) {
  return path.find("voice_id/") != std::string::npos;
}

void Ducking::started(int channel, bool narration) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (narration || !Mix_QuerySpec(&rate, &format, &channels) || rate <= 0) return;
  if (format != AUDIO_F32SYS && format != AUDIO_S16SYS) return;
  auto* c = new Channel{target.load(), static_cast<float>(1 - std::exp(-1.0 / (0.06 * rate))),
                        static_cast<float>(1 - std::exp(-1.0 / (0.4 * rate))), format, channels};
  // The mixer drops a channel's effects, calling release, when its sound ends or is halted.
  if (!Mix_RegisterEffect(channel, &process, &release, c)) delete c;
}

void Ducking::setNarrating(bool narrating) {
  target.store(narrating ? kLowered : 1.0f, std::memory_order_relaxed);
}

}  // namespace engine::sdl
