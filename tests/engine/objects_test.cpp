// Objects: tags, handles, spawning poses, scene loading, transforms.

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "support/recorder.hpp"
#include "support/expect_near.hpp"

using engine::Engine;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using testing_support::expectNear;
using testing_support::addRecorder;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Flattens a search result to names, so that one vector comparison checks both which objects came
// back and in what order.
std::vector<std::string> names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> result;
  for (auto* o : objects) result.push_back(o->name());
  return result;
}

// Seven objects are made, and each one that must be skipped fails the search for a different
// reason: c2 is destroyed, c3 is inactive itself, c5 is inactive only through its parent, and
// "coinage" merely begins with the tag.
TEST(Objects, FindByTagSkipsDestroyedAndInactiveObjectsAtOnceAndKeepsCreationOrder) {
  Engine engine;
  for (const char* name : {"c1", "c2", "c3", "c4"}) engine.createObject(name).setTag("coin");
  engine.createObject("other").setTag("coinage");
  GameObject& parent = engine.createObject("parent");
  engine.createObject("c5", &parent).setTag("coin");

  // The list is in creation order, so index 1 is c2. A destroyed object stays in the list until
  // the frame ends, which is why index 2 on the next line is still c3.
  engine.destroy(engine.objects()[1].get());
  engine.objects()[2]->setActive(false);
  parent.setActive(false);
  EXPECT_EQ(names(engine.findWithTag("coin")), (std::vector<std::string>{"c1", "c4"}));
  EXPECT_EQ(engine.findFirstWithTag("coin")->name(), "c1");
  EXPECT_EQ(engine.findFirstWithTag("Coin"), nullptr);  // tags compare exactly
  engine.runFrame(1.0 / 60);
  // Only c2 is freed by the frame, so 7 - 1 = 6. Inactive objects stay in the list although the
  // tag search passes over them.
  EXPECT_EQ(engine.objects().size(), 6u);
}

TEST(Objects, AHandleReadsNullOnceItsTargetIsFreed) {
  Journal journal;
  Engine engine;
  Recorder& r = addRecorder(engine, journal, "R");
  engine::Handle<GameObject> object(r.gameObject());
  engine::Handle<Recorder> component(r);
  // A handle to a derived component converts to one of its base type and must go null together
  // with the handle it was made from.
  engine::Handle<engine::Component> asBase(component);
  engine::Handle<GameObject> never;
  EXPECT_FALSE(never);
  engine.destroy(object.get());
  EXPECT_TRUE(object && component && asBase);  // still there until the frame ends
  EXPECT_TRUE(object->destroyed());
  engine.runFrame(1.0 / 60);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(asBase.get(), nullptr);
  // By now the handle is empty, so get() passes null to destroy.
  engine.destroy(object.get());  // a null reference does nothing
  // Reading through one without testing it first is a programming error, stopped where it happens.
  EXPECT_DEATH((void)*component, "a null handle is dereferenced");
}

