/*
 * Measures float samples through a libebur128 state made afresh for each call, with negative
 * infinity where no finite reading comes out, and picks a manifest sound's target from its make.
 */
#include "loudness.h"

#include <ebur128.h>

#include <cmath>
#include <limits>
#include <memory>

#include "ogg_writer.h"

namespace assetgen {

double loudnessLufs(const float* samples, size_t frames, int channels, int rate) {
  const double none = -std::numeric_limits<double>::infinity();
  if (frames == 0 || channels <= 0 || rate <= 0) return none;
  // ebur128_destroy takes the address of the pointer, so the deleter passes that of its own copy;
  // the state is then freed on every return path.
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
      ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(rate),
                   EBUR128_MODE_I),
      [](ebur128_state* s) { ebur128_destroy(&s); });
  if (!state) return none;
  // Repeating a short sound keeps its mean square, which is what the blocks measure.
  const size_t block = static_cast<size_t>(rate) * 2 / 5;
  // At 48000 Hz a block is 19200 frames, so a 5000-frame sound is fed four times (20000 frames),
  // while one already that long is fed once.
  size_t fed = 0;
  do {
    ebur128_add_frames_float(state.get(), samples, frames);
    fed += frames;
  } while (fed < block);
  double lufs = none;
  if (ebur128_loudness_global(state.get(), &lufs) != EBUR128_SUCCESS || !std::isfinite(lufs))
    return none;
  return lufs;
}

double loudnessLufs(const std::vector<float>& samples) {
  return loudnessLufs(samples.data(), samples.size(), 1, kSampleRate);
}

std::optional<LoudnessTarget> loudnessTargetOf(const Entry& entry) {
  if (entry.kind != Entry::Kind::Sound) return std::nullopt;
  if (entry.make == "narration") return LoudnessTarget{"narration", -16, 1};
  if (entry.make == "music") return LoudnessTarget{"music", -28, 2};
  return LoudnessTarget{entry.make == "speech" ? "voice" : "effect", -18, 2};
}

}  // namespace assetgen
