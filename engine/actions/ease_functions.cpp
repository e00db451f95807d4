/*
 * Maps linear progress to eased progress without keeping any state. The curves run from 0 to 1,
 * and the back curves leave that range on the way.
 */
#include "engine/actions/ease_functions.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kBackOvershoot = 1.70158f;

}  // namespace

// Dips below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float backOut(float t) {
  const float u = t - 1;
  return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

float bounceOut(float t) {
  // 7.5625 is 2.75 squared, so this arc reaches 1 exactly at t = 1 / 2.75, where the next begins.
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    const float u = t - 1.5f / 2.75f;
    return 7.5625f * u * u + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    const float u = t - 2.25f / 2.75f;
    return 7.5625f * u * u + 0.9375f;
  }
  const float u = t - 2.625f / 2.75f;
  return 7.5625f * u * u + 0.984375f;
}

float sineOut(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }

float in(float t, float rate) { return std::pow(t, rate); }

float out(float t, float rate) { return std::pow(t, 1 / rate); }

}  // namespace engine::ease
