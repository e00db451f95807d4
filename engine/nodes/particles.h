// Particle emitters from presets, simulated in the core (with their own random generator, so
// they never disturb the shared one). Particle positions are in the emitter's parent space.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/io/texture.h"
#include "engine/nodes/node.h"

namespace engine {

enum class ParticlePreset { Flower, Explosion, RadialBurst };
enum class EmitterMode { Gravity, Radius };

struct Particle {
  Vec2 position;
  Vec2 source;     // the emitter's position when the particle left it
  Vec2 direction;  // gravity mode: velocity, points per second
  float radialAccel = 0, tangentialAccel = 0;
  float angle = 0, degreesPerSecond = 0;  // radius mode: where it circles, in degrees
  float radius = 0, deltaRadius = 0;      // radius mode: distance from the source, per second
  Color4F color, deltaColor;
  float size = 0, deltaSize = 0;
  float rotation = 0, deltaRotation = 0;
  float timeToLive = 0;
};

class Particles : public Node {
 public:
  static constexpr float kStartSizeEqualToEndSize = -1;
  static constexpr float kDurationInfinity = -1;

  static std::shared_ptr<Particles> create(ParticlePreset preset);
  static std::shared_ptr<Particles> create(ParticlePreset preset, int totalParticles);
  Particles();
  const char* typeName() const override { return "Particles"; }
  // Emission runs while the emitter is part of the running scene, from the frame it enters.
  void update(float dt) override;

  // Settings (every one the scenes name, with the presets' defaults otherwise).
  void setTotalParticles(int n);
  int totalParticles() const { return total_; }
  void setDuration(float seconds) { duration_ = seconds; }
  float duration() const { return duration_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float emissionRate() const { return emissionRate_; }
  void setEmitterMode(EmitterMode m) { mode_ = m; }
  EmitterMode emitterMode() const { return mode_; }
  void setGravity(Vec2 g) { gravity_ = g; }
  Vec2 gravity() const { return gravity_; }
  void setSpeed(float v) { speed_ = v; }
  float speed() const { return speed_; }
  void setSpeedVar(float v) { speedVar_ = v; }
  float speedVar() const { return speedVar_; }
  void setAngle(float deg) { angle_ = deg; }
  float angle() const { return angle_; }
  void setAngleVar(float deg) { angleVar_ = deg; }
  float angleVar() const { return angleVar_; }
  void setLife(float s) { life_ = s; }
  float life() const { return life_; }
  void setLifeVar(float s) { lifeVar_ = s; }
  float lifeVar() const { return lifeVar_; }
  void setRadialAccel(float a) { radialAccel_ = a; }
  float radialAccel() const { return radialAccel_; }
  void setRadialAccelVar(float a) { radialAccelVar_ = a; }
  void setTangentialAccel(float a) { tangentialAccel_ = a; }
  float tangentialAccel() const { return tangentialAccel_; }
  void setTangentialAccelVar(float a) { tangentialAccelVar_ = a; }
  void setStartSize(float s) { startSize_ = s; }
  float startSize() const { return startSize_; }
  void setStartSizeVar(float s) { startSizeVar_ = s; }
  void setEndSize(float s) { endSize_ = s; }
  float endSize() const { return endSize_; }
  void setEndSizeVar(float s) { endSizeVar_ = s; }
  void setStartSpin(float deg) { startSpin_ = deg; }
  float startSpin() const { return startSpin_; }
  void setStartSpinVar(float deg) { startSpinVar_ = deg; }
  void setEndSpin(float deg) { endSpin_ = deg; }
  void setEndSpinVar(float deg) { endSpinVar_ = deg; }
  void setStartColor(Color4F c) { startColor_ = c; }
  void setStartColorVar(Color4F c) { startColorVar_ = c; }
  void setEndColor(Color4F c) { endColor_ = c; }
  void setEndColorVar(Color4F c) { endColorVar_ = c; }
  // Radius mode: particles circle their source while their distance goes from start to end.
  void setStartRadius(float r) { startRadius_ = r; }
  void setStartRadiusVar(float r) { startRadiusVar_ = r; }
  void setEndRadius(float r) { endRadius_ = r; }
  void setEndRadiusVar(float r) { endRadiusVar_ = r; }
  void setRotatePerSecond(float deg) { rotatePerSecond_ = deg; }
  void setRotatePerSecondVar(float deg) { rotatePerSecondVar_ = deg; }
  void setPosVar(Vec2 v) { posVar_ = v; }
  Vec2 posVar() const { return posVar_; }
  void setTexture(TexturePtr t) { texture_ = std::move(t); }
  TexturePtr texture() const { return texture_; }
  void setBlendAdditive(bool on) { additive_ = on; }
  bool blendAdditive() const { return additive_; }
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool autoRemoveOnFinish() const { return autoRemove_; }

  // State for drawing and tests.
  const std::vector<Particle>& particles() const { return particles_; }
  bool isActive() const { return active_; }
  void stopSystem();
  void resetSystem();

 protected:
  void dumpFields(nlohmann::json& out) const override;

 private:
  void emitOne();
  void moveParticle(Particle& p, float dt) const;
  float rand11();
  int total_ = 100;
  float duration_ = kDurationInfinity;
  float emissionRate_ = 10;
  EmitterMode mode_ = EmitterMode::Gravity;
  Vec2 gravity_;
  float speed_ = 0, speedVar_ = 0, angle_ = 90, angleVar_ = 0, life_ = 1, lifeVar_ = 0;
  float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
  float startSize_ = 10, startSizeVar_ = 0, endSize_ = kStartSizeEqualToEndSize, endSizeVar_ = 0;
  float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
  float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
  float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
  Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
  Vec2 posVar_;
  TexturePtr texture_;
  bool additive_ = false, autoRemove_ = false;
  std::vector<Particle> particles_;
  bool active_ = true;
  float elapsed_ = 0, emitCounter_ = 0;
  uint64_t rng_;
};
using ParticlesPtr = std::shared_ptr<Particles>;

}  // namespace engine
