/*
 * Builds emitters by setting a fresh Particles object to one of three fixed looks. Each preset
 * function writes only the values it needs, so the others keep the defaults of the class. The
 * result has no parent yet and emits once it is updated.
 */
#include "engine/nodes/particles.h"

namespace engine {
namespace {

// A one-shot burst in all directions; the rate lets every particle leave in the first frame.
void explosion(Particles& p) {
  p.setTotalParticles(700);
  p.setDuration(0.1f);
  // 700 particles at 7000 per second take 0.1 s, which equals the duration.
  p.setEmissionRate(7000);
  p.setEmitterMode(EmitterMode::Gravity);
  p.setGravity({0, 0});
  p.setSpeed(70);
  p.setSpeedVar(40);
  p.setAngle(90);
  // The variance is scaled by a factor from -1 to 1, so 360 covers every direction whatever the
  // base angle.
  p.setAngleVar(360);
  p.setLife(5);
  p.setLifeVar(2);
  p.setStartSize(15);
  p.setStartSizeVar(10);
  p.setEndSize(Particles::kStartSizeEqualToEndSize);
  p.setStartColor({0.7f, 0.1f, 0.2f, 1.0f});
  p.setStartColorVar({0.5f, 0.5f, 0.5f, 0});
  p.setEndColor({0.5f, 0.5f, 0.5f, 0});
  p.setEndColorVar({0.5f, 0.5f, 0.5f, 0});
}

// A steady fountain of petals curling around the emitter.
void flower(Particles& p) {
  p.setTotalParticles(250);
  p.setDuration(Particles::kDurationInfinity);
  // 62.5 per second with a mean life of 4 s keeps about 250 alive, which matches the total.
  p.setEmissionRate(250.0f / 4);
  p.setEmitterMode(EmitterMode::Gravity);
  p.setGravity({0, 0});
  p.setSpeed(80);
  p.setSpeedVar(10);
  // Negative pulls the petals back towards their source, while the tangential part bends them
  // sideways.
  p.setRadialAccel(-60);
  p.setTangentialAccel(15);
  p.setAngle(90);
  p.setAngleVar(360);
  p.setLife(4);
  p.setLifeVar(1);
  p.setStartSize(30);
  p.setStartSizeVar(10);
  p.setEndSize(Particles::kStartSizeEqualToEndSize);
  p.setStartColor({0.5f, 0.5f, 0.5f, 1});
  p.setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
  p.setEndColor({0, 0, 0, 1});
  p.setBlendAdditive(true);
}

// A ring that opens out from the emitter for one second and fades.
void radialBurst(Particles& p) {
  p.setTotalParticles(250);
  p.setDuration(1);
  p.setEmissionRate(250);
  p.setEmitterMode(EmitterMode::Radius);
  p.setAngle(90);
  p.setAngleVar(360);
  p.setStartRadius(0);
  p.setEndRadius(160);
  p.setEndRadiusVar(40);
  p.setRotatePerSecond(0);
  p.setLife(1);
  p.setLifeVar(0.5f);
  p.setStartSize(30);
  p.setStartSizeVar(10);
  p.setEndSize(Particles::kStartSizeEqualToEndSize);
  p.setStartColor({1, 1, 1, 1});
  p.setEndColor({1, 1, 1, 0});
  p.setBlendAdditive(true);
}

}  // namespace

std::shared_ptr<Particles> Particles::create(ParticlePreset preset) {
  auto emitter = std::make_shared<Particles>();
  switch (preset) {
    case ParticlePreset::Flower:
      flower(*emitter);
      break;
    case ParticlePreset::Explosion:
      explosion(*emitter);
      break;
    case ParticlePreset::RadialBurst:
      radialBurst(*emitter);
      break;
  }
  return emitter;
}

// Only the cap changes, not the rate: a Flower limited to 50 fills in about 0.8 s, and then new
// particles leave only as old ones die.
std::shared_ptr<Particles> Particles::create(ParticlePreset preset, int totalParticles) {
  auto emitter = create(preset);
  emitter->setTotalParticles(totalParticles);
  return emitter;
}

}  // namespace engine
