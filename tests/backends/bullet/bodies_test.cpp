// Rigid bodies on the Bullet world: forces against impulses, gravity, frozen axes, teleports, kinematic
// bodies, resting on a floor, and how game time drives the steps.

#include <gtest/gtest.h>

#include "support/headless_engine.hpp"
#include "support/physics_scene.hpp"

using engine::Engine;
using engine::GameObject;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vec3;
using testing_support::addBox;
using testing_support::BodyKind;
using testing_support::BoxDef;
using testing_support::Journal;
using testing_support::makeHeadlessEngine;

namespace {

// Moves rigid bodies in a headless engine and compares where they end up with values worked out by
// hand. Each test builds its own engine, places boxes with addBox and runs frames of this length,
// which equals the default physics step, so one frame is one step unless a test changes the step
// or the time scale. Pushes and settings made between frames take effect in the next step, though
// some, such as impulses and freezes, already show in the velocity at once. Tests that pass a
// journal also check the contact reports.
constexpr double kStep = 0.02;

// The component is dereferenced unchecked, so the object must already have a Rigidbody.
Rigidbody& bodyOf(GameObject& object) { return *object.getComponent<Rigidbody>(); }

TEST(BulletBodies, AForceActsOverOneStepAndAnImpulseAtOnceBothScaledByMass) {
  struct Case {
    bool impulse;
    float mass;
    double step;
  };
  // Crossing two masses with two step lengths exposes a missing or doubled factor: a force of 10
  // on mass 2 over 0.02 s gives 0.1 m/s, while an impulse of 10 gives 5 m/s whatever the step.
  const Case cases[] = {{false, 1, 0.02}, {false, 2, 0.02}, {false, 1, 0.002}, {false, 2, 0.002},
                        {true, 1, 0.02},  {true, 2, 0.02},  {true, 1, 0.002},  {true, 2, 0.002}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.impulse ? "impulse" : "force") + " mass " + std::to_string(c.mass) + " step " +
                 std::to_string(c.step));
    auto engine = makeHeadlessEngine();
    // The step and the frame below get the same length, so each runFrame makes exactly one step.
    engine->time().setFixedDeltaTime(c.step);
    GameObject& object = addBox(*engine, nullptr, {"Body", BodyKind::Dynamic});
    Rigidbody& body = bodyOf(object);
    body.setMass(c.mass);
    engine->runFrame(c.step);  // in the world, at rest
    const Vec3 push{10, 0, 0};
    if (c.impulse) {
      body.addImpulse(push);
      EXPECT_FLOAT_EQ(body.velocity().x, 10 / c.mass) << "an impulse changes the velocity at once";
    } else {
      body.addForce(push);
      EXPECT_FLOAT_EQ(body.velocity().x, 0) << "a force waits for the step";
    }
    engine->runFrame(c.step);
    const float expected = c.impulse ? 10 / c.mass : static_cast<float>(10 * c.step / c.mass);
    EXPECT_NEAR(body.velocity().x, expected, 1e-5f);
    // The step moves the body with its new velocity: a force of 10 on mass 1 over 0.02 s gives 0.2
    // m/s and so 0.004 m.
    EXPECT_NEAR(object.transform().position().x, expected * c.step, 1e-6f);
    // The step used the force up: the next one keeps the speed.
    engine->runFrame(c.step);
    EXPECT_NEAR(body.velocity().x, expected, 1e-5f);
  }
}

TEST(BulletBodies, GravityPullsOnlyBodiesThatUseIt) {
  auto engine = makeHeadlessEngine();
  // The last value switches gravity on. Floating leaves it out and so stays put.
  GameObject& falling = addBox(*engine, nullptr, {"Falling", BodyKind::Dynamic, false, false, Vec3(0), Vec3(1), true});
  GameObject& floating = addBox(*engine, nullptr, {"Floating", BodyKind::Dynamic, false, false, Vec3(5, 0, 0)});
  for (int i = 0; i < 50; ++i) engine->runFrame(kStep);
  EXPECT_NEAR(bodyOf(falling).velocity().y, -9.81f, 1e-3f);
  // After n steps of length h the fall is g·h²·n(n+1)/2. With 50 steps of 0.02 s that is 5.003 m,
  // against 4.905 m for the exact parabola; the factor 1.02 is (n+1)/n.
  EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f * 1.02f, 1e-2f);  // semi-implicit Euler
  EXPECT_EQ(floating.transform().position(), Vec3(5, 0, 0));
  // Switched off mid-fall: the body keeps its speed and stops gaining.
  bodyOf(falling).setUseGravity(false);
  engine->runFrame(kStep);
  // One more step with gravity would have given about -10.006.
  EXPECT_NEAR(bodyOf(falling).velocity().y, -9.81f, 1e-3f);
}

