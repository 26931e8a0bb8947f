// Particle emitters, headless: start values reach only later particles, game time drives them, and their
// randomness is their own.

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/particle_system.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using engine::Color;
using engine::ParticleSystem;

namespace {

using testing_support::kFrame;

// The rate and lifetime are set while the build scope is still open, as it closes only on return.
// The lifetime of 10 seconds outlasts every run here, so particles expire only in a test that
// shortens it.
ParticleSystem& addEmitter(engine::Engine& engine, float rate) {
  engine::Engine::BuildScope scope(engine);
  auto& ps = engine.createObject("Trail").addComponent<ParticleSystem>();
  ps.emissionRate = rate;
  ps.startLifetime = 10.0f;
  return ps;
}

TEST(ParticleSystem, StartColourAndLifetimeApplyOnlyToParticlesEmittedAfterTheChange) {
  auto engine = testing_support::makeHeadlessEngine();
  ParticleSystem& ps = addEmitter(*engine, 60.0f);
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  ps.startColor = red;
  for (int i = 0; i < 30; ++i) engine->runFrame(kFrame);
  // Thirty frames are half a second, which at 60 particles a second makes about 30. The bound of
  // 29 leaves room for rounding in the accumulated time.
  const int before = ps.particleCount();
  ASSERT_GE(before, 29);

  ps.startColor = blue;
  ps.startLifetime = 1.0f;
  for (int i = 0; i < 30; ++i) engine->runFrame(kFrame);
  // Every particle must be either red with a lifetime of 10 or blue with a lifetime of 1. A mix of
  // the two would mean that a change had reached particles already in the air.
  int reds = 0, blues = 0;
  for (const engine::Particle& p : ps.particles()) {
    if (p.color == red) {
      ++reds;
      EXPECT_EQ(p.lifetime, 10.0f);
    } else {
      ASSERT_EQ(p.color, blue);
      EXPECT_EQ(p.lifetime, 1.0f);
      ++blues;
    }
  }
  // No red particle is old enough to expire yet, and no new red ones are made, so their number
  // must be exactly what it was at the change.
  EXPECT_EQ(reds, before);
  EXPECT_GE(blues, 29);

  // A lifetime cut to almost nothing (how a lost run silences a trail): new particles vanish, the red ones
  // live on; after a second the blue ones have all died.
  ps.startLifetime = 0.0001f;
  // One frame more than a second, so that even the last blue particle outlives its lifetime of 1.
  for (int i = 0; i < 61; ++i) engine->runFrame(kFrame);
  for (const engine::Particle& p : ps.particles()) EXPECT_EQ(p.color, red);
  EXPECT_EQ(ps.particleCount(), before);
}

TEST(ParticleSystem, RunsInScaledGameTimeAndStopsClearsAndCapsAsAsked) {
  auto engine = testing_support::makeHeadlessEngine();
  ParticleSystem& ps = addEmitter(*engine, 30.0f);
  // With no start speed and no spawn radius, gravity is the only thing that moves a particle, so
  // its height can be checked against -g * t * t / 2. The tolerance below covers the error of
  // moving in whole frames.
  ps.gravityModifier = 1.0f;
  ps.startSpeed = 0.0f;
  ps.shapeRadius = 0.0f;
  for (int i = 0; i < 60; ++i) engine->runFrame(kFrame);  // one second: 30 particles
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  const engine::Particle& oldest = ps.particles().front();
  // Copied as a number, because the particle itself goes on changing; the check after the pause
  // compares against this value.
  const float oldestY = oldest.position.y;
  EXPECT_NEAR(oldestY, -0.5f * ParticleSystem::kGravity * oldest.age * oldest.age, 0.15f);
  EXPECT_GT(oldest.age, 0.95f);

  engine->time().setTimeScale(0.0);  // paused: nothing moves, nothing is emitted
  for (int i = 0; i < 60; ++i) engine->runFrame(kFrame);
  EXPECT_NEAR(ps.particleCount(), 30, 1);
  EXPECT_EQ(ps.particles().front().position.y, oldestY);

  engine->time().setTimeScale(1.0);
  // Stopping ends emission but does not remove what is already there, which is why clear is
  // checked separately.
  ps.stop();
  const int stopped = ps.particleCount();
  engine->runFrame(kFrame);
  EXPECT_LE(ps.particleCount(), stopped);
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);

  ps.maxParticles = 5;
  ps.play();
  for (int i = 0; i < 60; ++i) engine->runFrame(kFrame);
  // A second at 30 a second would emit about 30 particles, and none expires in that time, so the
  // count reaches the cap and stays there.
  EXPECT_EQ(ps.particleCount(), 5);
}

TEST(ParticleSystem, UsesItsOwnRandomnessSoTheGameDrawsTheSameNumbersWithOrWithoutParticles) {
  // Returns the first two numbers the game draws after ten frames. If the emitter took even one
  // value from the engine's generator, the run with particles would give a different pair.
  auto draws = [](bool withParticles) {
    auto engine = testing_support::makeHeadlessEngine(42);
    if (withParticles) addEmitter(*engine, 120.0f).shape = engine::ParticleShape::Sphere;
    for (int i = 0; i < 10; ++i) engine->runFrame(kFrame);
    return std::vector<int>{engine->random().range(0, 1000), engine->random().range(0, 1000)};
  };
  EXPECT_EQ(draws(true), draws(false));

  // Two runs of the same scene emit the same particles.
  auto positions = [] {
    auto engine = testing_support::makeHeadlessEngine(7);
    ParticleSystem& ps = addEmitter(*engine, 50.0f);
    for (int i = 0; i < 20; ++i) engine->runFrame(kFrame);
    std::vector<float> xs;
    for (const auto& p : ps.particles()) xs.push_back(p.position.x);
    return xs;
  };
  // Equal seeds and equal frame steps must give the same particles bit for bit, so the floats are
  // compared without a tolerance.
  EXPECT_EQ(positions(), positions());
}

}  // namespace
