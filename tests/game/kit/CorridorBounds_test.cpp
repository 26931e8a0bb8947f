// The corridor's bounds: a flyer pushed sideways into a wall every step stays on its side, and feels the wall
// once; the bounds refuse to run before the component whose move they correct.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/assert.hpp"
#include "game/kit/CorridorBounds.hpp"
#include "support/headless_engine.hpp"
#include "support/physics_scene.hpp"
#include "support/recorder.hpp"

using engine::GameObject;
using engine::Vec3;
using testing_support::addBox;
using testing_support::BodyKind;
using testing_support::ContactRecorder;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

constexpr double kStep = 0.02;
constexpr float kHalfWidth = 3.0f;
constexpr float kRadius = 0.5f;

struct Corridor {
  GameObject* flyer = nullptr;
  Recorder* pusher = nullptr;
  game::CorridorBounds* bounds = nullptr;
};

// A wall whose inner face is at x = kHalfWidth, and a flyer that a pusher moves 0.3 m towards it through its
// transform in every physics step, as the flight controller does with a tilt held.
Corridor buildCorridor(engine::Engine& engine, Journal& journal, bool boundsFirst) {
  addBox(engine, nullptr, {"Wall", BodyKind::Static, false, false, Vec3(kHalfWidth + 0.5f, 0, 0)});
  engine::Engine::BuildScope scope(engine);
  Corridor c;
  c.flyer = &engine.createObject("Flyer");
  c.flyer->addComponent<engine::Rigidbody>().setUseGravity(false);
  c.flyer->addComponent<engine::SphereCollider>().setRadius(kRadius);
  c.flyer->addComponent<ContactRecorder>().journal = &journal;
  if (boundsFirst) c.bounds = &c.flyer->addComponent<game::CorridorBounds>();
  c.pusher = &c.flyer->addComponent<Recorder>();
  c.pusher->whenFixedUpdate = [](Recorder& self) { self.transform().translate({0.3f, 0, 0}); };
  if (!boundsFirst) c.bounds = &c.flyer->addComponent<game::CorridorBounds>();
  c.bounds->halfWidth = kHalfWidth;
  c.bounds->radius = kRadius;
  c.bounds->mover = *c.pusher;
  return c;
}

TEST(CorridorBounds, AFlyerHeldAgainstAWallFeelsItOnceAndNeverCrossesIt) {
  Journal journal;  // declared first: the engine writes to it while it shuts down
  auto engine = testing_support::makeHeadlessEngine();
  const Corridor c = buildCorridor(*engine, journal, false);
  float furthest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    engine->runFrame(kStep);
    furthest = std::max(furthest, c.flyer->transform().position().x);
  }
  EXPECT_LE(furthest, kHalfWidth - kRadius);
  EXPECT_GT(furthest, kHalfWidth - kRadius - engine::kContactDistance);
  EXPECT_EQ(journal.all(), "Flyer:collision:Wall#WallTag");
}

std::string g_assertMessage;  // what the replaced assert handler last heard

TEST(CorridorBounds, AddedBeforeItsMoverItSaysSo) {
  g_assertMessage.clear();
  const engine::AssertHandler previous =
      engine::setAssertHandler([](const char*, const char* message, const char*, int) { g_assertMessage = message; });
  {
    Journal journal;
    auto engine = testing_support::makeHeadlessEngine();
    buildCorridor(*engine, journal, true);
    engine->runFrame(kStep);
  }
  engine::setAssertHandler(previous);
  EXPECT_NE(g_assertMessage.find("CorridorBounds must be added after its mover"), std::string::npos) << g_assertMessage;
}

}  // namespace