TEST(BulletBodies, AFrozenHeightHoldsUnderGravityImpulsesAndSetVelocitiesWhileXMoves) {
  auto engine = makeHeadlessEngine();
  GameObject& object = addBox(*engine, nullptr, {"Player", BodyKind::Dynamic, false, false, Vec3(0, 3, 0), Vec3(1), true});
  Rigidbody& body = bodyOf(object);
  engine->runFrame(kStep);
  // Read after one step of falling, so the height to hold is slightly below 3, not the starting
  // height.
  const float height = object.transform().position().y;
  body.setConstraints(RigidbodyConstraints::FreezePositionY);
  EXPECT_EQ(body.velocity().y, 0.0f) << "freezing stops the fall at once";
  for (int i = 0; i < 20; ++i) {
    // Even rounds push down and odd ones up, each far stronger than gravity, while x gains 0.5
    // every time.
    body.addImpulse({0.5f, i % 2 ? 20.0f : -20.0f, 0});
    if (i == 10) body.setVelocity({body.velocity().x, 7, 0});
    engine->runFrame(kStep);
    // Compared exactly: a frozen axis must not drift even by rounding.
    ASSERT_EQ(object.transform().position().y, height) << i;
  }
  // 20 impulses of 0.5 on the default mass of 1. Setting the velocity in round 10 passed the
  // current x back in, so nothing was lost.
  EXPECT_NEAR(body.velocity().x, 10.0f, 1e-4f);
  EXPECT_GT(object.transform().position().x, 1.0f);

  // The continue offer clears the height freeze alone; the body falls again.
  body.setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationZ);
  // Masking with the complement clears one flag and leaves the others, whereas setConstraints
  // replaces the whole set.
  body.setConstraints(body.constraints() & ~RigidbodyConstraints::FreezePositionY);
  EXPECT_EQ(body.constraints(), RigidbodyConstraints::FreezeRotationZ);
  engine->runFrame(kStep);
  EXPECT_LT(object.transform().position().y, height);
}

TEST(BulletBodies, ReplacingTheConstraintsReleasesFrozenRotations) {
  auto engine = makeHeadlessEngine();
  GameObject& object = addBox(*engine, nullptr, {"Player", BodyKind::Dynamic});
  Rigidbody& body = bodyOf(object);
  // With no angular drag, the 3 rad/s set further down stays constant, which the expected angle
  // relies on.
  body.setAngularDrag(0);
  body.setConstraints(RigidbodyConstraints::FreezeRotation);
  body.setAngularVelocity({0, 3, 0});
  // A frozen rotation drops the new velocity at once, before any step runs.
  EXPECT_EQ(body.angularVelocity(), Vec3(0));
  for (int i = 0; i < 5; ++i) engine->runFrame(kStep);
  EXPECT_EQ(object.transform().rotation(), engine::kIdentity);

  // What a loss does: only the height stays frozen.
  body.setConstraints(RigidbodyConstraints::FreezePositionY);
  body.setAngularVelocity({0, 3, 0});
  for (int i = 0; i < 5; ++i) engine->runFrame(kStep);
  // 3 rad/s over 5 steps of 0.02 s is 0.3 rad, about 17.19 degrees.
  EXPECT_NEAR(object.transform().eulerAngles().y, 3 * 5 * kStep * 57.29578, 0.01);
}

TEST(BulletBodies, MovingADynamicBodyThroughItsTransformTeleportsItAndKeepsItsVelocity) {
  auto engine = makeHeadlessEngine();
  GameObject& object = addBox(*engine, nullptr, {"Body", BodyKind::Dynamic});
  bodyOf(object).setVelocity({1, 0, 0});
  engine->runFrame(kStep);
  object.transform().setPosition({10, 2, 0});
  engine->runFrame(kStep);
  // The step after the teleport starts from the new place and adds one step at 1 m/s, 0.02 m. The
  // 0.02 m moved before it is gone.
  EXPECT_NEAR(object.transform().position().x, 10.02f, 1e-5f);
  EXPECT_NEAR(object.transform().position().y, 2.0f, 1e-6f);
  EXPECT_NEAR(bodyOf(object).velocity().x, 1.0f, 1e-6f);
}

