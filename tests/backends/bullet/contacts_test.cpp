// Contacts on the Bullet world: who hears of a pair, begins that are reported once, removals before a step,
// reports that outlive their partner, layers, and a runner passing a line of road triggers.

#include <gtest/gtest.h>

#include <map>

#include "support/headless_engine.hpp"
#include "support/physics_scene.hpp"

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using testing_support::addBox;
using testing_support::BodyKind;
using testing_support::BoxDef;
using testing_support::ContactRecorder;
using testing_support::Journal;
using testing_support::makeHeadlessEngine;

namespace {

constexpr double kStep = 0.02;

TEST(BulletContacts, EachKindOfPairReportsToTheRightObjects) {
  struct Case {
    const char* name;
    BoxDef a;
    BoxDef b;
    const char* events;
  };
  const BodyKind S = BodyKind::Static, K = BodyKind::Kinematic, D = BodyKind::Dynamic;
  // b overlaps a by 0.2 m along x; a's collider is enabled first, so its pair reports a's side first.
  const Vec3 near{0.8f, 0, 0};
  const Case cases[] = {
      {"static solid, static solid", {"A", S}, {"B", S, false, false, near}, ""},
      {"static trigger, static solid", {"A", S, true}, {"B", S, false, false, near}, ""},
      {"static trigger, dynamic solid", {"A", S, true}, {"B", D, false, false, near}, "A:trigger:B B:trigger:A"},
      {"static solid, dynamic solid", {"A", S}, {"B", D, false, false, near},
       "A:collision:B#BTag B:collision:A#ATag"},
      {"static solid, kinematic solid", {"A", S}, {"B", K, false, false, near},
       "A:collision:B#BTag B:collision:A#ATag"},
      {"kinematic trigger, kinematic solid", {"A", K, true}, {"B", K, false, false, near},
       "A:trigger:B B:trigger:A"},
      {"dynamic solid, dynamic solid", {"A", D}, {"B", D, false, false, near},
       "A:collision:B#BTag B:collision:A#ATag"},
      {"dynamic trigger, dynamic trigger", {"A", D, true}, {"B", D, true, false, near},
       "A:trigger:B B:trigger:A"},
      // A collider on a child of a body reports to the child and to the body's object.
      {"static trigger, dynamic solid on a child", {"A", S, true}, {"B", D, false, true, near},
       "A:trigger:B.part B.part:trigger:A B:trigger:A"},
      {"static solid, dynamic solid on a child", {"A", S}, {"B", D, false, true, near},
       "A:collision:B.part#Untagged B.part:collision:A#ATag B:collision:A#ATag"},
      {"static solid, kinematic trigger on a child", {"A", S}, {"B", K, true, true, near},
       "A:trigger:B.part B.part:trigger:A B:trigger:A"},
      // Without a body above it, a collider on a child reports to that child alone.
      {"static trigger on a child, dynamic solid", {"A", S, true, true}, {"B", D, false, false, near},
       "A.part:trigger:B B:trigger:A.part"},
      {"static solid, far dynamic solid", {"A", S}, {"B", D, false, false, Vec3(3, 0, 0)}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;  // declared first: the engine writes to it while it shuts down
    auto engine = makeHeadlessEngine();
    addBox(*engine, &journal, c.a);
    addBox(*engine, &journal, c.b);
    engine->runFrame(kStep);
    EXPECT_EQ(journal.all(), c.events);
    journal.clear();
    engine->runFrame(kStep);
    EXPECT_EQ(journal.all(), "") << "a pair that stays in contact reports once";
  }
}

TEST(BulletContacts, APairBeginsOnceWhileItTouchesAndAgainAfterItSeparated) {
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    Journal journal;  // declared first: the engine writes to it while it shuts down
    auto engine = makeHeadlessEngine();
    addBox(*engine, nullptr, {"Gate", BodyKind::Static, trigger});
    // A kinematic mover stays where its transform puts it, even inside a solid.
    GameObject& mover = addBox(*engine, &journal, {"Mover", BodyKind::Kinematic, false, false, Vec3(5, 0, 0)});
    std::string beginsPerFrame;
    const float path[] = {5, 0.5f, 0.3f, 0.1f, 0.0f, 0.3f, 5, 5, 0.4f, 0.4f};
    for (float x : path) {
      mover.transform().setPosition({x, 0, 0});
      const size_t before = journal.events.size();
      engine->runFrame(kStep);
      beginsPerFrame += std::to_string(journal.events.size() - before);
    }
    EXPECT_EQ(beginsPerFrame, "0100000010");
  }
}

TEST(BulletContacts, RoundCollidersBeginWithinTheContactDistanceBoxPairsAndSpherePairsOnceTheyMeet) {
  enum Shape { Box, Sphere, Capsule };
  struct Case {
    Shape flyer, wall;
    float gap;  // between the two surfaces, along x
    bool begins;
  };
  const float near = engine::kContactDistance / 2, far = engine::kContactDistance * 3;
  const Case cases[] = {
      // The character's capsule at a border wall, as the corridor's bounds hold it.
      {Capsule, Box, 0, true},
      {Capsule, Box, near, true},
      {Capsule, Box, far, false},
      // Other pairs with a round side.
      {Sphere, Box, near, true},
      {Box, Sphere, near, true},
      {Capsule, Sphere, near, true},
      // Bullet's exact tests for two boxes and two spheres see no gap.
      {Box, Box, 0, true},
      {Box, Box, near, false},
      {Sphere, Sphere, 0, true},
      {Sphere, Sphere, near, false},
  };
  // Each collider is 1 m across x.
  auto addShape = [](GameObject& object, Shape shape) {
    if (shape == Box) object.addComponent<engine::BoxCollider>().setSize(Vec3(1));
    if (shape == Sphere) object.addComponent<engine::SphereCollider>().setRadius(0.5f);
    if (shape == Capsule) {
      auto& capsule = object.addComponent<engine::CapsuleCollider>();
      capsule.setRadius(0.5f);
      capsule.setHeight(2.0f);
      capsule.setDirection(engine::CapsuleCollider::Axis::Z);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flyer " << c.flyer << ", wall " << c.wall << ", gap " << c.gap);
    Journal journal;  // declared first: the engine writes to it while it shuts down
    auto engine = makeHeadlessEngine();
    {
      Engine::BuildScope scope(*engine);
      GameObject& wall = engine->createObject("Wall");
      wall.addComponent<ContactRecorder>().journal = &journal;
      addShape(wall, c.wall);
      GameObject& flyer = engine->createObject("Flyer");
      flyer.transform().setPosition({1.0f + c.gap, 0, 0});
      flyer.addComponent<engine::Rigidbody>().setKinematic(true);
      addShape(flyer, c.flyer);
    }
    engine->runFrame(kStep);
    EXPECT_EQ(journal.all(), c.begins ? "Wall:collision:Flyer#Untagged" : "");
  }
}

TEST(BulletContacts, CollidersRemovedBeforeTheStepReportNothing) {
  struct Case {
    const char* name;
    std::function<void(GameObject& gate)> remove;
  };
  const Case cases[] = {
      {"destroyed", [](GameObject& gate) { gate.engine().destroy(&gate); }},
      {"deactivated", [](GameObject& gate) { gate.setActive(false); }},
      {"parent deactivated", [](GameObject& gate) { gate.parent()->setActive(false); }},
      {"collider switched off", [](GameObject& gate) { gate.getComponent<engine::BoxCollider>()->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;  // declared first: the engine writes to it while it shuts down
    auto engine = makeHeadlessEngine();
    GameObject& holder = engine->createObject("Holder");
    GameObject& gate = addBox(*engine, &journal, {"Gate", BodyKind::Static, true});
    gate.setParent(&holder);
    GameObject& runner = addBox(*engine, &journal, {"Runner", BodyKind::Dynamic, false, false, Vec3(0, 0, -5)});
    engine->runFrame(kStep);  // both are in the world, apart
    // In the next step's fixedUpdate the runner moves into the gate and the gate goes.
    auto& mover = testing_support::addRecorder(*engine, journal, "mover");
    bool done = false;
    mover.whenFixedUpdate = [&](testing_support::Recorder&) {
      if (done) return;
      done = true;
      runner.transform().setPosition({0, 0, 0});
      c.remove(gate);
    };
    journal.clear();
    engine->runFrame(kStep);
    engine->runFrame(kStep);
    EXPECT_EQ(journal.all(), "mover:start mover:fixedUpdate mover:update mover:lateUpdate mover:fixedUpdate "
                             "mover:update mover:lateUpdate");
  }
}

TEST(BulletContacts, ChangesToACollidersShapeApplyFromTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(GameObject& gate)> change;
  };
  // The gate stands 2 m beside the runner; each change makes them overlap.
  const Case cases[] = {
      {"size", [](GameObject& g) { g.getComponent<engine::BoxCollider>()->setSize({4, 1, 1}); }},
      {"centre", [](GameObject& g) { g.getComponent<engine::BoxCollider>()->setCenter({-1.8f, 0, 0}); }},
      {"object scale", [](GameObject& g) { g.transform().setLocalScale({4, 1, 1}); }},
      {"moved", [](GameObject& g) { g.transform().setPosition({0.5f, 0, 0}); }},
      {"parent moved", [](GameObject& g) { g.parent()->transform().setPosition({-1.5f, 0, 0}); }},
      {"new collider", [](GameObject& g) {
         auto& sphere = g.addComponent<engine::SphereCollider>();
         sphere.setRadius(1.6f);
         sphere.setTrigger(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal journal;
    auto engine = makeHeadlessEngine();
    GameObject& holder = engine->createObject("Holder");
    GameObject& gate = addBox(*engine, nullptr, {"Gate", BodyKind::Static, true, false, Vec3(2, 0, 0)});
    gate.setParent(&holder);
    addBox(*engine, &journal, {"Runner", BodyKind::Dynamic});
    engine->runFrame(kStep);
    EXPECT_EQ(journal.all(), "");
    c.change(gate);
    engine->runFrame(kStep);
    EXPECT_EQ(journal.all(), "Runner:trigger:Gate");
  }
}

// A pickup as the run uses it: a solid collider tagged "coin" and, on a child, a trigger of the same size
// whose component removes the pickup when the player touches it.
TEST(BulletContacts, TheOtherSideStillHearsOfAContactWhenAnEarlierReportRemovedItsPartner) {
  Journal journal;
  auto engine = makeHeadlessEngine();
  GameObject& coin = addBox(*engine, &journal, {"Coin", BodyKind::Static});
  GameObject& pickup = engine->createObject("Coin.trigger", &coin);
  auto& remover = pickup.addComponent<ContactRecorder>();
  remover.journal = &journal;
  remover.whenContact = [&](ContactRecorder&) { engine->destroy(&coin); };
  pickup.addComponent<engine::BoxCollider>().setTrigger(true);
  addBox(*engine, &journal, {"Player", BodyKind::Dynamic, false, false, Vec3(0, 0, 0.9f)});
  const engine::Handle<GameObject> coinHandle(coin);
  engine->runFrame(kStep);
  // The trigger's report destroys the coin; the coin's own components then hear nothing, but the player
  // still gets the collision that began in the same step, with the coin's tag.
  EXPECT_EQ(journal.all(), "Coin.trigger:trigger:Player Player:trigger:Coin.trigger Player:collision:Coin#CoinTag");
  EXPECT_FALSE(coinHandle) << "freed at the end of the frame";
}

TEST(BulletContacts, OnlyLayersThatTouchMakeContacts) {
  struct Case {
    const char* name;
    int runnerLayer;
    int gateLayer;
    bool touch;
    const char* events;
  };
  const Case cases[] = {
      {"same layer, default", 0, 0, true, "Gate:trigger:Runner Runner:trigger:Gate"},
      {"pair switched off", 3, 9, false, ""},
      {"pair switched off the other way round", 9, 3, false, ""},
      {"other pairs untouched", 3, 4, true, "Gate:trigger:Runner Runner:trigger:Gate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = makeHeadlessEngine();
    engine->physics().setLayersTouch(3, 9, false);
    Journal journal;
    addBox(*engine, &journal, {"Gate", BodyKind::Static, true}).setLayer(c.gateLayer);
    addBox(*engine, &journal, {"Runner", BodyKind::Dynamic}).setLayer(c.runnerLayer);
    EXPECT_EQ(engine->physics().layersTouch(c.runnerLayer, c.gateLayer), c.touch);
    engine->runFrame(kStep);
    EXPECT_EQ(journal.all(), c.events);
  }
}

TEST(BulletContacts, LayerChangesApplyToPairsAlreadyInTheWorldAndASceneLoadResetsThem) {
  Journal journal;
  auto engine = makeHeadlessEngine();
  engine->scenes().add("track", [&](Engine& e) {
    addBox(e, &journal, {"Gate", BodyKind::Static, true}).setLayer(2);
    addBox(e, &journal, {"Runner", BodyKind::Dynamic, false, false, Vec3(0, 0, -5)});
  });
  engine->loadSceneNow("track");
  engine->physics().setLayersTouch(0, 2, false);
  GameObject* runner = engine->findFirstWithTag("RunnerTag");
  runner->transform().setPosition({0, 0, 0});
  engine->runFrame(kStep);
  EXPECT_EQ(journal.all(), "");
  // Touching again: the pair, overlapping all along, begins now.
  engine->physics().setLayersTouch(0, 2, true);
  engine->runFrame(kStep);
  EXPECT_EQ(journal.all(), "Gate:trigger:Runner Runner:trigger:Gate");
  // The gate moves to a layer the runner's layer may not touch, leaves, and comes back: no new begin.
  journal.clear();
  engine->physics().setLayersTouch(0, 5, false);
  engine->findFirstWithTag("GateTag")->setLayer(5);
  runner->transform().setPosition({0, 0, -5});
  engine->runFrame(kStep);
  runner->transform().setPosition({0, 0, 0});
  engine->runFrame(kStep);
  EXPECT_EQ(journal.all(), "");

  engine->loadSceneNow("track");
  EXPECT_TRUE(engine->physics().layersTouch(0, 5));
  EXPECT_TRUE(engine->physics().layersTouch(0, 2));
}

// The run's runner moves forward through its transform every physics step and meets the road triggers of
// the segments one after another; segments touch end to end.
TEST(BulletContacts, ARunnerMovedThroughItsTransformMeetsEachRoadTriggerOnce) {
  class Forward : public engine::Component {
   public:
    float speed = 20.0f;
    void fixedUpdate() override {
      transform().translate({0, 0, speed * static_cast<float>(time().deltaTime())});
    }
  };
  for (double step : {0.02, 0.002}) {
    SCOPED_TRACE(step);
    auto engine = makeHeadlessEngine();
    engine->time().setFixedDeltaTime(step);
    constexpr int kSegments = 8;
    constexpr float kLength = 5.0f;
    for (int i = 0; i < kSegments; ++i) {
      addBox(*engine, nullptr,
             {"Segment" + std::to_string(i), BodyKind::Static, true, true, Vec3(0, 0, 4 + i * kLength),
              Vec3(6, 2, kLength)});
    }
    Journal journal;
    GameObject& runner = addBox(*engine, &journal, {"Runner", BodyKind::Dynamic, false, false, Vec3(0),
                                                    Vec3(1, 1, 2)});
    runner.addComponent<Forward>();
    // Three seconds take the runner 60 m, past the last segment (which ends at 41.5 m).
    for (int frame = 0; frame < 150; ++frame) engine->runFrame(0.02);
    std::map<std::string, int> begins;
    for (const std::string& event : journal.events) ++begins[event];
    ASSERT_EQ(begins.size(), static_cast<size_t>(kSegments));
    for (int i = 0; i < kSegments; ++i) {
      EXPECT_EQ(begins["Runner:trigger:Segment" + std::to_string(i) + ".part"], 1) << i;
    }
    // In order along the track.
    for (int i = 0; i < kSegments; ++i) {
      EXPECT_EQ(journal.events[static_cast<size_t>(i)], "Runner:trigger:Segment" + std::to_string(i) + ".part");
    }
    EXPECT_NEAR(runner.transform().position().z, 60.0f, 0.05f);
  }
}

}  // namespace
