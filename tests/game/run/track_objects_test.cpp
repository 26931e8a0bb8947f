// Barrier and item spawn points, and the frame-counted removal.

#include <gtest/gtest.h>

#include "game/run/destroyMySelf.hpp"
#include "game/run/setBarriers.hpp"
#include "game/run/setItem.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace {

using testing_support::kFrame;

TEST(TrackObjects, DestroyMySelfCountsFramesNotSeconds) {
  struct Case {
    double step;
    int frames;
  };
  // Both cases multiply to the same 2 (0.02 x 100 and 0.002 x 1000) while every frame is run with
  // the same kFrame, so only the fixed step can change the count.
  for (const Case c : {Case{0.02, 100}, Case{0.002, 1000}}) {
    auto engine = testing_support::makeHeadlessEngine();
    engine::GameObject& holder = engine->createObject("Effect");
    holder.addComponent<game::destroyMySelf>().destroyMe = holder;
    int frames = 0;
    // The loop asks the handle, not the reference, because holder must not be touched once its
    // object is destroyed.
    engine::Handle<engine::GameObject> alive(holder);
    // The cap ends the loop if the object is never destroyed; 5000 is far from both expected
    // counts, so the check below then fails.
    while (alive && frames < 5000) {
      engine->time().setFixedDeltaTime(c.step);
      engine->runFrame(kFrame);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 1) << "step " << c.step;
  }
}

TEST(TrackObjects, SetBarriersPlacesExactlyOneBarrierUnderItsParentKeepingTheWorldPose) {
  auto engine = testing_support::makeHeadlessEngine(7);
  auto barrierA = engine::makeTemplate("BarrierA", nullptr);
  auto barrierB = engine::makeTemplate("BarrierB", nullptr);
  engine::GameObject& segment = engine->createObject("Segment");
  // Away from the origin, local and world poses differ: the mark's local z of 5 is 105 in the
  // world.
  segment.transform().setPosition({0, 0, 100});
  engine::GameObject& mark = engine->createObject("Mark", &segment);
  mark.transform().setLocalPosition({3, 4, 5});
  mark.transform().setLocalEulerAngles({0, 0, 20});
  auto& placer = segment.addComponent<game::setBarriers>();
  placer.barrier = {barrierA, barrierB};
  placer.barrierPose = mark;
  placer.setIt = segment;
  // Several frames run so that a placer repeating itself would leave more than one barrier.
  for (int i = 0; i < 5; ++i) engine->runFrame(kFrame);
  // The mark was parented first, so the barrier is child 1; the assert stops the test before a
  // missing child is dereferenced.
  ASSERT_EQ(segment.transform().childCount(), 2);  // the mark and one barrier
  engine::Transform& placed = *segment.transform().child(1);
  EXPECT_TRUE(placed.gameObject().name() == "BarrierA" || placed.gameObject().name() == "BarrierB");
  EXPECT_NEAR(glm::distance(placed.position(), engine::Vec3(3, 4, 105)), 0.0f, 1e-4f);
  EXPECT_NEAR(placed.eulerAngles().z, 20.0f, 1e-3f);
}

TEST(TrackObjects, SetItemPlacesAtMostOneItemAtHalfOfTheSpawnPoints) {
  auto engine = testing_support::makeHeadlessEngine(11);
  auto coin = engine::makeTemplate("Coin", nullptr, {0, 2, 0});
  std::vector<engine::GameObject*> parents;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& point = engine->createObject("Point");
    engine::GameObject& left = engine->createObject("Left", &point);
    engine::GameObject& right = engine->createObject("Right", &point);
    left.transform().setLocalPosition({-5, 0, 0});
    auto& spawner = point.addComponent<game::setItem>();
    spawner.item = {coin};
    spawner.pose = {left, right};
    parents.push_back(&point);
  }
  for (int i = 0; i < 3; ++i) engine->runFrame(kFrame);
  int withItem = 0;
  for (engine::GameObject* point : parents) {
    int items = 0;
    for (engine::Transform* side : point->transform().children()) {
      // Summed over both sides, so one item on each gives 2 and fails the limit below.
      items += side->childCount();
      if (side->childCount() == 1) {
        EXPECT_NEAR(side->child(0)->localPosition().y, 2.0f, 1e-5f);  // the template's pose, under its parent
      }
    }
    ASSERT_LE(items, 1);
    withItem += items;
  }
  // Half of 200 points is 100; the strict bounds accept 71 to 129, leaving room for chance.
  EXPECT_GT(withItem, 70);
  EXPECT_LT(withItem, 130);
}

}  // namespace