// The recipe carries its own pose and scale. Which parts of it survive depends on the overload: a
// given pose replaces position and rotation but not scale, while a parent alone leaves the whole
// stored pose in use as a local one.
TEST(Objects, TheThreeWaysOfSpawningPlaceTheCopy) {
  Engine engine;
  const Quat turnedY = engine::fromEulerDegrees({0, 90, 0});
  auto recipe = engine::makeTemplate(
      "Pickup",
      [](GameObject& root) { root.engine().createObject("Glow", &root).transform().setLocalPosition({0, 1, 0}); },
      Vec3(1, 2, 3), engine::fromEulerDegrees({0, 0, 30}), Vec3(2, 2, 2));
  GameObject& parent = engine.createObject("Parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setRotation(turnedY);
  parent.setLayer(5);

  // Without a parent the given pose is the world pose. The stored position (1, 2, 3) and the 30
  // degree roll are dropped, but the scale of 2 stays.
  GameObject* free = engine.spawn(recipe, {4, 5, 6}, turnedY);
  expectNear(free->transform().position(), {4, 5, 6});
  expectNear(free->transform().eulerAngles(), {0, 90, 0});
  expectNear(free->transform().lossyScale(), {2, 2, 2});
  expectNear(free->transform().child(0)->position(), {4, 7, 6});  // one unit up, scaled by 2
  EXPECT_EQ(free->name(), "Pickup");

  GameObject* child = engine.spawn(recipe, parent);
  EXPECT_EQ(child->parent(), &parent);
  expectNear(child->transform().localPosition(), {1, 2, 3});
  expectNear(child->transform().localEulerAngles(), {0, 0, 30});
  // A quarter turn about y takes (x, y, z) to (z, y, -x), so (1, 2, 3) becomes (3, 2, -1), and the
  // parent's (10, 0, 0) is added to that.
  expectNear(child->transform().position(), {13, 2, -1});  // (1, 2, 3) turned 90 degrees about y
  // The parent's layer reaches the whole copy, including the Glow child that the recipe's callback
  // makes.
  EXPECT_EQ(child->layer(), 5);
  EXPECT_EQ(child->transform().child(0)->gameObject().layer(), 5);

  // With both a pose and a parent, the pose is still in world space. Read as local, it would put
  // the copy at (10, 1, 0), turned 90 degrees.
  GameObject* placed = engine.spawn(recipe, {0, 1, 0}, engine::kIdentity, parent);
  EXPECT_EQ(placed->parent(), &parent);
  expectNear(placed->transform().position(), {0, 1, 0});
  expectNear(placed->transform().eulerAngles(), {0, 0, 0});
  expectNear(placed->transform().localScale(), {2, 2, 2});

  EXPECT_EQ(engine.spawn(nullptr, {0, 0, 0}, engine::kIdentity), nullptr);
}

// The load is requested from the first object's update, the earliest point in that phase, so the
// journal shows whether the rest of the frame still runs for the old scene.
TEST(Objects, ASceneLoadRequestedMidFrameHappensAtItsEnd) {
  Journal journal;
  Engine engine;
  engine.scenes().add("a", [&](Engine& e) {
    Recorder& first = addRecorder(e, journal, "A1");
    addRecorder(e, journal, "A2");
    first.whenUpdate = [](Recorder& self) { self.engine().loadScene("b"); };
  });
  engine.scenes().add("b", [&](Engine& e) { addRecorder(e, journal, "B1"); });
  engine.loadSceneNow("a");
  engine::Handle<GameObject> old(*engine.objects()[0]);
  engine.time().setTimeScale(0.5);
  // Drops what loading "a" recorded, so that the journal below covers this one frame only.
  journal.clear();
  engine.runFrame(0.04);
  EXPECT_EQ(engine.sceneName(), "b");
  // A2 still gets its update and both objects their lateUpdate after the request. The old objects
  // are then disabled and destroyed one at a time, before B1 exists. B1 is enabled within this
  // frame, but its start has not run by the frame's end.
  EXPECT_EQ(journal.all(),
            "A1:start A2:start A1:fixedUpdate A2:fixedUpdate A1:update A2:update A1:lateUpdate A2:lateUpdate "
            "A1:onDisable A1:onDestroy A2:onDisable A2:onDestroy B1:onEnable");
  EXPECT_FALSE(old);
  EXPECT_EQ(engine.objects().size(), 1u);
  EXPECT_EQ(engine.time().timeScale(), 1.0);  // nothing but saved progress outlives a scene
}

TEST(Objects, AnUnknownSceneNameIsLoggedAndTheSceneStays) {
  Engine engine;
  engine.scenes().add("a", [](Engine& e) { e.createObject("keep"); });
  engine.loadSceneNow("a");
  engine.loadScene("nowhere");
  // The name is checked when the load is requested, so nothing is left waiting for the end of the
  // frame.
  EXPECT_FALSE(engine.loadPending());
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(engine.sceneName(), "a");
  EXPECT_EQ(engine.objects().size(), 1u);
  EXPECT_TRUE(engine.log().contains("Scene \"nowhere\" is not registered (registered: a); staying in \"a\""));
  EXPECT_FALSE(engine.loadSceneNow("nowhere"));
}

// Scene "b" builds nothing, so an object found after the second load could only be the one that
// A's onDestroy created while "a" was being torn down.
TEST(Objects, ObjectsMadeByOnDestroyDuringAnUnloadDoNotLeakIntoTheNextScene) {
  Journal journal;
  Engine engine;
  engine.scenes().add("a", [&](Engine& e) {
    addRecorder(e, journal, "A").whenDestroy = [](Recorder& self) { self.engine().createObject("leak"); };
  });
  engine.scenes().add("b", [](Engine&) {});
  engine.loadSceneNow("a");
  engine.loadSceneNow("b");
  EXPECT_TRUE(engine.objects().empty());
}

TEST(Transform, WorldAndLocalPosesThroughParents) {
  Engine engine;
  GameObject& root = engine.createObject("root");
  root.transform().setPosition({0, 0, 10});
  root.transform().setEulerAngles({0, 90, 0});
  root.transform().setLocalScale({2, 2, 2});
  GameObject& child = engine.createObject("child", &root);
  child.transform().setLocalPosition({0, 0, 1});

  expectNear(root.transform().forward(), {1, 0, 0});
  expectNear(root.transform().right(), {0, 0, -1});
  expectNear(root.transform().up(), {0, 1, 0});
  // The local offset (0, 0, 1) is doubled by the root's scale, turned onto +x and added to the
  // root's position: (2, 0, 0) + (0, 0, 10).
  expectNear(child.transform().position(), {2, 0, 10});
  expectNear(child.transform().lossyScale(), {2, 2, 2});
  EXPECT_EQ(child.path(), "root/child");

  child.transform().translate({0, 0, 1});  // along its own forward, which is world +x
  // The step is one world unit, from x = 2 to x = 3. Its direction follows the child's rotation,
  // but its length is not multiplied by the parent's scale of 2.
  expectNear(child.transform().position(), {3, 0, 10});
  child.transform().translate({0, 1, 0}, engine::Space::World);
  expectNear(child.transform().position(), {3, 1, 10});

  child.setParent(nullptr);  // keeps the world pose
  expectNear(child.transform().position(), {3, 1, 10});
  // The scale of 2 used to come from the root. Keeping the world pose means it has to move into
  // the child's own local scale.
  expectNear(child.transform().localScale(), {2, 2, 2});
  expectNear(child.transform().eulerAngles(), {0, 90, 0});

  child.transform().lookAt({3, 1, 20});
  expectNear(child.transform().forward(), {0, 0, 1});
  child.transform().lookAt({3, 11, 10});  // straight up: forward follows, no NaN
  expectNear(child.transform().forward(), {0, 1, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {89, 10, 0}, {30, 180, 300}};
  for (Vec3 angles : cases) {
    const Quat q = engine::fromEulerDegrees(angles);
    // Rotations are compared here, not angles, since different triples can describe the same turn:
    // 350 degrees about x is also -10. The absolute value is needed because q and -q are the same
    // rotation, with a dot product of -1.
    const Quat back = engine::fromEulerDegrees(engine::eulerDegrees(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
  }
  expectNear(engine::eulerDegrees(engine::fromEulerDegrees({10, 20, 30})), {10, 20, 30});
}

// Joining a parent that is already marked destroyed marks the newcomer at once, before the frame
// ends. All three objects are then freed by the same frame.
TEST(Objects, ChildrenOfADestroyedParentAndLateArrivalsGoWithIt) {
  Engine engine;
  GameObject& parent = engine.createObject("parent");
  engine.createObject("child", &parent);
  engine.destroy(&parent);
  GameObject& late = engine.createObject("late");
  late.setParent(&parent);
  EXPECT_TRUE(late.destroyed());
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(engine.objects().empty());
}

}  // namespace
