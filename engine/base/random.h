// The engine's one shared random generator (seedable, deterministic for a given seed).
#pragma once

#include <cstdint>

namespace engine::random {

void seed(uint64_t value);
// Uniform integer in [min, max], both included; min > max gives min.
int intInRange(int min, int max);
// Uniform float in [0, 1).
float unit();

}  // namespace engine::random