TEST(BulletBodies, AKinematicBodyFollowsItsTransformIgnoresPushesAndShovesDynamicBodies) {
  auto engine = makeHeadlessEngine();
  GameObject& pusher = addBox(*engine, nullptr, {"Pusher", BodyKind::Kinematic, false, false, Vec3(-2, 0, 0)});
  GameObject& crate = addBox(*engine, nullptr, {"Crate", BodyKind::Dynamic});
  // None of these three calls may move a kinematic body; the position is compared exactly after a
  // step.
  bodyOf(pusher).addImpulse({100, 0, 0});
  bodyOf(pusher).addForce({100, 0, 0});
  bodyOf(pusher).setVelocity({100, 0, 0});
  engine->runFrame(kStep);
  EXPECT_EQ(pusher.transform().position(), Vec3(-2, 0, 0));
  for (int i = 1; i <= 30; ++i) {
    // 0.1 m per step of 0.02 s is the 5 m/s expected below. The pusher starts 2 m away and touches
    // the one-metre crate at x = -1, in round 10, then pushes it for the remaining rounds.
    pusher.transform().setPosition({-2 + 0.1f * i, 0, 0});
    engine->runFrame(kStep);
  }
  EXPECT_NEAR(bodyOf(pusher).velocity().x, 5.0f, 1e-3f) << "the motion its transform gave it";
  EXPECT_GT(crate.transform().position().x, 0.5f);
  EXPECT_GT(bodyOf(crate).velocity().x, 1.0f);
}

TEST(BulletBodies, ABodyOfChildCollidersFallsOntoAFloorRestsAndCollidesOnce) {
  Journal journal;
  auto engine = makeHeadlessEngine();
  // Centred at -0.5 and 1 m thick, the floor has its top at 0, so a one-metre crate rests at 0.5.
  addBox(*engine, &journal, {"Floor", BodyKind::Static, false, false, Vec3(0, -0.5f, 0), Vec3(20, 1, 20)});
  GameObject& body = addBox(*engine, &journal, {"Crate", BodyKind::Dynamic, false, true, Vec3(0, 2, 0), Vec3(1), true});
  // A second part beside the first: the body is a compound of both.
  GameObject& side = engine->createObject("Crate.side", &body);
  side.transform().setLocalPosition({1, 0, 0});
  side.addComponent<engine::BoxCollider>();
  // Three seconds; the fall of 1.5 m takes about 0.55 s and the rest is spent lying still.
  for (int i = 0; i < 150; ++i) engine->runFrame(kStep);
  EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(bodyOf(body).velocity().y, 0.0f, 0.05f);
  EXPECT_NEAR(body.transform().eulerAngles().z, 0.0f, 1.0f) << "resting flat on both parts";
  // Three seconds at rest: a body that fell asleep would ignore this.
  bodyOf(body).addImpulse({0, 3, 0});
  engine->runFrame(kStep);
  // An impulse of 3 on mass 1, less one step of gravity, leaves about 2.8 m/s, a rise of some
  // 0.056 m in the step. The margin of 0.03 also allows for the resting height's tolerance.
  EXPECT_GT(body.transform().position().y, 0.5f + 0.03f);
  // One report per pair of colliders: each part hits the floor once.
  EXPECT_EQ(journal.all(), "Floor:collision:Crate.part#Untagged Crate.part:collision:Floor#FloorTag "
                           "Crate:collision:Floor#FloorTag Floor:collision:Crate.side#Untagged "
                           "Crate:collision:Floor#FloorTag");
}

