#pragma once

#include <optional>
#include <string>
#include <vector>

#include "manifest.h"

namespace assetgen {

// Integrated loudness (EBU R128, gated) of interleaved samples, in LUFS; -inf for silence. A
// sound shorter than one 400 ms measuring block is measured as if it repeated to fill one.
double loudnessLufs(const float* samples, size_t frames, int channels, int rate);
// Mono samples at the pack's rate.
double loudnessLufs(const std::vector<float>& samples);

// How loud a kind of sound is mastered, and how far from that a pack may stray.
struct LoudnessTarget {
  const char* kind;
  double lufs;
  double tolerance;
};

// The target of a sound of the manifest, by how it is made; none for other files.
std::optional<LoudnessTarget> loudnessTargetOf(const Entry& entry);

// Narration stands at least this far above the background sound of its page.
constexpr double kNarrationOverBackground = 10.0;

}  // namespace assetgen
