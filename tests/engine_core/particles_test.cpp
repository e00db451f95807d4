/*
 * Runs particle systems frame by frame and looks at the particles they hold. A system must be on a
 * running scene to emit; it then ages its particles each frame and can take itself off its parent
 * when the last one is gone. Frames are a sixtieth of a second, so 30 of them make half a second.
 */
#include "engine/nodes/particles.h"

#include "engine/base/random.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

class ParticlesTest : public EngineTest {};

TEST_F(ParticlesTest, ABurstFinishesAndRemovesItselfWithoutTheSharedGenerator) {
  auto layer = Layer::create();
  runScene(layer);
  random::seed(42);
  // The value the shared generator gives first after this seed. Seeding again and drawing once
  // more at the end yields the same value only if the burst took nothing from that generator.
  const int expected = random::intInRange(0, 1 << 30);
  random::seed(42);

  auto burst = Particles::create(ParticlePreset::Explosion);
  burst->setTotalParticles(100);
  burst->setDuration(0.5f);
  burst->setLife(0.8f);
  burst->setSpeed(100);
  burst->setSpeedVar(150);
  burst->setPosVar({30, 10});
  burst->setAutoRemoveOnFinish(true);
  burst->setPosition(617, 630);
  std::weak_ptr<Particles> watch = burst;
  layer->addChild(burst);
  // The layer is now the burst's only owner, so the weak pointer expires as soon as the burst
  // removes itself.
  burst.reset();

  frames(1);
  ASSERT_FALSE(watch.expired());
  EXPECT_GT(watch.lock()->particles().size(), 50u) << "the preset's rate empties it at once";
  EXPECT_LE(watch.lock()->particles().size(), 100u);
  // 31 frames are about 0.52 s, just past the duration of 0.5 s: emission has ended, but the
  // system stays while particles with a life around 0.8 s are still alive.
  frames(30);
  ASSERT_FALSE(watch.expired());
  EXPECT_FALSE(watch.lock()->isActive());
  frames(60 * 3);
  EXPECT_TRUE(watch.expired()) << "removed once the last particle died";
  EXPECT_TRUE(layer->children().empty());
  EXPECT_EQ(random::intInRange(0, 1 << 30), expected);
}

TEST_F(ParticlesTest, ParticlesMoveInTheirModes) {
  auto layer = Layer::create();
  runScene(layer);
  auto gravity = Particles::create(ParticlePreset::Flower);
  // With no spread and no sideways or radial pull, gravity alone changes the path: x must stay at
  // 100 while the upward speed falls.
  gravity->setAngleVar(0);
  gravity->setSpeedVar(0);
  gravity->setRadialAccel(0);
  gravity->setTangentialAccel(0);
  gravity->setGravity({0, -100});
  gravity->setPosition(100, 100);
  auto radius = Particles::create(ParticlePreset::RadialBurst);
  radius->setLifeVar(0);
  radius->setLife(1);
  radius->setEndRadiusVar(0);
  radius->setPosition(500, 500);
  layer->addChild(gravity);
  layer->addChild(radius);
  frames(30);
  ASSERT_FALSE(gravity->particles().empty());
  const Particle& g = gravity->particles().front();
  EXPECT_NEAR(g.position.x, 100, 1e-3f) << "straight up";
  EXPECT_GT(g.position.y, 100);
  EXPECT_LT(g.direction.y, 80) << "gravity slows it";
  ASSERT_FALSE(radius->particles().empty());
  const Particle& r = radius->particles().front();
  const float distance = std::hypot(r.position.x - 500, r.position.y - 500);
  // With a life of exactly 1 s the oldest particle is half way through after 30 frames, so it is
  // at half of 160. One frame moves it about 2.7 units, and the tolerance of 4 covers being a
  // frame off.
  EXPECT_NEAR(distance, 160 * 0.5f, 4);
}

TEST_F(ParticlesTest, NothingIsEmittedOffTheScene) {
  auto idle = Particles::create(ParticlePreset::Flower);
  frames(30);
  EXPECT_TRUE(idle->particles().empty());
  EXPECT_EQ(idle->dump()["particles"], 0);
}

}  // namespace
}  // namespace engine::test
