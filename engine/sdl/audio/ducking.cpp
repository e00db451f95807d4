#include "engine/sdl/audio/ducking.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine::sdl {

namespace {

std::atomic<float> target{1.0f};

struct Channel {
  bool narration;
  float gain;
  float down;  // per-frame easing towards a lower gain (about 25 ms)
  float up;    // and back up (about 400 ms)
  Uint16 format;
  int channels;
  int silentSide;  // when kept apart for measuring: the stereo side this channel leaves out
};

bool separate() {
  static const bool on = [] {
    const char* value = std::getenv("NOLU_AUDIO_SEPARATE");
    return value && std::strcmp(value, "1") == 0;
  }();
  return on;
}

template <typename Sample>
void apply(Channel& c, Sample* samples, int count) {
  const float goal = c.narration ? 1.0f : target.load(std::memory_order_relaxed);
  for (int i = 0; i + c.channels <= count; i += c.channels) {
    c.gain += (goal - c.gain) * (goal < c.gain ? c.down : c.up);
    for (int k = 0; k < c.channels; ++k) {
      Sample& s = samples[i + k];
      s = static_cast<Sample>(k == c.silentSide ? 0 : s * c.gain);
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
  if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0) return;
  const bool apart = separate() && channels == 2;
  if ((narration && !apart) || (format != AUDIO_F32SYS && format != AUDIO_S16SYS)) return;
  auto* c = new Channel{narration,
                        narration ? 1.0f : target.load(),
                        static_cast<float>(1 - std::exp(-1.0 / (0.025 * rate))),
                        static_cast<float>(1 - std::exp(-1.0 / (0.4 * rate))),
                        format,
                        channels,
                        apart ? (narration ? 1 : 0) : -1};
  // The mixer drops a channel's effects, calling release, when its sound ends or is halted.
  if (!Mix_RegisterEffect(channel, &process, &release, c)) delete c;
}

void Ducking::setNarrating(bool narrating) {
  target.store(narrating ? kLowered : 1.0f, std::memory_order_relaxed);
}

}  // namespace engine::sdl