TEST(BulletBodies, CollidersJoinABodyThatComesLaterAndStayBehindWhenItGoes) {
  Journal journal;
  auto engine = makeHeadlessEngine();
  // The top of this floor is at -2.5, so the crate comes to rest at -2.
  addBox(*engine, &journal, {"Floor", BodyKind::Static, false, false, Vec3(0, -3, 0), Vec3(20, 1, 20)});
  GameObject& crate = addBox(*engine, &journal, {"Crate", BodyKind::Static});
  engine->runFrame(kStep);
  EXPECT_EQ(crate.transform().position(), Vec3(0)) << "a static collider stands still";

  // A new Rigidbody uses gravity unless told otherwise, and it takes over the collider the crate
  // already has.
  auto& body = crate.addComponent<Rigidbody>();
  for (int i = 0; i < 60; ++i) engine->runFrame(kStep);
  EXPECT_NEAR(crate.transform().position().y, -2.0f, 0.02f) << "fell onto the floor as a body";
  EXPECT_EQ(journal.all(), "Floor:collision:Crate#CrateTag Crate:collision:Floor#FloorTag");

  // Moved under a parent that has a body of its own: the collider now belongs to that body.
  GameObject& carrier = engine->createObject("Carrier");
  carrier.transform().setPosition({5, 0, 0});
  auto& carried = carrier.addComponent<Rigidbody>();
  carried.setUseGravity(false);
  carried.setVelocity({1, 0, 0});
  // The crate's own body is switched off before the move, so the carrier's is the nearest active
  // one above the collider.
  body.setEnabled(false);
  crate.setParent(&carrier);
  // Read after the change of parent, so the distances below measure only what the carrier does.
  const Vec3 before = crate.transform().position();
  for (int i = 0; i < 10; ++i) engine->runFrame(kStep);
  EXPECT_NEAR(crate.transform().position().y, before.y, 1e-2f) << "carried by a body without gravity";
  // 10 steps of 0.02 s at 1 m/s are 0.2 m.
  EXPECT_NEAR(crate.transform().position().x, before.x + 0.2f, 1e-2f);
  auto hit = engine->physics().raycast({crate.transform().position().x, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  // The hit names the object that holds the collider and, separately, the body that carries it,
  // here its parent's.
  EXPECT_EQ(hit->gameObject, &crate);
  EXPECT_EQ(hit->rigidbody, carrier.getComponent<Rigidbody>());
}

TEST(BulletBodies, ARunRepeatsExactly) {
  // Each call builds a new engine, so the second run can inherit nothing from the first.
  auto run = [] {
    auto engine = makeHeadlessEngine();
    addBox(*engine, nullptr, {"Floor", BodyKind::Static, false, false, Vec3(0, -0.5f, 0), Vec3(20, 1, 20)});
    std::vector<GameObject*> crates;
    for (int i = 0; i < 12; ++i) {
      // Crates start 0.1 m apart in height but overlap sideways, so they land on each other and
      // tumble, which makes the outcome sensitive to the order of solving.
      const Vec3 at{(i % 3) * 0.6f, 1.0f + i * 1.1f, (i % 2) * 0.3f};
      crates.push_back(&addBox(*engine, nullptr, {"Crate", BodyKind::Dynamic, false, i % 2 == 1, at, Vec3(1), true}));
    }
    std::vector<float> poses;
    for (int frame = 0; frame < 120; ++frame) {
      // One push every ten frames, each to the next crate. 120 frames give the indices 0 to 11, so
      // the frame count and the 12 crates must be changed together.
      if (frame % 10 == 0) bodyOf(*crates[static_cast<size_t>(frame / 10)]).addImpulse({1, 2, 0});
      engine->runFrame(kStep);
    }
    for (GameObject* crate : crates) {
      const Vec3 p = crate->transform().position();
      const engine::Quat q = crate->transform().rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
  };
  const std::vector<float> first = run();
  // Exact equality is the point: with a tolerance, a small difference between runs would pass.
  EXPECT_EQ(run(), first);
}

TEST(BulletBodies, StepsFollowGameTime) {
  Journal journal;
  auto engine = makeHeadlessEngine();
  GameObject& object = addBox(*engine, nullptr, {"Body", BodyKind::Dynamic});
  bodyOf(object).setVelocity({1, 0, 0});
  engine->runFrame(kStep);
  EXPECT_NEAR(object.transform().position().x, 0.02f, 1e-6f);

  engine->time().setTimeScale(0);
  engine->runFrame(kStep);
  EXPECT_NEAR(object.transform().position().x, 0.02f, 1e-6f) << "time scale 0 runs no step";
  engine->time().setTimeScale(1);

  // A step length set in fixedUpdate applies from the next step: this one still covers 0.02 s.
  auto& setter = testing_support::addRecorder(*engine, journal, "setter");
  // The hook runs in every fixedUpdate and sets the same 0.01 again, so only its first call
  // changes anything.
  setter.whenFixedUpdate = [](testing_support::Recorder& self) { self.time().setFixedDeltaTime(0.01); };
  engine->runFrame(kStep);
  EXPECT_EQ(engine->physicsStepsLastFrame(), 1);
  EXPECT_NEAR(object.transform().position().x, 0.04f, 1e-6f);
  engine->runFrame(kStep);
  // A frame of 0.02 s now holds two steps of 0.01 s, and the distance per frame stays 0.02 m.
  EXPECT_EQ(engine->physicsStepsLastFrame(), 2);
  EXPECT_NEAR(object.transform().position().x, 0.06f, 1e-6f);
}

TEST(BulletBodies, BadSettingsAreRefusedWithALogLine) {
  auto engine = makeHeadlessEngine();
  Rigidbody& body = bodyOf(addBox(*engine, nullptr, {"Body", BodyKind::Dynamic}));
  // A refused value is not clamped to the nearest allowed one; the setting keeps what it had, here
  // the defaults 1 and 0.
  body.setMass(-1);
  body.setDrag(2);
  EXPECT_EQ(body.mass(), 1.0f);
  EXPECT_EQ(body.drag(), 0.0f);
  // The line names the object, the setting with its range, the refused value and the one kept.
  EXPECT_TRUE(engine->log().contains("Rigidbody on \"Body\": mass (it must be above 0) -1 refused; keeping 1"));
  EXPECT_TRUE(engine->log().contains("Rigidbody on \"Body\": drag (it must be from 0 to 1) 2 refused; keeping 0"));
}

}  // namespace
