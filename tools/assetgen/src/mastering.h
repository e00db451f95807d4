#pragma once

#include <vector>

namespace assetgen {

// Brings mono samples at the pack's rate to the given loudness, with peaks held under -1 dBFS
// by a limiter. A loop is treated as a circle, so its seam stays as it was.
std::vector<float> master(std::vector<float> samples, double lufs, bool loop);

}  // namespace assetgen
