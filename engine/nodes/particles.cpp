/*
 * Simulates an emitter in steps: update first emits what the elapsed time allows, then ages and
 * moves the particles and drops the dead ones. emitOne draws a particle's start and end values and
 * turns their differences into rates per second, which moveParticle applies. Random numbers come
 * from a stream seeded by the order in which emitters are made, so the same sequence of creations
 * and updates repeats the same particles.
 */
#include "engine/nodes/particles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace engine {
namespace {

uint64_t emittersMade = 0;

// Spreads the consecutive counter values into unrelated seeds. The generator needs a state other
// than zero, since shifts and xors of zero stay zero.
uint64_t splitMix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

}  // namespace

Particles::Particles() : rng_(splitMix(++emittersMade)) { setWantsUpdate(true); }

// Negative counts become 0. Lowering the total drops the newest particles at once, as they stand
// at the end of the list.
void Particles::setTotalParticles(int n) {
  total_ = std::max(0, n);
  if (particles_.size() > static_cast<size_t>(total_))
    particles_.resize(static_cast<size_t>(total_));
}

float Particles::rand11() {
  // xorshift64*: the emitter's own stream, so the shared generator is never drawn from.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // Keeps the top 24 bits, which a float holds exactly. Dividing by 2^23 and taking 1 away gives
  // -1 up to just below 1; 8388608 gives 0.
  const uint64_t bits = (rng_ * 0x2545F4914F6CDD1Dull) >> 40;
  return static_cast<float>(bits) / 8388608.0f - 1.0f;
}

// Ends emission only; particles already out live on until their time is up.
void Particles::stopSystem() {
  active_ = false;
  elapsed_ = duration_;
}

void Particles::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void Particles::update(float dt) {
  if (active_ && emissionRate_ > 0) {
    const float interval = 1 / emissionRate_;
    const auto room = static_cast<size_t>(total_);
    // No time is saved up while the emitter is full, otherwise freed places would be filled in a
    // sudden burst.
    if (particles_.size() < room) emitCounter_ += dt;
    // At 10 per second a step of 0.25 s emits two particles and keeps about 0.05 s for the next
    // update.
    while (particles_.size() < room && emitCounter_ > interval) {
      emitOne();
      emitCounter_ -= interval;
    }
    elapsed_ += dt;
    if (duration_ != kDurationInfinity && elapsed_ > duration_) stopSystem();
  }
  for (Particle& p : particles_) {
    p.timeToLive -= dt;
    if (p.timeToLive > 0) moveParticle(p, dt);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
  // Must stay the last step: leaving the parent may release the last owner and destroy this
  // emitter.
  if (!active_ && particles_.empty() && autoRemove_) removeFromParent();
}

void Particles::emitOne() {
  Particle p;
  p.timeToLive = std::max(0.0f, life_ + lifeVar_ * rand11());
  // A life of 0 would divide by zero; such a particle gets zero rates and is dropped in the same
  // update.
  const float perSecond = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
  p.source = position();
  p.position = p.source + Vec2(posVar_.x * rand11(), posVar_.y * rand11());

  const Color4F start{clamp01(startColor_.r + startColorVar_.r * rand11()),
                      clamp01(startColor_.g + startColorVar_.g * rand11()),
                      clamp01(startColor_.b + startColorVar_.b * rand11()),
                      clamp01(startColor_.a + startColorVar_.a * rand11())};
  const Color4F end{clamp01(endColor_.r + endColorVar_.r * rand11()),
                    clamp01(endColor_.g + endColorVar_.g * rand11()),
                    clamp01(endColor_.b + endColorVar_.b * rand11()),
                    clamp01(endColor_.a + endColorVar_.a * rand11())};
  p.color = start;
  p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond,
                  (end.b - start.b) * perSecond, (end.a - start.a) * perSecond};

  p.size = std::max(0.0f, startSize_ + startSizeVar_ * rand11());
  const float endSize = endSize_ == kStartSizeEqualToEndSize
                            ? p.size
                            : std::max(0.0f, endSize_ + endSizeVar_ * rand11());
  // Going from size 30 to 10 over a life of 4 s gives -5 per second.
  p.deltaSize = (endSize - p.size) * perSecond;

  p.rotation = startSpin_ + startSpinVar_ * rand11();
  const float endSpin = endSpin_ + endSpinVar_ * rand11();
  p.deltaRotation = (endSpin - p.rotation) * perSecond;

  const float angle = angle_ + angleVar_ * rand11();
  if (mode_ == EmitterMode::Gravity) {
    const float speed = speed_ + speedVar_ * rand11();
    p.direction = Vec2(std::cos(radians(angle)), std::sin(radians(angle))) * speed;
    p.radialAccel = radialAccel_ + radialAccelVar_ * rand11();
    p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * rand11();
  } else {
    p.angle = angle;
    p.radius = std::max(0.0f, startRadius_ + startRadiusVar_ * rand11());
    const float endRadius = std::max(0.0f, endRadius_ + endRadiusVar_ * rand11());
    p.deltaRadius = (endRadius - p.radius) * perSecond;
    p.degreesPerSecond = rotatePerSecond_ + rotatePerSecondVar_ * rand11();
  }
  particles_.push_back(p);
}

void Particles::moveParticle(Particle& p, float dt) const {
  if (mode_ == EmitterMode::Gravity) {
    const Vec2 offset = p.position - p.source;
    const float length = std::hypot(offset.x, offset.y);
    // A particle still at its source has no outward direction, so only gravity acts on it.
    const Vec2 radial = length > 0 ? offset * (1 / length) : Vec2();
    // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
    const Vec2 tangential(-radial.y, radial.x);
    const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
    // The velocity changes first, so the new value already moves the particle in this step.
    p.direction += accel * dt;
    p.position += p.direction * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
    p.position = p.source + Vec2(std::cos(radians(p.angle)), std::sin(radians(p.angle))) * p.radius;
  }
  p.color = {clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
             clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

void Particles::dumpFields(nlohmann::json& out) const {
  out["particles"] = particles_.size();
  out["active"] = active_;
}

}  // namespace engine
