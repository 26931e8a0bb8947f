// Ray casts on the Bullet world: the nearest solid collider, layer masks, and a world that changed since the
// last step.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/headless_engine.hpp"
#include "support/physics_scene.hpp"

using engine::GameObject;
using engine::Vec3;
using testing_support::addBox;
using testing_support::BodyKind;
using testing_support::makeHeadlessEngine;

namespace {

// Builds small scenes in a headless engine, runs one frame of kStep and casts rays, nearly all
// from the origin, so that the expected distances follow from position and size alone. A box is
// one unit wide unless resized, so one centred at z = 5 is hit at 4.5. The last test changes its
// scene after its only frame and casts again without another.
constexpr double kStep = 0.02;

// Compares each component within 1e-3, and a failed one does not stop the others from being
// reported.
void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(BulletRaycast, ReturnsTheNearestSolidColliderAndNothingThroughEmptySpace) {
  auto engine = makeHeadlessEngine();
  addBox(*engine, nullptr, {"Far", BodyKind::Static, false, false, Vec3(0, 0, 10)});
  addBox(*engine, nullptr, {"Near", BodyKind::Static, false, false, Vec3(0, 0, 5)});
  addBox(*engine, nullptr, {"Gate", BodyKind::Static, true, false, Vec3(0, 0, 2)});  // triggers are skipped
  GameObject& crate = addBox(*engine, nullptr, {"Crate", BodyKind::Dynamic, false, true, Vec3(0, 0, -500)});
  engine->runFrame(kStep);
  engine::PhysicsWorld& physics = engine->physics();

  // The direction has length 3, yet the distance below is 4.5 and not 1.5: it is measured in world
  // units, whatever the length of the direction.
  auto hit = physics.raycast({0, 0, 0}, {0, 0, 3});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "Near");
  // Compared by address: the hit points at the object's own component.
  EXPECT_EQ(hit->collider, hit->gameObject->getComponent<engine::BoxCollider>());
  // A static box has no body, so callers must expect a null rigidbody.
  EXPECT_EQ(hit->rigidbody, nullptr);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  expectNear(hit->point, {0, 0, 4.5f});
  // The normal points out of the face that was hit, back towards the start of the ray.
  expectNear(hit->normal, {0, 0, -1});

  // Far away, without a distance limit: the part of a body, with its body.
  hit = physics.raycast({0, 0, 0}, {0, 0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "Crate.part");
  // The collider belongs to the part but the body to the crate, so the two pointers of a hit can
  // lead to different objects.
  EXPECT_EQ(hit->rigidbody, crate.getComponent<engine::Rigidbody>());
  EXPECT_NEAR(hit->distance, 499.5f, 1e-2f);

  // All the boxes lie on the z axis, so a ray along x meets nothing.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "the hit lies beyond the distance";
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0})) << "a zero direction";
  EXPECT_FALSE(physics.raycast({0, 0, NAN}, {0, 0, 1})) << "an origin that is not a number";
}

