#include "engine/base/random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 gen(1);
  return gen;
}

}  // namespace

void seed(uint64_t value) { generator().seed(value); }

int intInRange(int min, int max) {
  if (min >= max) return min;
  std::uniform_int_distribution<int> dist(min, max);
  return dist(generator());
}

float unit() {
  // 24 random bits give every float step of [0, 1) and never 1 itself.
  return static_cast<float>(generator()() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace engine::random
