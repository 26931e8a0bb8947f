// The first mode's four components: forward motion and the gate count, the plane spawner and the sun, the
// plane counter, and the black-and-white switch.

#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "engine/collider.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/run/change.hpp"
#include "game/run/roadScript.hpp"
#include "game/run/run.hpp"
#include "game/run/score.hpp"
#include "support/expect_near.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using engine::Vec3;
using testing_support::expectNear;

namespace {

// Tests the first mode's components one at a time by handing them contacts with tagged objects, so
// no runner has to reach a plane. The tag alone decides what a contact does: count a road, add a
// plane, count a plane or switch the materials. A frame is run after wiring so that each component
// can set itself up, and again where the result appears per frame. The remaining tests leave
// references unset and check that the component carries on.
constexpr double kStep = 0.02;  // one frame, one physics step

class FirstMode : public ::testing::Test {
 protected:
  // An object with a trigger collider and a tag, as the runner meets it.
  engine::Collider& tagged(const char* tag) {
    // A new object joins the scene on each call, which tests that count objects have to allow for.
    engine::GameObject& object = engine->createObject(std::string(tag) + "Object");
    object.setTag(tag);
    auto& box = object.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    return box;
  }
  engine::ui::Text& label() { return engine->createObject("Label").addComponent<engine::ui::Text>(); }
  void frames(int n) { testing_support::runFrames(*engine, n, kStep); }

  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
};

// Two of the five contacts carry the exact tag. "SetARoad" differs by one capital and must not
// count.
TEST_F(FirstMode, RunMovesAlongItsOwnAxisAndCountsOnlyRoadTriggersOnItsLabel) {
  engine::GameObject& runner = engine->createObject("Runner");
  runner.transform().setEulerAngles({0, 90, 0});  // its own z is the world's x
  auto& forward = runner.addComponent<game::run>();
  forward.speed = 10;
  auto& text = label();
  text.text = "stale";
  forward.scoreText = text;
  frames(1);
  // The first frame replaces the stale text with the count, even though nothing has been passed
  // yet.
  EXPECT_EQ(text.text, "0");
  frames(49);  // fifty steps of 0.02 s
  // Fifty steps at speed 10 cover 10 * 50 * 0.02 = 10 units, along x because of the quarter turn.
  expectNear(runner.transform().position(), {10, 0, 0}, 1e-3f);

  for (const char* tag : {"setARoad", "firstPlane", "secondPlane", "SetARoad", "setARoad"}) {
    forward.onTriggerEnter(tagged(tag));
  }
  EXPECT_EQ(text.text, "0");  // the label follows in the next frame
  frames(1);
  EXPECT_EQ(forward.score(), 2);
  EXPECT_EQ(text.text, "2");
}

// A passed plane first raises nextStep by the range and then places the new one that far beyond
// the start pose: 30 + 10 = 40, so z = 100 + 40 = 140. The next ones stand at 150 and 160, since
// contacts with other tags do not move the step on.
TEST_F(FirstMode, EachPlanePassedAddsOneOfTheOtherColourOneStepFurtherAndTheSunFlares) {
  engine::GameObject& start = engine->createObject("StartPose");
  start.transform().setPosition({2, 5, 100});
  engine::GameObject& sun = engine->createObject("Sun");
  auto& anim = sun.addComponent<engine::Animator>();
  engine::GameObject& runner = engine->createObject("Runner");
  auto& spawner = runner.addComponent<game::roadScript>();
  spawner.startPose = start;
  spawner.nextStep = 30;
  spawner.nextSteoRange = 10;
  spawner.whitePlane = engine::makeTemplate("White", nullptr);
  spawner.blackPlane = engine::makeTemplate("Black", nullptr);
  spawner.sun = sun;
  frames(1);

  struct Case {
    const char* tag;
    const char* added;  // nullptr: no plane
    float z;
  };
  const Case cases[] = {{"firstPlane", "Black", 140},
                        {"secondPlane", "White", 150},
                        {"Untagged", nullptr, 0},
                        {"setARoad", nullptr, 0},
                        {"firstPlane", "Black", 160}};
  for (const Case& c : cases) {
    const size_t before = engine->objects().size();
    // Clears what an earlier plane set, so a trigger found below belongs to this contact.
    anim.resetTrigger("on");
    anim.resetTrigger("off");
    spawner.onTriggerEnter(tagged(c.tag));
    // The argument is created before the handler runs, so the difference includes it. A missing
    // plane gives 0 after the subtraction.
    const size_t added = engine->objects().size() - before - 1;  // the tagged object itself is one
    if (!c.added) {
      EXPECT_EQ(added, 0u) << c.tag;
      EXPECT_FALSE(anim.isTriggerSet("on")) << c.tag;
      continue;
    }
    ASSERT_EQ(added, 1u) << c.tag;
    // The tagged object was added before the handler spawned anything, so the plane is the last in
    // the list.
    engine::GameObject& plane = *engine->objects().back();
    EXPECT_EQ(plane.name(), c.added);
    // The plane takes x from the start pose and lies one unit below it, 5 - 1 = 4.
    expectNear(plane.transform().position(), {2, 4, c.z});
    // One contact sets both triggers; neither waits for a later plane.
    EXPECT_TRUE(anim.isTriggerSet("on") && anim.isTriggerSet("off")) << c.tag;
  }
  // Three planes passed: 30 + 3 * 10.
  EXPECT_FLOAT_EQ(spawner.nextStep, 60);
}

TEST_F(FirstMode, TheSpawnerWithoutASunOrTemplatesStillStepsOn) {
  auto& spawner = engine->createObject("Runner").addComponent<game::roadScript>();
  spawner.nextSteoRange = 10;
  frames(1);
  spawner.onTriggerEnter(tagged("firstPlane"));
  spawner.onTriggerEnter(tagged("secondPlane"));
  // The step starts at 0 here and grows by 10 for each plane, although there is nothing to spawn
  // and no start pose.
  EXPECT_FLOAT_EQ(spawner.nextStep, 20);
}

TEST_F(FirstMode, ScoreCountsBothKindsOfPlaneOnItsLabel) {
  auto& counter = engine->createObject("Runner").addComponent<game::score>();
  auto& text = label();
  counter.aScore = text;
  frames(1);
  EXPECT_EQ(text.text, "");  // nothing shown before the first plane
  for (const char* tag : {"firstPlane", "Mebabae", "secondPlane", "setARoad", "firstPlane"}) {
    counter.onTriggerEnter(tagged(tag));
  }
  // Three of the five tags are planes; the colour markers and the road belong to other components.
  EXPECT_EQ(counter.planes(), 3);
  // The label is written during the contact itself, so no frame is needed before reading it,
  // unlike the gate count of the runner.
  EXPECT_EQ(text.text, "3");
}

TEST_F(FirstMode, MarkersGiveTheThreeRenderersTheSharedMaterialEveryTimeTheyArePassed) {
  auto white = engine::makeMaterial("White", {1, 1, 1, 1});
  auto black = engine::makeMaterial("Black", {0, 0, 0, 1});
  // A third material as the starting point makes a switch to either colour visible.
  auto other = engine::makeMaterial("Other", {0.5f, 0, 0, 1});
  auto& colours = engine->createObject("Runner").addComponent<game::change>();
  colours.whiteMode = white;
  colours.blackMode = black;
  // The first renderer is given as one of two on its object and is switched off: the switch takes the
  // renderer found on that object, and switches it on.
  engine::GameObject& ball = engine->createObject("Ball");
  auto& first = ball.addComponent<engine::MeshRenderer>(nullptr, other);
  auto& second = ball.addComponent<engine::MeshRenderer>(nullptr, other);
  first.setEnabled(false);
  auto& sun = engine->createObject("Sun").addComponent<engine::MeshRenderer>(nullptr, other);
  auto& halo = engine->createObject("Halo").addComponent<engine::MeshRenderer>(nullptr, other);
  colours.rend = second;
  colours.secondRend = sun;
  colours.thirdRend = halo;
  // The renderer is looked up and switched on in this first frame, before any marker is passed.
  frames(1);
  EXPECT_TRUE(first.enabled());

  struct Case {
    const char* tag;
    engine::MaterialRef expected;
  };
  // The plane's tag must leave white in place, and a repeated marker must give the same material
  // again.
  for (const Case& c : {Case{"Mebabae", white}, Case{"firstPlane", white}, Case{"Mehoney", black},
                        Case{"Mehoney", black}, Case{"Mebabae", white}}) {
    colours.onTriggerEnter(tagged(c.tag));
    for (engine::MeshRenderer* renderer : {&first, &sun, &halo}) {
      EXPECT_EQ(renderer->sharedMaterial(), c.expected) << c.tag;  // the material itself, never a copy
    }
  }
  // The renderer assigned to the field keeps its material, which shows that the one found on its
  // object was used instead.
  EXPECT_EQ(second.sharedMaterial(), other);
}

// With no white material set, a marker must not replace the present one with nothing. The second
// and third renderers are unset too, and the contact has to cope with that.
TEST_F(FirstMode, TheSwitchLeavesMaterialsAloneWhenItHasNoneToGive) {
  auto kept = engine::makeMaterial("Kept", {1, 0, 0, 1});
  auto& colours = engine->createObject("Runner").addComponent<game::change>();
  auto& ball = engine->createObject("Ball").addComponent<engine::MeshRenderer>(nullptr, kept);
  colours.rend = ball;
  frames(1);
  colours.onTriggerEnter(tagged("Mebabae"));
  EXPECT_EQ(ball.sharedMaterial(), kept);
}

}  // namespace