TEST(BulletRaycast, ShapesFollowTheirSizeCentreScaleAndAxis) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> build;
    float distance;  // from the origin along +z to an object at z = 5
  };
  // Each distance is the object's 5 plus the shifted centre minus the half extent along z. For
  // "box scaled" the centre moves by 0.5 * 2 = 1 and the half size grows to 1, giving 5 + 1 - 1 =
  // 5.
  const Case cases[] = {
      {"box", [](GameObject& o) { o.addComponent<engine::BoxCollider>().setSize({1, 1, 3}); }, 3.5f},
      {"box off centre", [](GameObject& o) { o.addComponent<engine::BoxCollider>().setCenter({0, 0, -1}); }, 3.5f},
      {"box scaled", [](GameObject& o) {
         o.transform().setLocalScale({2, 2, 2});
         o.addComponent<engine::BoxCollider>().setCenter({0, 0, 0.5f});
       }, 5.0f},
      {"sphere", [](GameObject& o) { o.addComponent<engine::SphereCollider>().setRadius(2); }, 3.0f},
      {"sphere, largest scale", [](GameObject& o) {
         // Only y is scaled, across the ray, yet the radius grows in all directions: 0.5 * 3 =
         // 1.5, so the hit is at 3.5.
         o.transform().setLocalScale({1, 3, 1});
         o.addComponent<engine::SphereCollider>();
       }, 3.5f},
      {"capsule across the ray", [](GameObject& o) { o.addComponent<engine::CapsuleCollider>(); }, 4.5f},
      {"capsule along the ray", [](GameObject& o) {
         auto& capsule = o.addComponent<engine::CapsuleCollider>();
         capsule.setDirection(engine::CapsuleCollider::Axis::Z);
         // The height includes the caps: half of 4 is 2, so the tip is at 3.
         capsule.setHeight(4);
       }, 3.0f},
      {"capsule shorter than its caps", [](GameObject& o) {
         auto& capsule = o.addComponent<engine::CapsuleCollider>();
         capsule.setDirection(engine::CapsuleCollider::Axis::Z);
         // A height below twice the radius leaves just the two caps, a sphere of radius 0.5, so
         // the hit stays at 4.5.
         capsule.setHeight(0.2f);
       }, 4.5f},
      {"box turned", [](GameObject& o) {
         // The quarter turn about y lays the long x side along the ray, so its half length of 2
         // counts.
         o.transform().setLocalEulerAngles({0, 90, 0});
         o.addComponent<engine::BoxCollider>().setSize({4, 1, 1});
       }, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps the previous shape out of the ray's way.
    auto engine = makeHeadlessEngine();
    GameObject& object = engine->createObject(c.name);
    object.transform().setPosition({0, 0, 5});
    c.build(object);
    engine->runFrame(kStep);
    auto hit = engine->physics().raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.distance, 5e-3f);  // Bullet casts rays at round shapes iteratively
  }
}

TEST(BulletRaycast, SkipsLayersOutsideTheMask) {
  auto engine = makeHeadlessEngine();
  addBox(*engine, nullptr, {"Far", BodyKind::Static, false, false, Vec3(0, 0, 10)});
  addBox(*engine, nullptr, {"Near", BodyKind::Static, false, false, Vec3(0, 0, 5)}).setLayer(8);
  engine->runFrame(kStep);
  auto& physics = engine->physics();
  EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->gameObject->name(), "Near");
  // The nearer box is passed over, not treated as a wall: the ray goes on to the first collider
  // whose layer is in the mask.
  EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1}, engine::kNoDistanceLimit, engine::layerMask({0}))->gameObject->name(),
            "Far");
  EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1}, engine::kNoDistanceLimit, engine::layerMask({8}))->gameObject->name(),
            "Near");
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, engine::kNoDistanceLimit, engine::layerMask({3})));
}

TEST(BulletRaycast, SeesCollidersMovedSpawnedAndDestroyedSinceTheLastStep) {
  auto engine = makeHeadlessEngine();
  GameObject& moved = addBox(*engine, nullptr, {"Moved", BodyKind::Static, false, false, Vec3(0, 0, 5)});
  GameObject& doomed = addBox(*engine, nullptr, {"Doomed", BodyKind::Static, false, false, Vec3(0, 0, 3)});
  engine->runFrame(kStep);
  auto& physics = engine->physics();
  // No frame runs from here on, so the casts below must take in these changes by themselves.
  // Doomed, at z = 3, would otherwise be the nearest hit.
  engine->destroy(&doomed);
  moved.transform().setPosition({0, 5, 0});
  addBox(*engine, nullptr, {"Spawned", BodyKind::Static, false, false, Vec3(0, 0, 8)});
  EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1})->gameObject->name(), "Spawned");
  EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 1, 0})->gameObject->name(), "Moved");
  // Switching an object off hides its collider from the next cast too, again without a frame.
  moved.setActive(false);
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 1, 0}));
}

}  // namespace
