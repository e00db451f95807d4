/*
 * Lowers other sounds under narration through a gain effect on each channel. The main thread sets
 * one shared target; each channel's DuckingGain reads it on the mixer's thread and eases its own
 * gain towards it. started() attaches the effect and hands its ownership to the mixer. When the
 * two are kept apart for measuring, the same effect also silences one stereo side.
 */
#include "engine/sdl/audio/ducking.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace engine::sdl {

namespace {

// Shared between the main and mixer threads. Relaxed order is enough because no other data depends
// on it.
std::atomic<float> target{1.0f};

// The share of the remaining distance covered per frame. At 44100 Hz, 0.025 s is about 1102 frames
// and gives roughly 0.0009; after that many frames about 63% of the way is done.
float easing(double seconds, int rate) {
  return static_cast<float>(1 - std::exp(-1.0 / (seconds * rate)));
}

void process(int, void* stream, int bytes, void* data) {
  static_cast<DuckingGain*>(data)->process(stream, bytes);
}

void release(int, void* data) { delete static_cast<DuckingGain*>(data); }

}  // namespace

// A sound that starts during narration begins at the lowered level instead of fading down.
DuckingGain::DuckingGain(bool narration, int rate, SDL_AudioFormat format, int channels,
                         int silentSide)
    : narration_(narration),
      gain_(narration ? 1.0f : Ducking::level()),
      down_(easing(0.025, rate)),
      up_(easing(0.4, rate)),
      format_(format),
      channels_(channels),
      silentSide_(silentSide) {}

template <typename Sample>
void DuckingGain::apply(Sample* samples, int count) {
  const float goal = narration_ ? 1.0f : Ducking::level();
  for (int i = 0; i + channels_ <= count; i += channels_) {
    // Moves once per frame, so all channels of a frame share one gain. It stays between the old
    // gain and the goal, never above 1, so 16-bit samples cannot overflow.
    gain_ += (goal - gain_) * (goal < gain_ ? down_ : up_);
    for (int k = 0; k < channels_; ++k) {
      Sample& s = samples[i + k];
      s = static_cast<Sample>(k == silentSide_ ? 0 : s * gain_);
    }
  }
}

void DuckingGain::process(void* stream, int bytes) {
  if (format_ == AUDIO_F32SYS)
    apply(static_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
  else if (format_ == AUDIO_S16SYS)
    apply(static_cast<Sint16*>(stream), bytes / static_cast<int>(sizeof(Sint16)));
}

bool Ducking::isNarration(const std::string& path) {
  // The folder the file is in, not any folder above it (a pack may be kept anywhere).
  const std::string_view p(path);
  // For "packs/voice_en/3_1.ogg" the last two slashes enclose "voice_en", and the code "en"
  // passes. A path without a folder name before the file is refused.
  const size_t file = p.rfind('/');
  if (file == std::string_view::npos || file == 0) return false;
  const size_t above = p.rfind('/', file - 1);
  const size_t begin = above == std::string_view::npos ? 0 : above + 1;
  const std::string_view folder = p.substr(begin, file - begin);
  constexpr std::string_view kPrefix = "voice_";
  if (!folder.starts_with(kPrefix)) return false;
  const std::string_view code = folder.substr(kPrefix.size());
  return code.size() >= 2 && code.size() <= 3 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

void Ducking::started(int channel, bool narration) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || rate <= 0) return;
  const bool apart = keptApart() && channels == 2;
  // Narration needs the effect only to silence its right side; otherwise its gain would stay at 1.
  if ((narration && !apart) || (format != AUDIO_F32SYS && format != AUDIO_S16SYS)) return;
  auto* gain = new DuckingGain(narration, rate, format, channels, apart ? (narration ? 1 : 0) : -1);
  // The mixer drops a channel's effects, calling release, when its sound ends or is halted.
  if (!Mix_RegisterEffect(channel, &process, &release, gain)) delete gain;
}

void Ducking::setNarrating(bool narrating) {
  target.store(narrating ? kLowered : 1.0f, std::memory_order_relaxed);
}

float Ducking::level() { return target.load(std::memory_order_relaxed); }

bool Ducking::keptApart() {
  // The environment is read once, at the first call; later changes have no effect.
  static const bool on = [] {
    const char* value = std::getenv("NOLU_AUDIO_SEPARATE");
    return value && std::strcmp(value, "1") == 0;
  }();
  return on;
}

}  // namespace engine::sdl
